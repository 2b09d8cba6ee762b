// The hand that shows which pin to pull.
#pragma once

#include "engine/tween/Tweens.h"
#include "ui/views/UnityView.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Tolvane::Brevanor {

/// Presses, drags along the hint's path and lifts, over and over.
class TutorialView final : public UnityView,
                           public IBrevanorAnyTutorialDragListener,
                           public IBrevanorAnyTutorialDragRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorAnyTutorialDrag(GameEntity entity, const std::vector<engine::Vec2>& positions) override;
    void OnBrevanorAnyTutorialDragRemoved(GameEntity entity) override;

    /// Fades the hand in or out, as there is a hint or none.
    void UpdateVisible();

    ENGINE_FIELDS_AFTER(UnityView, _hand, _fingerUp, _fingerDown, _durationPerSegment, _ease, _pathType,
                        _delay)

private:
    void LateUpdate() override;
    engine::Tween Demonstrate(const std::vector<engine::Vec3>& path);
    /// Shortens the drag so that the whole hand stays between the sides of the screen.
    void KeepOnScreen();

    engine::Ref<engine::SpriteRenderer> _hand;
    engine::Asset<engine::Sprite> _fingerUp;
    engine::Asset<engine::Sprite> _fingerDown;
    /// Seconds of dragging for each point of the path.
    float _durationPerSegment = 0;
    engine::Ease _ease = engine::Ease::Linear;
    engine::tween::PathType _pathType = engine::tween::PathType::Linear;
    bool _visible = false;
    engine::Tween _showHideTween;
    engine::Tween _sequence;
    /// The path of the hand, and where this object stands while none of it is cut off.
    std::vector<engine::Vec3> _path;
    engine::Vec3 _home{0};
    /// Before the very first demonstration only.
    float _delay = 0;
};

} // namespace Tolvane::Brevanor
