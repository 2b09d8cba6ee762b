// Designer data as one kind of tree, whether it was written in JSON or in XML.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Data {
    enum class Kind {
        Null,
        Bool,
        Number,
        String,
        /// The text of an XML attribute or element, which reads as whatever type the field has.
        Untyped,
        List,
        Map,
    };

    Kind Type = Kind::Null;
    /// A single value, as text.
    std::string Text;
    /// The entries of a list or a map.
    std::vector<Data> Items;
    /// This entry's key, when it is in a map.
    std::string Key;
    /// The file it was written in, for messages.
    std::shared_ptr<const std::string> File;
    /// The asset that was defined in place here, so that all readers share one object.
    mutable std::shared_ptr<void> InlineAsset;

    /// Throws an Error that names the file if the text is not JSON.
    static Data FromJson(std::string_view json, std::string fileName);
    /// Of a map, keeps only the entry `key`; the rest is checked as JSON and dropped unread. For a glance at
    /// one field of a large file.
    static Data FromJsonEntry(std::string_view json, std::string fileName, std::string_view key);

    const Data* Find(std::string_view key) const;
    /// Takes over what `overrides` gives: maps are merged key by key, anything else is replaced.
    void Merge(const Data& overrides);
};

} // namespace engine
