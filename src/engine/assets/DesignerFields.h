// How a class says which of its members a template or a record may set.
#pragma once

#include <string_view>

/// In the public part of a record or a component: `ENGINE_FIELDS(Speed, Label, _button)`. The key in the
/// file is the member's name, without an underscore and with a capital: Speed, Label, Button.
/// The types of the members need to be complete only where the class is loaded or registered.
#define ENGINE_FIELDS(...)                                                                                   \
    template <class FieldVisitor>                                                                            \
    void DescribeFields(FieldVisitor& fields) {                                                              \
        fields.Bind(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

/// The same for a class whose base has fields of its own: `ENGINE_FIELDS_AFTER(Base, Speed)`.
#define ENGINE_FIELDS_AFTER(Base, ...)                                                                       \
    template <class FieldVisitor>                                                                            \
    void DescribeFields(FieldVisitor& fields) {                                                              \
        Base::DescribeFields(fields);                                                                        \
        fields.Bind(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

/// Declares an enum whose values have names in files: `ENGINE_ENUM(Side, Left, Right = 4);`
/// A value may be given as a plain integer only. Not inside a class.
#define ENGINE_ENUM(Name, ...)                                                                               \
    enum class Name { __VA_ARGS__ };                                                                         \
    constexpr std::string_view EnumeratorsOf(Name) {                                                         \
        return #__VA_ARGS__;                                                                                 \
    }                                                                                                        \
    static_assert(true)

namespace engine {

namespace detail {
std::string_view EnumeratorName(std::string_view enumerators, int value);
} // namespace detail

/// The name of a value of an ENGINE_ENUM; empty for a number that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    return detail::EnumeratorName(EnumeratorsOf(value), static_cast<int>(value));
}

} // namespace engine
