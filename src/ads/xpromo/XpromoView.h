// The card that advertises other apps.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/VideoPlayer.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "model/values/XpromoEntry.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// Plays the video of one promoted app after another; a tap opens that app's store page. It switches itself
/// off when it is created, and shows once its layout switches it on, but not in the first session.
class XpromoView : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    engine::Ref<engine::VideoPlayer> VideoPlayer;
    engine::Ref<BaseLabel> Title;
    /// Where the card flies in from, measured from its place, and how it is turned there.
    engine::Vec3 ShowAnimationPositionOffset{600, -400, 0};
    engine::Vec3 ShowAnimationRotationOffset{0, 0, -180};
    float ShowDelay = 0;

    ENGINE_FIELDS_AFTER(Component, VideoPlayer, Title, ShowAnimationPositionOffset,
                        ShowAnimationRotationOffset, ShowDelay)

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void ShowEntry(std::size_t index);
    void ShowNextEntry() { ShowEntry((_currentEntry + 1) % _xpromoEntries.size()); }
    void PlayShowAnimation();

    engine::Vec2 _initialPosition{0};
    engine::Quat _initialRotation{};
    engine::Vec3 _initialScale{1};
    std::vector<XpromoEntry> _xpromoEntries;
    std::size_t _currentEntry = 0;
    engine::Tween _showTween;
    engine::Ref<engine::LayoutElement> _layoutElement;
};

} // namespace Tolvane
