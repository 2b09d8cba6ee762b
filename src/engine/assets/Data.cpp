/*
 * Turns JSON text into a tree of Data nodes, which share one copy of the file's name, and looks up
 * and merges such nodes. A whole text is parsed into a JSON document and then converted
 * recursively. When only one entry of the outermost map is wanted, an event reader checks the
 * entire text but builds just that entry, which then goes through the same conversion. Both ways
 * limit the nesting and report bad JSON under the file's name.
 */
#include "engine/assets/Data.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

/// Far deeper than any record, and far shallower than the stack.
constexpr int MaxDepth = 64;

Data Convert(const Json& json, const std::shared_ptr<const std::string>& file) {
    Data data{.File = file};
    if (json.is_structured()) {
        data.Type = json.is_array() ? Data::Kind::List : Data::Kind::Map;
        data.Items.reserve(json.size());
        for (auto item = json.begin(); item != json.end(); ++item) {
            data.Items.push_back(Convert(*item, file));
            // The iterator has a key only in an object; asking for one in an array would throw.
            data.Items.back().Key = json.is_object() ? item.key() : "";
        }
    } else if (json.is_string()) {
        data.Type = Data::Kind::String;
        data.Text = json.get<std::string>();
    } else if (json.is_number_float()) {
        data.Type = Data::Kind::Number;
        // Numbers are kept as text; fmt writes the shortest digits that read back as the same
        // double.
        data.Text = fmt::to_string(json.get<double>());
    } else if (!json.is_null()) {
        data.Type = json.is_boolean() ? Data::Kind::Bool : Data::Kind::Number;
        data.Text = json.dump();
    }
    return data;
}

} // namespace

namespace {

Data Parse(std::string_view json, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    const auto filter = [&file](int depth, Json::parse_event_t, Json&) {
        // Stops the parse before Convert, which calls itself once per level, ever sees a deeper
        // tree.
        if (depth > MaxDepth) {
            throw Error("{}: is nested too deeply", *file);
        }
        return true;
    };
    try {
        return Convert(Json::parse(json, filter), file);
    } catch (const Json::exception& error) {
        throw Error("{}: is not valid JSON: {}", *file, error.what());
    }
}

/// Checks all of a text's JSON but builds only one entry of its outermost map, the last of that key: the
/// building of the values that it drops took a third of the time.
class EntryReader {
public:
    // Keeps a view of the key and a reference to the file name, so both must outlive the reading.
    EntryReader(std::string_view key, const std::string& file) : _key(key), _file(file) {}

    /// Whether the text was a map, and then with its entry, if any.
    bool IsMap() const { return _isMap; }
    const std::optional<Json>& Entry() const { return _entry; }
    const std::string& Key() const { return _entryKey; }

    // The events of `nlohmann::json::sax_parse`.
    bool null() {
        return Value([](Builder& builder) { return builder.null(); });
    }
    bool boolean(bool value) {
        return Value([value](Builder& builder) { return builder.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value) {
        return Value([value](Builder& builder) { return builder.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Value([value](Builder& builder) { return builder.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Value([&](Builder& builder) { return builder.number_float(value, text); });
    }
    bool string(std::string& value) {
        return Value([&value](Builder& builder) { return builder.string(value); });
    }
    bool binary(Json::binary_t& value) {
        return Value([&value](Builder& builder) { return builder.binary(value); });
    }
    bool start_object(std::size_t size) {
        // Only the first value of the text opens at depth 0, so a map inside an outermost list
        // does not count.
        _isMap = _isMap || _depth == 0;
        return Open([size](Builder& builder) { return builder.start_object(size); });
    }
    bool start_array(std::size_t size) {
        return Open([size](Builder& builder) { return builder.start_array(size); });
    }
    bool end_object() {
        return Close([](Builder& builder) { return builder.end_object(); });
    }
    bool end_array() {
        return Close([](Builder& builder) { return builder.end_array(); });
    }
    bool key(std::string& name) {
        CheckDepth();
        // At depth 1 of a map, a key starts a new entry, so the builder of the one before is
        // dropped. For the key "a" in {"a": 1, "b": {"a": 2}} only the first match counts, since
        // the inner one comes at depth 2. When the outermost map repeats the key, emplace replaces
        // the earlier value, and the last one wins.
        if (_depth == 1 && _isMap) {
            _builder.reset();
            if (name == _key) {
                _entryKey = name;
                _builder.emplace(_entry.emplace());
            }
            return true;
        }
        return !_builder || _builder->key(name);
    }
    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw Error("{}: is not valid JSON: {}", _file, error.what());
    }

private:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    void CheckDepth() const {
        if (_depth > MaxDepth) {
            throw Error("{}: is nested too deeply", _file);
        }
    }
    bool Value(const auto& build) {
        CheckDepth();
        // Without a builder the value belongs to an entry nobody asked for; true tells the parser
        // to go on, so its syntax is still checked.
        return !_builder || build(*_builder);
    }
    bool Open(const auto& build) {
        CheckDepth();
        ++_depth;
        return !_builder || build(*_builder);
    }
    bool Close(const auto& build) {
        --_depth;
        // When the wanted entry is the last, its builder is still there as the outermost map
        // closes. That end is not passed on, because the builder never saw the map's start.
        return !_builder || _depth == 0 || build(*_builder);
    }

    std::string_view _key;
    const std::string& _file;
    int _depth = 0;
    bool _isMap = false;
    std::optional<Json> _entry;
    std::string _entryKey;
    std::optional<Builder> _builder;
};

} // namespace

Data Data::FromJson(std::string_view json, std::string fileName) {
    return Parse(json, std::move(fileName));
}

Data Data::FromJsonEntry(std::string_view json, std::string fileName, std::string_view key) {
    EntryReader reader(key, fileName);
    // The result can go unread, because a syntax error leaves by the exception that parse_error
    // throws.
    Json::sax_parse(json, &reader);
    if (!reader.IsMap()) {
        // A text that is no map has no entries to pick from, so it is parsed again and returned
        // whole.
        return FromJson(json, std::move(fileName));
    }
    // The name is moved away only now, because the reader's error messages refer to it during the
    // parse.
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    Data data{.Type = Kind::Map, .File = file};
    // Without the key the result is an empty map, not an error.
    if (reader.Entry()) {
        data.Items.push_back(Convert(*reader.Entry(), file));
        data.Items.back().Key = reader.Key();
    }
    return data;
}

// The pointer leads into Items and lasts only until that list changes.
const Data* Data::Find(std::string_view key) const {
    const auto item = std::ranges::find(Items, key, &Data::Key);
    return item == Items.end() ? nullptr : &*item;
}

void Data::Merge(const Data& overrides) {
    // Only two maps are merged key by key; anything else, a list included, is replaced whole.
    // {"a": 1, "b": {"c": 2}} merged with {"b": {"d": 3}, "e": [4]} gives {"a": 1, "b": {"c": 2,
    // "d": 3}, "e": [4]}.
    if (Type != Kind::Map || overrides.Type != Kind::Map) {
        *this = overrides;
        return;
    }
    InlineAsset.reset();
    for (const Data& item : overrides.Items) {
        const auto present = std::ranges::find(Items, item.Key, &Data::Key);
        if (present == Items.end()) {
            // New keys go to the end, while those already present keep their places.
            Items.push_back(item);
        } else {
            present->Merge(item);
        }
    }
}

} // namespace engine
