// Lets templates name a component class. Include it in the component's .cpp file.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// `ENGINE_COMPONENT(StickView);` at namespace scope makes `<StickView .../>` a valid element.
/// The classes that its designer fields refer to must be complete there.
#define ENGINE_COMPONENT(Class)                                                                              \
    [[maybe_unused]] static const bool Is##Class##Registered = ::engine::RegisterComponent<Class>(#Class)

namespace engine {

struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    void (*Read)(const Field& field, Component& component);
};

void RegisterComponentType(std::string_view name, ComponentType type);
/// Null for a name that is not registered.
const ComponentType* FindComponentType(std::string_view name);

template <class T>
bool RegisterComponent(std::string_view name) {
    RegisterComponentType(name, {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                 [](const Field& field, Component& component) {
                                     ReadField(field, static_cast<T&>(component));
                                 }});
    return true;
}

namespace detail {

using ObjectTest = bool (*)(GameObject&);

GameObject& FindReferenced(const Field& field, ObjectTest hasPart, const std::type_info& type);
GameObject* FindNamedAfter(const Field& map, std::string_view member, ObjectTest hasPart);

/// What a Ref<T> to an object points at: the object, its transform or one of its components.
template <class T>
T* PartOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        return dynamic_cast<T*>(&object.transform());
    } else {
        return object.GetComponent<T>();
    }
}

template <class T>
bool HasPart(GameObject& object) {
    return PartOf<T>(object) != nullptr;
}

} // namespace detail

/// A reference within a template: "." for the component's own object, "" for none, or a path that is
/// searched below that object and then below each object above it.
template <class T>
void ReadField(const Field& field, Ref<T>& reference) {
    reference = field.Text(Data::Kind::String, "the path of an object").empty()
                    ? nullptr
                    : detail::PartOf<T>(detail::FindReferenced(field, &detail::HasPart<T>, typeid(T)));
}

/// A reference that the template leaves out goes to the nearest object below that is named after it.
template <class T>
void FinishReference(const Field& map, std::string_view member, bool wasGiven, Ref<T>& reference) {
    if (GameObject* const named =
            wasGiven ? nullptr : detail::FindNamedAfter(map, member, &detail::HasPart<T>)) {
        reference = detail::PartOf<T>(*named);
    }
    reference.NameAfterField(member.data());
}

} // namespace engine
