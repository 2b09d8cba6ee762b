// Marks of the parts of an island scene from which a thumbnail generator takes its pictures. They do
// nothing in the game.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Tolvane {

class IdleThumbnailBackground final : public engine::Component {
public:
    engine::Color Color = engine::Color::White();

    ENGINE_FIELDS_AFTER(Component, Color)
};
ENGINE_COMPONENT(IdleThumbnailBackground);

class IdleThumbnailBuilding final : public engine::Component {
public:
    int AreaIndex = 0;
    /// The building's drawn object.
    engine::Ref<engine::GameObject> Renderer;

    ENGINE_FIELDS_AFTER(Component, AreaIndex, Renderer)
};
ENGINE_COMPONENT(IdleThumbnailBuilding);

class IdleThumbnailCamera final : public engine::Component {};
ENGINE_COMPONENT(IdleThumbnailCamera);

class IdleThumbnailGenerator final : public engine::Component {};
ENGINE_COMPONENT(IdleThumbnailGenerator);

class IdleThumbnailIsland final : public engine::Component {};
ENGINE_COMPONENT(IdleThumbnailIsland);

} // namespace Tolvane
