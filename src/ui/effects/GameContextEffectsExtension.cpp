// The factory of effect entities.
#include "ui/effects/GameContextEffectsExtension.h"

namespace Tolvane::GameContextEffectsExtension {

using namespace engine;

// The two shorter forms end here. A value that is given becomes a component of the entity, and one
// left out adds none. EffectView::Link tests for those components and falls back on the template's
// own position, rotation or scale; RingEffect falls back on white.
GameEntity CreateEffect(GameContext& context, const std::string& asset, std::optional<Vec3> position,
                        std::optional<Quat> rotation, std::optional<Vec3> scale, std::optional<Color> color,
                        Ref<IView> parent) {
    const GameEntity entity = context.CreateEntity();
    entity.AddAsset(asset);
    if (position) {
        entity.AddEffectPosition(*position);
    }
    if (rotation) {
        entity.AddEffectRotation(*rotation);
    }
    if (scale) {
        entity.AddEffectScale(*scale);
    }
    if (color) {
        entity.AddEffectColor(*color);
    }
    if (parent) {
        entity.AddParent(parent);
    }
    entity.isPooled(true);
    return entity;
}

// The color is a plain value here, not an optional. The nullopt passed for the scale brings the
// call to seven arguments, so it reaches the full form and not this one again.
GameEntity CreateEffect(GameContext& context, const std::string& asset, std::optional<Vec3> position,
                        std::optional<Quat> rotation, Color color, Ref<IView> parent) {
    return CreateEffect(context, asset, position, rotation, std::nullopt, color, parent);
}

GameEntity CreateEffect(GameContext& context, const std::string& asset, std::optional<Vec3> position,
                        std::optional<Quat> rotation, Ref<IView> parent) {
    return CreateEffect(context, asset, position, rotation, std::nullopt, std::nullopt, parent);
}

} // namespace Tolvane::GameContextEffectsExtension
