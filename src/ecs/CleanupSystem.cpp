/*
 * Each pass walks a copy of the group's members, because destroying an entity or removing its
 * component changes the group mid-loop.
 */
#include "ecs/CleanupSystem.h"

namespace ecs {

void CleanupSystem::Cleanup() {
    if (_group.Members().empty()) {
        return;
    }
    _buffer = _group.Members();
    for (const Entity entity : _buffer) {
        if (_mode == Mode::DestroyEntity) {
            entity.Destroy();
        } else {
            entity.RemoveComponent(_component);
        }
    }
}

} // namespace ecs
