/*
 * Queues what the host reports and hands it out in order in the Input phase. The host's calls only
 * add to the queue or adjust its last entry; BeginFrame empties it, and the fitting Deliver
 * updates pointer, keys or focus. Separately, HitAt asks the registered raycasters on demand.
 */
#include "engine/input/Input.h"

#include "engine/core/Guarded.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <tuple>

namespace engine {

using Kind = Input::PointerChange::Kind;

Input& Input::Current() {
    return Engine::Get<Input>();
}

Input::Input() {
    Engine::At(Phase::Input).Add({this, &Input::BeginFrame});
}

void Input::PointerDown(Vec2 position) {
    _waiting.emplace_back(PointerChange{Kind::Down, position});
}

void Input::PointerMove(Vec2 position) {
    // A mouse may report a dozen times a frame; handlers hear one movement.
    auto* const last = _waiting.empty() ? nullptr : std::get_if<PointerChange>(&_waiting.back());
    // Only the newest entry is merged, so order survives: Down, Move, Move becomes Down and one
    // Move, but Move, Down, Move stays three.
    if (last && last->What == Kind::Move) {
        last->Position = position;
    } else {
        _waiting.emplace_back(PointerChange{Kind::Move, position});
    }
}

void Input::PointerUp(Vec2 position) {
    // EventSystem ends a press at the last position it was moved to, so the point of the lift has
    // to arrive as a movement first.
    PointerMove(position);
    _waiting.emplace_back(PointerChange{Kind::Up, position});
}

void Input::PointerCancel() {
    _waiting.emplace_back(PointerChange{Kind::Cancel, _pointerPosition});
}

void Input::Wheel(Vec2 position, float notches) {
    _waiting.emplace_back(PointerChange{Kind::Wheel, position, notches});
}

void Input::KeyDown(Key key) {
    _waiting.emplace_back(key);
}

void Input::TypeText(std::string text) {
    _waiting.emplace_back(std::move(text));
}

bool Input::GetKeyDown(Key key) {
    return std::ranges::count(Current()._keysDown, key) > 0;
}

GameObject* Input::ObjectAt(Vec2 screenPoint) const {
    const std::optional<PointerHit> hit = HitAt(screenPoint);
    return hit ? hit->Target : nullptr;
}

std::optional<PointerHit> Input::HitAt(Vec2 screenPoint) const {
    // Compared from left to right, the greater wins. The distance is negated so that nearer is
    // greater: at equal surface and order, 2 beats 7 because -2 > -7.
    const auto rank = [](const PointerHit& hit) { return std::tuple(hit.On, hit.Order, -hit.Distance); };
    std::optional<PointerHit> top;
    for (const Ref<IRaycaster>& raycaster : _raycasters) {
        const std::optional<PointerHit> hit = raycaster ? raycaster->Raycast(screenPoint) : std::nullopt;
        // Of two equals the later one is drawn on top.
        if (hit && (!top || rank(*hit) >= rank(*top))) {
            top = hit;
        }
    }
    return top;
}

void Input::AddRaycaster(Ref<IRaycaster> raycaster) {
    _raycasters.push_back(raycaster);
}

void Input::RemoveRaycaster(const Ref<IRaycaster>& raycaster) {
    std::erase(_raycasters, raycaster);
}

void Input::BeginFrame() {
    _keysDown.clear();
    // The queue is emptied before any handler runs, so input fed by a handler waits for the next
    // frame and cannot disturb this loop.
    for (const Event& event : std::exchange(_waiting, {})) {
        Guarded([&] { std::visit([this](const auto& content) { Deliver(content); }, event); });
    }
}

void Input::Deliver(const PointerChange& change) {
    _pointerPosition = change.Position;
    if (change.What == Kind::Down) {
        _focus = nullptr;
    }
    PointerChanged(change);
}

void Input::Deliver(Key key) {
    _keysDown.push_back(key);
    if (_focus) {
        _focus->OnKey(key);
    }
}

void Input::Deliver(const std::string& text) {
    if (_focus) {
        _focus->OnText(text);
    }
}

} // namespace engine
