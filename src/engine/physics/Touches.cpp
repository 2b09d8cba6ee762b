/*
 * Collects the touches of a step as one record for each listening side, and tells new ones from
 * lasting ones by comparing them with the step before. The order is BeginStep, any number of Add,
 * EndStep, then Report.
 */
#include "engine/physics/Touches.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

void Touches::BeginStep(std::span<Collider* const> colliders) {
    std::swap(_current, _previous);
    _current.clear();
    for (Collider* collider : colliders) {
        // Noted once a step, so that Add has only a flag to test for each contact.
        collider->_hearsCollisions =
            !collider->CollisionEntered.IsEmpty() || !collider->CollisionStayed.IsEmpty();
        collider->_hearsTriggers = !collider->TriggerEntered.IsEmpty();
    }
}

void Touches::Add(Collider& a, Collider& b) {
    const bool isTrigger = a.Role == ColliderRole::Trigger || b.Role == ColliderRole::Trigger;
    AddIfHeard(a, b, isTrigger);
    AddIfHeard(b, a, isTrigger);
}

void Touches::AddIfHeard(Collider& listener, Collider& other, bool isTrigger) {
    if (isTrigger ? listener._hearsTriggers : listener._hearsCollisions) {
        // The listener's id fills the upper half, so sorting groups by listener first, and the two
        // directions of a pair have different keys.
        _current.push_back(
            {std::uint64_t{listener._id} << 32U | other._id, &listener, &other, isTrigger, true});
    }
}

void Touches::EndStep() {
    std::ranges::sort(_current, {}, &Touch::Key);
    _current.erase(std::ranges::unique(_current, {}, &Touch::Key).begin(), _current.end());
    auto before = _previous.begin();
    for (Touch& touch : _current) {
        // Both lists are sorted, so one pass is enough. With 3 and 7 before and 3 and 5 now, 3
        // lasts, and 5 is new because the search stops at 7.
        while (before != _previous.end() && before->Key < touch.Key) {
            ++before;
        }
        touch.IsNew = before == _previous.end() || before->Key != touch.Key;
    }
}

void Touches::Report() {
    for (Touch& touch : _current) {
        // Cleared even if the touch is then skipped, so a collider switched on again before the
        // next step hears of it as lasting.
        const bool isNew = std::exchange(touch.IsNew, false);
        Collider& listener = *touch.Listener;
        // An earlier listener may have switched either of them off.
        if ((touch.IsTrigger && !isNew) || !listener.IsActiveAndEnabled() ||
            !touch.Other->IsActiveAndEnabled()) {
            continue;
        }
        const Signal<Collider&>& collision = isNew ? listener.CollisionEntered : listener.CollisionStayed;
        Guarded([&] { (touch.IsTrigger ? listener.TriggerEntered : collision)(*touch.Other); });
    }
}

} // namespace engine
