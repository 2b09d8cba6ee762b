#include "game/tutorial/TutorialView.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"

#include <algorithm>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(TutorialView);

namespace tween = engine::tween;

namespace {

/// In front of the level.
constexpr float HandDepth = -1;
constexpr float ShowHideSeconds = 0.15F;
constexpr float FadeSeconds = 0.3F;
constexpr float SecondsBeforePress = 0.01F;
constexpr float SecondsAfterLift = 0.3F;
/// Kept free between the hand's picture and a side of the screen, in units of the world.
constexpr float SideMargin = 0.3F;

} // namespace

void TutorialView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorAnyTutorialDragListener(this);
    entity.AddBrevanorAnyTutorialDragRemovedListener(this);
    _hand->gameObject().SetActive(false);
    _home = transform().LocalPosition();
}

void TutorialView::OnBrevanorAnyTutorialDrag(GameEntity, const std::vector<engine::Vec2>& positions) {
    UpdateVisible();
    std::vector<engine::Vec3> path;
    for (const engine::Vec2 position : positions) {
        path.emplace_back(position, HandDepth);
    }
    _sequence.Kill();
    _showHideTween.Kill();
    _hand->SetColor(_hand->GetColor().WithAlpha(0));
    _hand->transform().SetLocalPosition(path.at(0));
    // The wrist lies right of the fingertip, and would leave the screen on a pull to the right.
    _hand->transform().SetLocalScale({path.back().x > path.front().x ? -1 : 1, 1, 1});

    _path = path;
    _sequence = Demonstrate(path).Pause();
    tween::DelayedCall(this, _delay, [this] {
        _delay = 0;
        _sequence.Play();
    }).Unscaled();
}

void TutorialView::OnBrevanorAnyTutorialDragRemoved(GameEntity) {
    UpdateVisible();
}

void TutorialView::UpdateVisible() {
    const bool visible = _contexts.game.hasBrevanorTutorialDrag();
    if (std::exchange(_visible, visible) == visible) {
        return;
    }
    _sequence.Kill();
    _showHideTween.CompleteAndKill();
    _showHideTween = tween::Fade(*_hand, visible ? 1 : 0, ShowHideSeconds);
    if (visible) {
        _hand->gameObject().SetActive(true);
    } else {
        _showHideTween.OnComplete([this] { _hand->gameObject().SetActive(false); });
    }
}

void TutorialView::LateUpdate() {
    KeepOnScreen();
}

void TutorialView::KeepOnScreen() {
    // The pins' rings lie close to the sides, and on a narrow screen a drag outwards carries the hand past
    // them. The tween goes on undisturbed; this object moves instead, so that the hand covers only the share
    // of its path that fits, in the same direction. Only a start that is cut off already moves the hand
    // inwards.
    transform().SetLocalPosition(_home);
    const engine::Sprite* sprite = _hand->CurrentSprite().get();
    if (_path.empty() || sprite == nullptr || !_hand->gameObject().ActiveSelf() ||
        !_contexts.game.hasCamera() || !_contexts.game.camera().Value) {
        return;
    }
    const engine::Camera& camera = *_contexts.game.camera().Value;
    const engine::Transform& hand = _hand->transform();
    const float depth = camera.WorldToScreenPoint(hand.Position()).z;
    if (depth <= 0) {
        return;
    }
    const float origin = transform().Position().x;
    const float left = camera.ScreenToWorldPoint({0, 0, depth}).x - origin;
    const float right = camera.ScreenToWorldPoint({engine::Screen::Width(), 0, depth}).x - origin;
    const float width = sprite->Size().x / _hand->PixelsPerUnit * std::abs(hand.LocalScale().x);
    const float pivot = hand.LocalScale().x < 0 ? 1 - _hand->Pivot.x : _hand->Pivot.x;
    const float lowest = left + pivot * width + SideMargin;
    const float highest = right - (1 - pivot) * width - SideMargin;

    const engine::Vec3 start = _path.front();
    float share = 1;
    for (const engine::Vec3 point : _path) {
        const float run = point.x - start.x;
        if (run != 0) {
            share = std::min(share, std::max(((run > 0 ? highest : lowest) - start.x) / run, 0.0F));
        }
    }
    const engine::Vec3 at = hand.LocalPosition();
    engine::Vec3 wanted = start + (at - start) * share;
    wanted.x = lowest <= highest ? std::clamp(wanted.x, lowest, highest) : (lowest + highest) / 2;
    transform().SetLocalPosition(_home + engine::Vec3(wanted.x - at.x, wanted.y - at.y, 0));
}

engine::Tween TutorialView::Demonstrate(const std::vector<engine::Vec3>& path) {
    const auto lift = [this] { _hand->SetSprite(_fingerUp); };
    const float dragSeconds = _durationPerSegment * static_cast<float>(path.size());
    return tween::Sequence(this)
        .AppendCallback(lift)
        .Append(tween::Fade(*_hand, 1, FadeSeconds))
        .AppendInterval(SecondsBeforePress)
        .AppendCallback([this] { _hand->SetSprite(_fingerDown); })
        .Append(tween::LocalPath(_hand, path, dragSeconds, _pathType).WithEase(_ease))
        .AppendCallback(lift)
        .AppendInterval(SecondsAfterLift)
        .Append(tween::Fade(*_hand, 0, FadeSeconds))
        .WithLoops(tween::Endless)
        .OnKill(lift);
}

} // namespace Tolvane::Brevanor
