// Reading designer data into C++ values, with errors that name the file and the field.
//
// Another type becomes readable through an overload `void ReadField(const engine::Field&, T&)` beside it.
#pragma once

#include "engine/assets/Data.h"
#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

/// Where the references of a template's component are looked up.
struct FieldScope {
    GameObject* Self = nullptr;
    /// The top of the copy that is being made; no reference leads out of it.
    GameObject* Root = nullptr;
    /// For stored and received data, which another version of the game may have written.
    bool AllowUnknownKeys = false;
};

/// One value of a Data tree, and the way that led to it.
class Field {
public:
    explicit Field(const Data& data, FieldScope scope = {}) : _data(data), _scope(scope) {}
    Field(const Data& data, const Field& parent) : _data(data), _parent(&parent), _scope(parent._scope) {}

    const Data& Value() const { return _data; }
    const FieldScope& Scope() const { return _scope; }

    /// The text of a single value of the given kind; `expected` words the error for anything else.
    const std::string& Text(Data::Kind kind = Data::Kind::String, std::string_view expected = "a text") const;
    /// The numbers of a list or of a text such as "1 2.5 3". There must be from `least` to `most`.
    std::vector<float> Numbers(std::size_t least, std::size_t most) const;
    /// The value as a list. An XML attribute is split at its commas, into `storage`.
    const std::vector<Data>& Items(std::vector<Data>& storage) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string Path() const;

    const Data& _data;
    const Field* _parent = nullptr;
    FieldScope _scope;
};

/// Binds the members that ENGINE_FIELDS lists to the keys of a map. A key that is left out keeps the
/// member's value.
class Fields {
public:
    explicit Fields(const Field& map);

    template <class... Members>
    void Bind(const char* names, Members&... members) {
        (BindOne(TakeName(names), members), ...);
    }

    /// Fails on a key that no member took.
    void RejectUnknownKeys() const;

    /// Whether a key or an object is named after a member: "Button" after `_button`.
    static bool IsNamedAfter(std::string_view name, std::string_view member);

private:
    template <class Member>
    void BindOne(std::string_view name, Member& member) {
        const Data* const data = Take(name);
        if (data) {
            ReadField(Field(*data, _map), member);
        }
        if constexpr (requires { member.NameAfterField(nullptr); }) {
            FinishReference(_map, name, data != nullptr, member);
        }
    }

    static std::string_view TakeName(const char*& names);
    const Data* Take(std::string_view member);

    const Field& _map;
    std::vector<bool> _isTaken;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.DescribeFields(fields);
};

void ReadField(const Field& field, bool& value);
void ReadField(const Field& field, int& value);
void ReadField(const Field& field, std::int64_t& value);
void ReadField(const Field& field, float& value);
void ReadField(const Field& field, double& value);
void ReadField(const Field& field, std::string& value);
/// "1 2", [1, 2] or {"x": 1, "y": 2}. One number stands for all parts; a Vec3 may leave out z, which is 0.
void ReadField(const Field& field, Vec2& value);
void ReadField(const Field& field, Vec3& value);
void ReadField(const Field& field, Vec4& value);
/// Three angles in degrees, or one for a turn about z.
void ReadField(const Field& field, Quat& value);
/// "#rrggbb", "#rrggbbaa", three or four numbers, or {"r": 1, "g": 0, "b": 0, "a": 1}.
void ReadField(const Field& field, Color& value);

namespace detail {
int ReadEnumerator(const Field& field, std::string_view enumerators);
} // namespace detail

/// By its name if it is an ENGINE_ENUM, else by its number.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(const Field& field, Enum& value) {
    int number = 0;
    if constexpr (requires { EnumeratorsOf(value); }) {
        number = detail::ReadEnumerator(field, EnumeratorsOf(Enum{}));
    } else {
        ReadField(field, number);
    }
    value = static_cast<Enum>(number);
}

/// A record with `void CheckFields(const Field&)` is handed its map once every member is read, to bring a
/// value that its type allows but its sense does not into range.
template <Record T>
void ReadField(const Field& field, T& record) {
    Fields fields(field);
    record.DescribeFields(fields);
    fields.RejectUnknownKeys();
    if constexpr (requires { record.CheckFields(field); }) {
        record.CheckFields(field);
    }
}

template <class T>
void ReadField(const Field& field, std::optional<T>& value) {
    value.reset();
    if (field.Value().Type != Data::Kind::Null) {
        ReadField(field, value.emplace());
    }
}

template <class T>
void ReadField(const Field& field, std::vector<T>& values) {
    std::vector<Data> storage;
    values.clear();
    for (const Data& item : field.Items(storage)) {
        T value{};
        ReadField(Field(item, field), value);
        values.push_back(std::move(value));
    }
}

/// Written as a list; a value given twice is there once.
template <class T>
void ReadField(const Field& field, std::set<T>& values) {
    std::vector<T> items;
    ReadField(field, items);
    values = {items.begin(), items.end()};
}

} // namespace engine
