// The reminder's speech bubble, with a finger that taps where the player should.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/Images.h"

#include <functional>

namespace engine {
class Sprite;
}

namespace Tolvane {

class InfoPopupView : public engine::Component {
public:
    /// Pops the bubble in, starts the finger, and after `duration` fades both out and calls `onComplete`. A
    /// duration too long to end, such as the largest float, leaves the bubble until its object goes.
    void ShowAndAutoHideAfter(float duration, std::function<void(InfoPopupView&)> onComplete);

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::CanvasGroup> BubbleCanvasGroup;
    engine::Ref<UiImage> FingerImage;
    engine::Asset<engine::Sprite> SpriteUp;
    engine::Asset<engine::Sprite> SpriteDown;

    ENGINE_FIELDS_AFTER(Component, CanvasGroup, BubbleCanvasGroup, FingerImage, SpriteUp, SpriteDown)

private:
    void Awake() override;
    void OnDestroy() override;
    void StartFinger();

    engine::Tween _showTween;
    engine::Tween _fingerSequence;
};

} // namespace Tolvane
