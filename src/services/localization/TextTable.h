// The keys and values of one text asset.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

/// Reads lines of `key = value`. A line that starts with `#` is a comment, and one that ends with a
/// backslash goes on in the next. In a value, `\n` is a line break and `\t` a tab.
class TextTable {
public:
    /// Throws if a line has no `=`, and names the line.
    explicit TextTable(std::string_view text);

    /// The value, with each `${name}` that is a key of this table replaced by that key's stored value.
    std::optional<std::string> Find(std::string_view key) const;
    /// In the order of their first definition.
    const std::vector<std::string>& Keys() const { return _keys; }

private:
    void Define(std::string_view line, int number);

    std::map<std::string, std::string, std::less<>> _values;
    std::vector<std::string> _keys;
};

} // namespace Tolvane
