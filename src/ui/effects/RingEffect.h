// A burst of two expanding rings and some sparks.
#pragma once

#include "ui/effects/EffectView.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Tolvane {

// Link places the effect, starts its timer and plays the burst in the entity's color. Play can
// also be called by itself to start the burst over, which leaves the timer as it is.
class RingEffect : public EffectView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Play(engine::Color color);

    engine::Ref<engine::SpriteRenderer> Ring1Sprite;
    engine::Vec3 Ring1StartScale{0};
    engine::Vec3 Ring1EndScale{1};
    float Ring1ScaleDuration = 0;
    engine::Ref<engine::SpriteRenderer> Ring2Sprite;
    engine::Vec3 Ring2StartScale{0};
    engine::Vec3 Ring2EndScale{1};
    float Ring2ScaleDuration = 0;
    // Seconds from the start of the burst, not from the end of the first ring; at 0 both rings
    // start together.
    float Ring2Delay = 0;
    engine::Ref<engine::ParticleSystem> ParticleSystem;

    ENGINE_FIELDS_AFTER(EffectView, Ring1Sprite, Ring1StartScale, Ring1EndScale, Ring1ScaleDuration,
                        Ring2Sprite, Ring2StartScale, Ring2EndScale, Ring2ScaleDuration, Ring2Delay,
                        ParticleSystem)

protected:
    void Awake() override;

private:
    // Holds both rings, so that one Kill stops them together.
    engine::Tween _rings;
};

} // namespace Tolvane
