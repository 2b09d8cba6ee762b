/*
 * Registers the scene components and implements the lamp's flicker and the checked reading of a
 * layer number.
 */
#include "app/behaviours/SceneBehaviours.h"

#include "app/extensions/ColorExtension.h"
#include "app/random/RandomService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace Tolvane {

ENGINE_COMPONENT(LampFlicker);
ENGINE_COMPONENT(Line);

void LampFlicker::OnEnable() {
    const float offset = RandomService::Game().Float(0, 1);
    const auto flicker = [this, offset](float time) {
        // The random offset shifts the phase, and fract wraps it back into the curve's range:
        // offset 0.7 at time 0.5 gives 1.2, which reads the curve at 0.2.
        Shine(_flickerCurve.Evaluate(glm::fract(offset + time)));
    };
    _flickerTween = engine::tween::Value(this, 0.0F, 1.0F, _flickerDuration, flicker)
                        .WithEase(engine::Ease::Linear)
                        .WithLoops(engine::tween::Endless);
}

void LampFlicker::Shine(float brightness) {
    constexpr float GlowWidth = 2;
    _sprite->SetColor(ColorExtension::WithA(_sprite->GetColor(), brightness));
    // Height follows brightness, so 0.5 stretches the glow to 1.5 while its width stays at 2.
    _sprite->transform().SetLocalScale({GlowWidth, brightness + 1, 1});
}

void SingleLayer::SetLayerIndex(int index) {
    if (index >= 0 && index < engine::LayerMask::LayerCount) {
        _layerIndex = index;
    }
}

void ReadField(const engine::Field& field, SingleLayer& layer) {
    int index = 0;
    engine::ReadField(field, index);
    layer.SetLayerIndex(index);
    // SetLayerIndex silently ignores a bad number, so reading the index back reveals the refusal.
    if (layer.LayerIndex() != index) {
        field.Fail(fmt::format("there is no layer {}", index));
    }
}

} // namespace Tolvane
