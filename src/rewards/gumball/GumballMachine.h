// The machine of the gumball panel: its balls swirl in a physics world of their own while the knob turns, and
// one ball of a random colour drops out.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Animator;
class Body;
class MeshRenderer;
} // namespace engine

namespace Tolvane {

struct SkinData;

class GumballMachine : public engine::Component {
public:
    /// Starts the turn. The prize is chosen by the popup, so neither argument changes what is shown.
    void PlayAnimation(const SkinData* skinData, bool isPuzzlePiece);
    void ResetAnimation();
    /// Stirs the balls for `time` seconds, after the designer's delay.
    void SwirlAnimation(float time);

    std::vector<engine::Ref<engine::Body>> Balls;
    std::vector<engine::Asset<engine::Material>> PossibleColors;
    engine::Ref<engine::MeshRenderer> BallRenderer;
    engine::Ref<engine::Animator> Animator;
    float SwirlDelay = 0.2F;
    float SwirlTime = 1.5F;
    float SwirlForce = 60;
    float SwirlForceAttenuation = 0.999F;
    float UpImpluse = 6;
    float UpImpluseProbability = 0.02F;

    ENGINE_FIELDS_AFTER(Component, Balls, PossibleColors, BallRenderer, Animator, SwirlDelay, SwirlTime,
                        SwirlForce, SwirlForceAttenuation, UpImpluse, UpImpluseProbability)

private:
    void FixedUpdate() override;
    void OnDisable() override;

    float _delay = 0;
    float _remaining = 0;
    float _force = 0;
};

} // namespace Tolvane
