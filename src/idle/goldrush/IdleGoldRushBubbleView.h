// A coin bubble of the gold rush: it pops up over the world, pays its coins to a tap, and fades by itself
// when its time is up.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace Tolvane {

class IdleGoldRushBubbleView final : public UnityView,
                                     public IPosition3Listener,
                                     public IIdleGoldRushBubbleValueListener,
                                     public IIdleGoldRushBubbleDestroyListener {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Transform> AnimationNode;
    engine::Ref<engine::Transform> ShineFx;
    engine::Ref<UiButtonBase> Button;
    engine::Ref<engine::Image> Icon;
    /// Empties as the bubble's time runs out, from yellow to red.
    engine::Ref<engine::Image> Progress;
    engine::Asset<engine::Sprite> Value5;
    engine::Asset<engine::Sprite> Value10;
    engine::Asset<engine::Sprite> Value20;

    ENGINE_FIELDS_AFTER(UnityView, CanvasGroup, AnimationNode, ShineFx, Button, Icon, Progress, Value5,
                        Value10, Value20)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnPosition3(GameEntity entity, ecs::In<engine::Vec3> value) override;
    void OnIdleGoldRushBubbleValue(GameEntity entity, int value) override;
    void OnIdleGoldRushBubbleDestroy(GameEntity entity) override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// Where the bubble is drawn: on the line from the camera to its place, nearer the camera and smaller by
    /// as much, so that it looks the same but stands in front of every roof that it overlaps.
    void Place();
    void OnDestroy() override;
    void Collect(UiButtonBase& button);
    void StopTweens();

    float _timer = 0;
    engine::Vec3 _place{0};
    engine::Vec3 _designedScale{1};
    engine::Tween _spawnSequence;
    engine::Tween _collectSequence;
    engine::Tween _destroySequence;
};

} // namespace Tolvane
