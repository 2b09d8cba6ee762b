// The operations of a tween handle.
#include "engine/tween/Tween.h"

#include "engine/core/Error.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenPlayer.h"

namespace engine::tween {
namespace {

// Joins two callbacks into one that runs the older first, so any number of them fits in the single
// `Action` an animation has for each event. An empty `added` changes nothing; with empty
// `actions`, it is taken over as it is.
void Chain(Action& actions, Action added) {
    if (actions && added) {
        actions = [first = std::move(actions), second = std::move(added)] {
            first();
            second();
        };
    } else if (added) {
        actions = std::move(added);
    }
}

// The error passes through `Edit` to the caller, so a sequence operation on a live tween of
// another kind fails at the call.
SequenceAnimation& AsSequence(Animation& animation) {
    auto* sequence = dynamic_cast<SequenceAnimation*>(&animation);
    if (!sequence) {
        throw Error("Only a sequence takes steps");
    }
    return *sequence;
}

// A null `step` comes from a handle that is empty or whose tween is over, and adds nothing. The
// step is handed over only after the checks have passed.
void AddStep(Animation& sequence, double start, std::shared_ptr<Animation> step) {
    if (!step) {
        return;
    }
    if (step->IsNested || step.get() == &sequence) {
        throw Error("A tween can be a step of only one other sequence");
    }
    // `Append` places a step at the sequence's duration, so each step must have an end.
    if (step->Loops == Endless) {
        throw Error("An endless tween cannot be a step of a sequence");
    }
    AsSequence(sequence).Insert(start, std::move(step));
}

// The action becomes the completion callback of a bare `Animation`, which makes a callback in a
// sequence a wait of zero seconds.
std::shared_ptr<Animation> MakeWait(Owner owner, float seconds, Action action = {}) {
    auto wait = std::make_shared<Animation>(owner, seconds);
    wait->Completed = std::move(action);
    return wait;
}

// The player gets an owning pointer and the handle a weak one, so dropping the handle does not
// stop the tween. The handle is made first because the pointer is then moved away.
Tween Launch(std::shared_ptr<Animation> animation) {
    Tween handle(animation);
    Engine::Get<TweenPlayer>().Add(std::move(animation));
    return handle;
}

} // namespace

// The player removes finished tweens only at the end of its update, so the weak pointer may still
// yield one that is over. `IsAlive` makes such a handle act as empty.
std::shared_ptr<Animation> Tween::Lock() const {
    auto animation = _animation.lock();
    return animation && animation->IsAlive() ? animation : nullptr;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    // Copied first: a callback may assign to this very handle.
    const Tween handle = *this;
    // The shared pointer keeps the animation in memory while `change` runs, even if a callback
    // drops the other owners. `change` runs at most once and before the return, so callers may
    // capture by reference and move from their arguments.
    if (const auto animation = Lock()) {
        change(*animation);
    }
    return handle;
}

Tween Tween::WithEase(Ease ease) const {
    return Edit([&](Animation& animation) {
        animation.NamedEase = ease;
        animation.CustomEase = nullptr;
    });
}

// Stretches the curve over the tween: with an end time of 2 and a duration of 0.5, time 0.25 reads
// the curve at 1. The curve is copied, so the caller's may go.
Tween Tween::WithEase(const Curve& curve) const {
    return WithEase(
        [curve](float time, float duration) { return curve.Evaluate(time / duration * curve.EndTime()); });
}

Tween Tween::WithEase(EaseFunction ease) const {
    return Edit([&](Animation& animation) { animation.CustomEase = std::move(ease); });
}

Tween Tween::WithDelay(float seconds) const {
    return Edit([&](Animation& animation) { animation.Delay = seconds > 0 ? seconds : 0; });
}

// Any negative count means endless, and 0 is raised to 1.
Tween Tween::WithLoops(int count, LoopType type) const {
    return Edit([&](Animation& animation) {
        animation.Loops = count < 0 ? Endless : std::max(count, 1);
        animation.Looping = type;
    });
}

Tween Tween::Unscaled() const {
    return Edit([](Animation& animation) { animation.IsUnscaled = true; });
}

Tween Tween::OnStart(Action action) const {
    return Edit([&](Animation& animation) { Chain(animation.Started, std::move(action)); });
}

Tween Tween::OnUpdate(Action action) const {
    return Edit([&](Animation& animation) { Chain(animation.Updated, std::move(action)); });
}

Tween Tween::OnComplete(Action action) const {
    return Edit([&](Animation& animation) { Chain(animation.Completed, std::move(action)); });
}

Tween Tween::OnKill(Action action) const {
    return Edit([&](Animation& animation) { Chain(animation.Killed, std::move(action)); });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](Animation& sequence) { AddStep(sequence, sequence.Duration, step.Lock()); });
}

// `LastStart` is read before the step is checked, so a tween that is no sequence throws here even
// when `step` is over.
Tween Tween::Join(const Tween& step) const {
    return Edit(
        [&](Animation& sequence) { AddStep(sequence, AsSequence(sequence).LastStart(), step.Lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return Edit([&](Animation& sequence) { AddStep(sequence, atSeconds, step.Lock()); });
}

// The wait goes straight into the sequence without `Launch`, so the player never holds it, and it
// shares the sequence's owner.
Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](Animation& sequence) {
        AddStep(sequence, sequence.Duration, MakeWait(sequence.Keeper, seconds));
    });
}

Tween Tween::AppendCallback(Action action) const {
    return Edit([&](Animation& sequence) {
        AddStep(sequence, sequence.Duration, MakeWait(sequence.Keeper, 0, std::move(action)));
    });
}

Tween Tween::InsertCallback(float atSeconds, Action action) const {
    return Edit([&](Animation& sequence) {
        AddStep(sequence, atSeconds, MakeWait(sequence.Keeper, 0, std::move(action)));
    });
}

Tween Tween::Play() const {
    return Edit([](Animation& animation) { animation.IsPaused = false; });
}

Tween Tween::Pause() const {
    return Edit([](Animation& animation) { animation.IsPaused = true; });
}

Tween Tween::GoTo(float seconds, bool thenPlay) const {
    return Edit([&](Animation& animation) {
        animation.Scrub(seconds);
        animation.IsPaused = !thenPlay;
    });
}

void Tween::Complete() const {
    Edit([](Animation& animation) { animation.Complete(); });
}

void Tween::Kill() const {
    Edit([](Animation& animation) { animation.Kill(); });
}

// `Complete` leaves an endless tween running, so `Kill` is what stops it.
void Tween::CompleteAndKill() const {
    Edit([](Animation& animation) {
        animation.Complete();
        animation.Kill();
    });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

// Looks only at the pause flag, so a tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    const auto animation = Lock();
    return animation && !animation->IsPaused;
}

float Tween::Duration() const {
    const auto animation = Lock();
    return animation ? static_cast<float>(animation->TotalDuration()) : 0;
}

Tween Start(Owner owner, float seconds, Starter starter) {
    return Launch(std::make_shared<ValueAnimation>(owner, seconds, std::move(starter)));
}

Tween Sequence(Owner owner) {
    return Launch(std::make_shared<SequenceAnimation>(owner));
}

// Even with zero seconds the action waits for the player, because `Launch` only puts the tween on
// its list.
Tween DelayedCall(Owner owner, float seconds, Action action) {
    return Launch(MakeWait(owner, seconds, std::move(action)));
}

} // namespace engine::tween
