/*
 * Starts the machine's animation and stirs its balls for a limited time. PlayAnimation picks the
 * ball's material and calls SwirlAnimation, which only loads the timers; FixedUpdate then does the
 * stirring step by step until _remaining runs out. Disabling the component ends the swirl early.
 */
#include "rewards/gumball/GumballMachine.h"

#include "app/random/RandomService.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

namespace Tolvane {

using engine::Vec3;

void GumballMachine::PlayAnimation(const SkinData*, bool) {
    if (!PossibleColors.empty() && BallRenderer) {
        const int index = RandomService::Game().Int(0, static_cast<int>(PossibleColors.size()));
        BallRenderer->SetMaterial(PossibleColors[static_cast<std::size_t>(index)]);
    }
    Animator->SetBool("Activate", true);
    SwirlAnimation(SwirlTime);
}

void GumballMachine::ResetAnimation() {
    Animator->SetBool("Reset", true);
}

void GumballMachine::SwirlAnimation(float time) {
    _delay = SwirlDelay;
    _remaining = time;
    _force = 0;
}

// Forces act on the physics steps, so that a swirl stirs alike at every frame rate.
void GumballMachine::FixedUpdate() {
    if (_remaining <= 0) {
        return;
    }
    const float step = engine::Time::FixedDeltaTime();
    // Steps spent waiting do not use up _remaining, so a delay of 0.2 and a time of 1.5 end the
    // swirl about 1.7 seconds after the start.
    if (_delay > 0) {
        _delay -= step;
        if (_delay > 0) {
            return;
        }
        _force = SwirlForce;
    }
    RandomService& random = RandomService::Game();
    for (const engine::Ref<engine::Body>& ball : Balls) {
        const Vec3 p = ball->transform().LocalPosition();
        const Vec3 d = engine::Normalized(Vec3(p.x, -p.y, p.z));
        // A quarter turn about the up axis: round about the middle.
        ball->AddAcceleration(Vec3(d.z, d.y, -d.x) * _force);
        // Applied once per ball, not once per step: from 60 the second ball gets 59.94, and more
        // balls make the force fade faster.
        _force *= SwirlForceAttenuation;
        if (random.Float(0, 1) < UpImpluseProbability) {
            ball->AddImpulse(engine::Up * UpImpluse);
        }
    }
    _remaining -= step;
}

void GumballMachine::OnDisable() {
    _remaining = 0;
}

ENGINE_COMPONENT(GumballMachine);

} // namespace Tolvane
