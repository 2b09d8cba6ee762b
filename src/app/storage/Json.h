// Plain records to and from JSON text, for what is stored or received. A record lists its members with
// ENGINE_FIELDS, and their names are the keys.
#pragma once

#include "engine/assets/Field.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

namespace detail {

/// Writes compact JSON.
class JsonWriter {
public:
    const std::string& Text() const { return _text; }

    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<int>(value)); }

    template <class T>
    void Write(const std::vector<T>& values) {
        Open('[');
        for (const T& value : values) {
            Write(value);
        }
        _text += ']';
    }

    template <engine::Record T>
    void Write(T record) {
        Open('{');
        record.DescribeFields(*this);
        _text += '}';
    }

    template <class... Members>
    void Bind(std::string_view names, const Members&... members) {
        ((WriteKey(names), Write(members)), ...);
    }

private:
    /// Puts a comma before anything that follows a finished value.
    void Append(std::string_view token);
    void Open(char bracket) { Append({&bracket, 1}); }
    /// Takes the first of the comma-separated names.
    void WriteKey(std::string_view& names);

    std::string _text;
};

} // namespace detail

namespace Json {

template <class T>
std::string Write(const T& record) {
    detail::JsonWriter writer;
    writer.Write(record);
    return writer.Text();
}

/// Members that the text leaves out keep their initial values, and unknown keys are passed over. Anything
/// else that is wrong throws an error that begins with `source`, such as the key the text was stored under.
template <class T>
T Read(std::string_view text, std::string source = "JSON text") {
    const engine::Data data = engine::Data::FromJson(text, std::move(source));
    T record{};
    ReadField(engine::Field(data, engine::FieldScope{.AllowUnknownKeys = true}), record);
    return record;
}

} // namespace Json

/// A list as a whole JSON text: `{"items":[1,2,3]}`.
class JsonHelper {
public:
    /// A text without "items" is an empty list.
    template <class T>
    static std::vector<T> FromJson(std::string_view jsonArray, std::string source = "JSON text") {
        return Json::Read<Wrapper<T>>(jsonArray, std::move(source)).items;
    }

    template <class T>
    static std::string ToJson(std::vector<T> items) {
        return Json::Write(Wrapper<T>{std::move(items)});
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
        ENGINE_FIELDS(items)
    };
};

using JSONHelper = JsonHelper;

} // namespace Tolvane
