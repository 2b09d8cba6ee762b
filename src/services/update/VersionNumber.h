// A version number of the app.
#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Tolvane {

/// major.minor[.build[.revision]]. A missing component ranks below every number, so 1.4 is older than 1.4.0.
class VersionNumber {
public:
    /// Nothing unless the text is two to four whole numbers, none negative, with dots between them.
    static std::optional<VersionNumber> Parse(std::string_view text);

    auto operator<=>(const VersionNumber&) const = default;

private:
    std::vector<int> _components;
};

} // namespace Tolvane
