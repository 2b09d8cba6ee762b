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
            data.Items.back().Key = json.is_object() ? item.key() : "";
        }
    } else if (json.is_string()) {
        data.Type = Data::Kind::String;
        data.Text = json.get<std::string>();
    } else if (json.is_number_float()) {
        data.Type = Data::Kind::Number;
        data.Text = fmt::to_string(json.get<double>());
    } else if (!json.is_null()) {
        data.Type = json.is_boolean() ? Data::Kind::Bool : Data::Kind::Number;
        data.Text = json.dump();
    }
    return data;
}

} // namespace

namespace {

/// `keep` answers, for each key of the outermost map, whether its entry is kept.
Data Parse(std::string_view json, std::string fileName, auto keep) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    const auto filter = [&file, &keep](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > MaxDepth) {
            throw Error("{}: is nested too deeply", *file);
        }
        return depth != 1 || event != Json::parse_event_t::key || keep(parsed.get_ref<const std::string&>());
    };
    try {
        return Convert(Json::parse(json, filter), file);
    } catch (const Json::exception& error) {
        throw Error("{}: is not valid JSON: {}", *file, error.what());
    }
}

} // namespace

Data Data::FromJson(std::string_view json, std::string fileName) {
    return Parse(json, std::move(fileName), [](const std::string&) { return true; });
}

Data Data::FromJsonEntry(std::string_view json, std::string fileName, std::string_view key) {
    return Parse(json, std::move(fileName), [key](const std::string& name) { return name == key; });
}

const Data* Data::Find(std::string_view key) const {
    const auto item = std::ranges::find(Items, key, &Data::Key);
    return item == Items.end() ? nullptr : &*item;
}

void Data::Merge(const Data& overrides) {
    if (Type != Kind::Map || overrides.Type != Kind::Map) {
        *this = overrides;
        return;
    }
    InlineAsset.reset();
    for (const Data& item : overrides.Items) {
        const auto present = std::ranges::find(Items, item.Key, &Data::Key);
        if (present == Items.end()) {
            Items.push_back(item);
        } else {
            present->Merge(item);
        }
    }
}

} // namespace engine
