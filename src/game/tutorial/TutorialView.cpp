#include "game/tutorial/TutorialView.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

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

} // namespace

void TutorialView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorAnyTutorialDragListener(this);
    entity.AddBrevanorAnyTutorialDragRemovedListener(this);
    _hand->gameObject().SetActive(false);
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
