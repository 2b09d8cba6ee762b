// A call that ends with its owner.
#pragma once

#include "engine/core/Lifetime.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
/// Tells operations apart: the bytes of a member function pointer, or a serial number for a lambda.
using OperationId = std::array<std::size_t, 2>;
OperationId NextOperationId();
} // namespace detail

/// An operation and the object it belongs to: `{this, &Menu::OnPlay}` or `{this, [this] { ... }}`.
/// The operation may leave out the arguments. Once the owner is gone, calling does nothing.
/// Two callbacks are equal when they name the same member function of the same owner, or one is a copy of
/// the other; that is how a listener is removed again.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method) : _owner(owner) {
        static_assert(sizeof method <= sizeof _id);
        std::memcpy(_id.data(), &method, sizeof method);
        _function = Adapt(std::bind_front(method, owner));
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(Owner owner, Function function)
        : _owner(owner), _id(detail::NextOperationId()), _function(Adapt(std::move(function))) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return _owner.IsAlive(); }
    Owner GetOwner() const { return _owner; }

    void operator()(Args... args) const {
        if (_owner.IsAlive()) {
            _function(std::forward<Args>(args)...);
        }
    }

    bool operator==(const Callback& other) const { return _owner == other._owner && _id == other._id; }

private:
    template <class Function>
    static std::function<void(Args...)> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    Owner _owner;
    detail::OperationId _id{};
    std::function<void(Args...)> _function;
};

} // namespace engine
