// A preview of a level's walls for a scene editor, which draws the scene while nobody plays it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class MeshFilter;
}

namespace Tolvane::Brevanor {

/// Shows the walls of the first level of the index on its objects, a wall on each. Nothing in the game calls
/// `DrawPreview`: an editor does, whenever it draws its scene.
class Sandbox final : public engine::Component {
public:
    float BorderWidth = 0.1F;
    float BorderDepth = 0.1F;

    /// Gives the first objects the walls' tubes, at the origin, and hides the others. A level with more walls
    /// than objects shows as many as there are objects.
    void DrawPreview();

    ENGINE_FIELDS_AFTER(Component, BorderWidth, BorderDepth, _gameObjects)

private:
    std::vector<engine::Ref<engine::MeshFilter>> _gameObjects;
};

} // namespace Tolvane::Brevanor
