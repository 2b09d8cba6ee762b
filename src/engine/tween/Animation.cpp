// The timing rules of tweens and sequences.
#include "engine/tween/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace engine::tween {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();
constexpr double BeforeStart = -1;

} // namespace

// The comparison also turns a NaN duration into 0.
Animation::Animation(Owner owner, double duration) : Keeper(owner), Duration(duration > 0 ? duration : 0) {}

bool Animation::IsAlive() const {
    return !_isKilled && Keeper.IsAlive();
}

double Animation::TotalDuration() const {
    return Loops == Endless ? Forever : Duration * Loops;
}

// The clock includes the delay, so Seek gets a negative time until the delay is over.
void Animation::Advance(double seconds) {
    _elapsed += seconds;
    Seek(_elapsed - Delay, true);
}

void Animation::Scrub(double time) {
    time = std::clamp(time, 0.0, TotalDuration());
    // The clock moves along, so the next Advance goes on from the scrubbed time.
    _elapsed = Delay + time;
    Seek(time, false);
}

void Animation::Complete() {
    if (std::isfinite(TotalDuration())) {
        Seek(TotalDuration(), true);
    }
}

void Animation::Kill() {
    if (IsAlive()) {
        // Set before the callback, so that a Kill from inside it does nothing.
        _isKilled = true;
        if (Killed) {
            Killed();
        }
    }
}

void Animation::Seek(double time, bool notify) {
    if (!IsAlive()) {
        return;
    }
    if (time < 0) {
        // Only an animation that has been shown is rewound. Started can fire again on the next
        // run, but Begin cannot, because _hasBegun stays set.
        if (std::exchange(_isUnderWay, false)) {
            Rewind();
        }
        _loop = 0;
        _isAtEnd = false;
        return;
    }
    const bool isAtEnd = time >= TotalDuration();
    if (isAtEnd && _isAtEnd && IsNested) {
        return; // A later step of the sequence may have taken the value over.
    }
    if (!std::exchange(_hasBegun, true)) {
        Begin();
    }
    if (!std::exchange(_isUnderWay, true) && notify) {
        Notify(Started);
    }
    _isAtEnd = isAtEnd;

    double loop = 0;
    if (isAtEnd) {
        // At the very end the division would give one loop too many: three loops of 2 seconds end
        // at 6, and 6 / 2 is 3, while the last index is 2.
        loop = Loops - 1;
    } else if (Duration > 0 && Loops != 1) {
        loop = std::floor(time / Duration);
    }
    if (loop != _loop) {
        // The loop being left is first shown at the edge it leaves by, so a long frame does not
        // skip its end. _loop must still hold the old index here, since it decides the direction
        // of a yoyo.
        ShowLoopAt(loop > _loop ? Duration : 0, notify);
        _loop = loop;
        if (Looping == LoopType::Restart && IsAlive()) {
            Rewind();
        }
    }
    ShowLoopAt(isAtEnd ? Duration : time - loop * Duration, notify);

    if (!notify) {
        return;
    }
    Notify(Updated);
    // A nested animation stays alive after its end, so that its sequence can rewind and replay it.
    if (isAtEnd && IsNested) {
        Notify(Completed);
    } else if (isAtEnd && IsAlive()) {
        // Dead before the callbacks run, so that one which completes this tween does not run twice.
        _isKilled = true;
        // Checks the owner alone, since IsAlive is already false; the first callback may have
        // destroyed the owner.
        for (const Action* action : {&Completed, &Killed}) {
            if (*action && Keeper.IsAlive()) {
                (*action)();
            }
        }
    }
}

void Animation::ShowLoopAt(double time, bool notify) {
    if (!IsAlive()) {
        return;
    }
    // The comparison comes first so that a duration of 0 counts as finished and is never divided
    // by.
    double progress = time >= Duration ? 1 : time / Duration;
    if (Looping == LoopType::Yoyo && std::fmod(_loop, 2) == 1) {
        progress = 1 - progress;
    }
    const auto share = static_cast<float>(progress);
    const auto seconds = static_cast<float>(Duration > 0 ? Duration : 1);
    Show(CustomEase ? CustomEase(share * seconds, seconds) : Evaluate(NamedEase, share), notify);
}

void Animation::Notify(const Action& action) const {
    if (action && IsAlive()) {
        action();
    }
}

ValueAnimation::ValueAnimation(Owner owner, double duration, Starter starter)
    : Animation(owner, duration), _starter(std::move(starter)) {
    NamedEase = Ease::Unset;
}

void ValueAnimation::Begin() {
    // The starter runs here, not at construction, and is emptied because it is needed once.
    _driver = std::exchange(_starter, {})();
}

void ValueAnimation::Show(float share, bool) {
    _driver(share);
}

SequenceAnimation::SequenceAnimation(Owner owner) : Animation(owner, 0) {}

// Delay and loops are read now, so they must be set before insertion. A start of 1 with a delay of
// 0.5 and a length of 2 begins at 1.5 and stretches the sequence to at least 3.5.
void SequenceAnimation::Insert(double start, std::shared_ptr<Animation> animation) {
    _lastStart = start;
    start += animation->Delay;
    Duration = std::max(Duration, start + animation->TotalDuration());
    animation->IsNested = true;
    _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::Start), {start, std::move(animation)});
}

void SequenceAnimation::Show(float share, bool notify) {
    // Rounding must not leave the last step a hair short of its end.
    const double time = share >= 1 ? Forever : std::max(0.0F, share) * Duration;
    // Going back visits later steps first, so where steps share a value the earliest has the last
    // word. Steps that now lie ahead get a negative time and rewind.
    if (std::exchange(_time, time) > time) {
        for (const Item& item : _items | std::views::reverse) {
            item.Content->Seek(time - item.Start, false);
        }
        return;
    }
    // By index, because a callback may add steps.
    for (size_t i = 0; i < _items.size() && _items[i].Start <= time && IsAlive(); ++i) {
        _items[i].Content->Seek(time - _items[i].Start, notify);
    }
}

void SequenceAnimation::Rewind() {
    // Without this reset the next loop's first Show would look like a step backwards.
    _time = 0;
    for (const Item& item : _items | std::views::reverse) {
        item.Content->Seek(BeforeStart, false);
    }
}

} // namespace engine::tween
