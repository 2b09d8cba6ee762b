/*
 * Keeps the table from element names to component types, and finds the objects that a template's
 * references mean. The table fills as static initialisers run RegisterComponentType, and a second
 * class of the same name throws there.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Error.h"

#include <map>

namespace engine {

namespace {

auto& Types() {
    // A local static is built on first use, so registrations from other files' initialisers find
    // it whatever their order. Its keys are views, so the names must outlive it, as literals do.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

} // namespace

void RegisterComponentType(std::string_view name, ComponentType type) {
    if (!Types().emplace(name, type).second) {
        throw Error("Two component classes are named {}", name);
    }
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto type = Types().find(name);
    return type == Types().end() ? nullptr : &type->second;
}

GameObject& detail::FindReferenced(const Field& field, ObjectTest hasPart, const std::type_info& type) {
    const std::string& path = field.Text();
    GameObject* const self = field.Scope().Self;
    GameObject* const root = field.Scope().Root;
    if (path == "." && self && hasPart(*self)) {
        return *self;
    }
    // Each round covers the scope itself and all below it, and the climb ends after the root.
    for (GameObject* scope = self; scope;
         scope = scope == root ? nullptr : &scope->transform().Parent()->gameObject()) {
        if (GameObject* const found = FindAmong({&scope->transform()}, path, hasPart)) {
            return *found;
        }
    }
    field.Fail(fmt::format("there is no {} at '{}'", TypeName(type), path));
}

GameObject* detail::FindNamedAfter(const Field& map, std::string_view member, ObjectTest hasPart) {
    if (!map.Scope().Self) {
        return nullptr;
    }
    // The member "_title" looks for an object named "Title".
    std::string name(member.substr(member.starts_with('_') ? 1 : 0));
    name[0] = static_cast<char>(std::toupper(name[0]));
    return map.Scope().Self->Find(name, hasPart);
}

} // namespace engine
