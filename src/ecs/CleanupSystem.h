// The end of components that live for one frame.
#pragma once

#include "ecs/System.h"

namespace ecs {

class CleanupSystem : public System {
public:
    enum class Mode { DestroyEntity, RemoveComponent };

    void Cleanup() final;

protected:
    CleanupSystem(Context& context, int component, Mode mode)
        : _component(component), _mode(mode), _group(context.GroupOf(component)) {}

private:
    int _component;
    Mode _mode;
    const EntityGroup& _group;
    std::vector<Entity> _buffer;
};

} // namespace ecs
