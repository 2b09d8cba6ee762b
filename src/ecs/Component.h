// What the framework knows about a component without knowing its class.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ecs {

/// How to make, exchange and delete the objects of one component. A flag has no objects.
struct ComponentType {
    std::string_view ClassName;
    void* (*Create)() = nullptr;
    void (*Delete)(void*) = nullptr;
    void (*Swap)(void*, void*) = nullptr;
    /// Set where a spare object would otherwise keep something alive. Other spares keep their memory.
    void (*Clear)(void*) = nullptr;

    constexpr bool IsFlag() const { return Create == nullptr; }

    template <class C, bool SharesOwnership = false>
    static constexpr ComponentType Of(std::string_view className) {
        ComponentType type{className, []() -> void* { return new C(); },
                           [](void* object) { delete static_cast<C*>(object); },
                           [](void* a, void* b) { std::swap(*static_cast<C*>(a), *static_cast<C*>(b)); }};
        if constexpr (SharesOwnership) {
            type.Clear = [](void* object) { *static_cast<C*>(object) = C(); };
        }
        return type;
    }
};

/// A context's name and its components in index order.
struct ContextInfo {
    std::string_view Name;
    std::span<const std::string_view> ComponentNames;
    std::span<const ComponentType> ComponentTypes;
};

/// A component's index among those of `TEntity`. A component of a single context has its own as
/// `componentId`.
template <class TEntity>
struct ComponentId {
    using Entity = TEntity;
    int Index;
};

/// How generated code passes a field: numbers, enums and pointers by value, anything else by reference.
template <class T>
using In = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

/// The entity class that can carry the component `C`.
template <class C>
using EntityOf = typename decltype(C::componentId)::Entity;

template <class C, class TEntity>
concept ComponentOf = std::is_same_v<EntityOf<C>, TEntity>;

template <class C, class TEntity>
concept DataOf = ComponentOf<C, TEntity> && !std::is_empty_v<C>;

template <class C, class TEntity>
concept FlagOf = ComponentOf<C, TEntity> && std::is_empty_v<C>;

} // namespace ecs
