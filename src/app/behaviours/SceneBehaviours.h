// Small pieces that templates use directly.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Field;
}

namespace Tolvane {

/// Makes a lamp's glow swell and fade along a curve, out of step with other lamps.
class LampFlicker final : public engine::Component {
public:
    ENGINE_FIELDS_AFTER(Component, _sprite, _flickerDuration, _flickerCurve)

private:
    void OnEnable() override;
    void OnDisable() override { _flickerTween.Kill(); }
    void Shine(float brightness);

    engine::Ref<engine::SpriteRenderer> _sprite;
    float _flickerDuration = 1;
    engine::Curve _flickerCurve; ///< the brightness over one cycle, from time 0 to 1
    engine::Tween _flickerTween;
};

/// Marks a line in a scene.
class Line final : public engine::Component {
public:
    engine::Vec3 P0{0};
    engine::Vec3 P1{1, 1, 0};

    ENGINE_FIELDS_AFTER(Component, P0, P1)
};

/// One layer, chosen by its number.
class SingleLayer {
public:
    int LayerIndex() const { return _layerIndex; }
    /// Ignores a number that is no layer's.
    void SetLayerIndex(int index);
    engine::LayerMask Mask() const { return engine::LayerMask::Of({_layerIndex}); }

private:
    int _layerIndex = 0;
};

void ReadField(const engine::Field& field, SingleLayer& layer);

/// The textures of the post effects. The game uses none of them, so a saved copy refers to none.
struct PostProcessData {
    std::vector<engine::Asset<engine::Texture>> FilmGrainTextures;
    std::vector<engine::Asset<engine::Texture>> BlueNoiseTextures;
    engine::Asset<engine::Texture> SmaaAreaTexture;
    engine::Asset<engine::Texture> SmaaSearchTexture;

    void OnBeforeSerialize() { *this = {}; }

    ENGINE_FIELDS(FilmGrainTextures, BlueNoiseTextures, SmaaAreaTexture, SmaaSearchTexture)
};

} // namespace Tolvane
