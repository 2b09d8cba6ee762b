// A pointer that knows when its target is gone.
#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void ThrowBadRef(const std::type_info& pointerType, bool wasSet, const char* fieldName);
} // namespace detail

/// A non-owning handle to a Tracked object, or to an interface of one. It tests false once the target is
/// gone, and using it then throws an Error that names it. T may be only forward-declared where it is held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _owner(OwnerOf(target)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _owner(other.Identity()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return _owner.IsAlive() ? _target : nullptr; }
    Owner Identity() const { return _owner; }

    explicit operator bool() const { return _owner.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_owner.IsAlive()) {
            detail::ThrowBadRef(typeid(T*), _owner.IsSet(), _fieldName);
        }
        return _target;
    }

    /// Gives the designer field's name for error messages: static text, ended by a comma or a zero.
    void NameAfterField(const char* fieldName) { _fieldName = fieldName; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._owner == b._owner; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class U>
    static Owner OwnerOf(U* target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked*>(target);
        } else {
            return dynamic_cast<const Tracked*>(target);
        }
    }

    T* _target = nullptr;
    Owner _owner;
    const char* _fieldName = nullptr;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Identity().Hash(); }
};
