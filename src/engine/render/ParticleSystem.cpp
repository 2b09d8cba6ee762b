/*
 * Simulates and paints short-lived sprites. Restart and Emit put a system on the Stepper's busy
 * list through Wake; from then on the Effects phase moves its particles, spawns what is owed, and
 * drops the system once it neither plays nor holds particles. Painting only reads the particles:
 * Paint serves the world and PaintOnCanvas the canvas, and both end in PaintParticles.
 * LeavesParticlesBehind decides whether positions are in world space or in the object's own, and
 * Spawn, Step and Paint must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

/// Steps the systems that are playing or have particles, and no others.
class ParticleSystem::Stepper : public Tracked {
public:
    Stepper() { Engine::At(Phase::Effects).Add({this, &Stepper::Step}); }

    Random Dice{1};
    std::vector<Ref<ParticleSystem>> Busy;

private:
    void Step() {
        std::erase_if(Busy, [](const Ref<ParticleSystem>& system) {
            if (system) {
                system->Step();
                // The flag mirrors membership of Busy. It is still true while Step runs, so the
                // Wake inside Emit cannot append to the list that erase_if is walking.
                system->_isBusy = system->IsPlaying() || !system->_particles.empty();
            }
            return !system || !system->_isBusy;
        });
    }
};

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // What does not fit is forgotten, not postponed: with 498 of 500 alive, a count of 10 adds
    // two. A count of zero or less adds none.
    for (; count > 0 && ParticleCount() < MaxParticles; --count) {
        _particles.push_back(Spawn());
    }
    Wake();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
        // The system stays on the busy list, so its last particles still move and age until they
        // are gone.
        system->_playTime.reset();
    }
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (!_particles.empty() && !OnCanvas) {
        FlatRenderer::Submit(queue);
    }
}

void ParticleSystem::Paint(DrawList& list, const Camera& camera) {
    const Quat sight = camera.transform().Rotation();
    if (LeavesParticlesBehind()) {
        PaintParticles(list, {}, Mat4(1), sight);
    } else {
        // The object's matrix will turn the corners once more, so its rotation is taken out here
        // first; the two cancel and the sprites face the camera.
        PaintParticles(list, {}, transform().LocalToWorld(), glm::inverse(transform().Rotation()) * sight);
    }
}

void ParticleSystem::PaintOnCanvas(DrawList& list, DrawStyle style, const Mat4& worldToScreen) const {
    PaintParticles(list, style, worldToScreen * transform().LocalToWorld(), NoRotation);
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    _shown.clear();
    for (const Asset<Sprite>& sprite : Sprites) {
        _shown.emplace_back(sprite);
    }
    if (PlayOnAwake) {
        // The burst waits for the step, by when whoever made the object has placed and coloured it.
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    _shown.clear();
    // The Stepper may still list this system. Its next step then finds nothing to do and lets it
    // go.
    _particles.clear();
    _playTime.reset();
}

// Particles in the object's own space are scaled by its matrix when painted, so scaling them here
// as well would count twice. Of the world scale only x is used.
float ParticleSystem::LengthScale() const {
    return LeavesParticlesBehind() ? transform().LossyScale().x : 1;
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
    Random& dice = Engine::Get<Stepper>().Dice;
    const auto within = [&](Vec2 range) { return dice.Range(range.x, range.y); };
    // Centred on zero: for a Direction of 90 and a Spread of 40, a Value of 0 gives a heading of
    // 70 degrees and a Value of 1 gives 110.
    const auto around = [&](float width) { return (dice.Value() - 0.5f) * width; };
    // Needs a list with something in it, so both uses test for an empty one first.
    const auto pick = [&](const auto& list) { return list[dice.Range(0, int(list.size()))]; };

    const float scale = LengthScale();
    const Vec3 origin = LeavesParticlesBehind() ? transform().Position() : Vec3(0);
    const float heading = glm::radians(Direction + around(Spread));
    return {.Position = origin + scale * Vec3{around(Area.x), around(Area.y), around(Area.z)},
            .Velocity = scale * within(Speed) * Vec3(std::cos(heading), std::sin(heading), 0),
            .Tint = Palette.empty() ? StartColor : StartColor * pick(Palette),
            .Look = Sprites.empty() ? nullptr : pick(Sprites),
            .Size = scale * within(Size),
            .Angle = Spin == Vec2(0) ? 0 : around(360),
            .Spin = within(Spin),
            .Lifetime = within(Lifetime)};
}

void ParticleSystem::Restart() {
    if (IsActiveAndEnabled()) {
        _playTime = 0;
        // Forgetting the position keeps a distance covered between two runs from being paid out as
        // particles.
        _lastPosition.reset();
        _owed = float(Burst);
        Wake();
    }
}

void ParticleSystem::Wake() {
    if (!std::exchange(_isBusy, true)) {
        Engine::Get<Stepper>().Busy.emplace_back(this);
    }
}

void ParticleSystem::Step() {
    const float seconds = OnCanvas ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const Vec3 pull = Gravity * LengthScale() * seconds;
    // An exponential makes drag independent of the frame rate: two steps of 0.1 s keep as much
    // speed as one of 0.2 s. No drag gives 1.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Velocity = particle.Velocity * kept + pull;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // New particles come after the move, so they are first painted where they started, at age 0.
    // They come before the removal, so those that have just expired still count towards
    // MaxParticles.
    EmitOverTime(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    if (!_playTime) {
        return;
    }
    // The last step counts only up to the end. With a Rate of 10 and a Duration of 1, a step of
    // 0.3 s from 0.9 s owes 1 particle and not 3.
    _owed += Rate * (Looping ? seconds : std::min(seconds, Duration - *_playTime));
    if (RateOverDistance > 0 && LeavesParticlesBehind()) {
        const Vec3 here = transform().Position();
        // The first step after a restart has nothing to measure from and only notes the position.
        if (_lastPosition) {
            _owed += RateOverDistance * glm::distance(here, *_lastPosition) / LengthScale();
        }
        _lastPosition = here;
    }
    // The fraction is carried over: 2.5 owed emits 2 now, and the 0.5 left helps to fill a later
    // step.
    const float due = std::floor(_owed);
    _owed -= due;
    // Capped while still a float, because converting one beyond the range of int is undefined.
    Emit(int(std::min(due, float(MaxParticles))));
    *_playTime += seconds;
    // Tested after emitting, so a system with a Duration of 0 still throws its burst.
    if (!Looping && *_playTime >= Duration) {
        _playTime.reset();
    }
}

void ParticleSystem::PaintParticles(DrawList& list, DrawStyle style, const Mat4& place, Quat facing) const {
    style.Additive = Additive;
    style.Tint = style.Tint * GetColor();
    for (const Particle& particle : _particles) {
        const Sprite& sprite = particle.Look ? *particle.Look : Sprite::White();
        const float age = InverseLerp(0, particle.Lifetime, particle.Age);
        // A fade over 0 is 1 throughout, without a division by zero. With a FadeOut of 0.3, an age
        // of 0.85 leaves a share of 0.15 and so half the alpha.
        const auto fade = [](float share, float over) { return share < over ? share / over : 1; };
        Color tint = particle.Tint * Lerp(Color::White(), EndTint, age);
        tint.a *= fade(age, FadeIn) * fade(1 - age, FadeOut);

        // Growth slows towards the end, as a puff's does.
        Vec2 size = sprite.Size() / sprite.Size().x * particle.Size * Lerp(1.0f, EndScale, age * (2 - age));
        if (Flutter > 0) {
            // The height passes through zero and turns negative, which flips the sprite over. The
            // angle shifts the phase, so particles with different angles do not flutter in step.
            size.y *= std::cos(glm::radians(360 * Flutter * particle.Age + particle.Angle));
        }
        const Quat turn = facing * AngleAxis(particle.Angle, Forward);
        const auto corner = [&](float x, float y) {
            return DrawVertex{particle.Position + turn * Vec3((Vec2(x, y) - 0.5f) * size, 0),
                              sprite.Uv({x, y}), tint};
        };
        const DrawVertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
        style.Image = &sprite.Image();
        list.AddQuads(corners, style, place);
    }
}

} // namespace engine
