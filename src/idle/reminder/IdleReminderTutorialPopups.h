// The reminder's three steps: each darkens the screen but for one control, points at it, and does its part.
#pragma once

#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiPopup.h"

#include <functional>
#include <utility>

namespace Tolvane {

class InfoPopupView;

/// What the three steps share. The popup moves `PopupRect`, with the hole of its mask, the button and the
/// bubble, over its anchor; where the anchor is missing it stays as the template placed it, and the step
/// still works through its button. The close button stays inactive.
class IdleReminderTutorialPopup : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Show(Completion onComplete) override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<UiButtonBase> Button;
    engine::Ref<UiImage> InteractableImage;
    engine::Ref<UiImage> CutoutMaskUI;
    engine::Ref<Tolvane::InfoPopupView> InfoPopupView;
    engine::Ref<UiLabel> DescLabel;
    engine::Ref<engine::RectTransform> PopupRect;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Button, InteractableImage, CutoutMaskUI, InfoPopupView, DescLabel,
                        PopupRect)

protected:
    struct Timing {
        float FadeStart;
        float InfoStart;
    };

    virtual Timing StepTiming() const { return {0, 1}; }
    /// The bubble's text key, with the areas paying stars or coins.
    virtual const char* DescriptionKey(bool isChestMode) const = 0;
    /// Places `PopupRect` over the anchor, from the first frame on.
    virtual engine::Task<> PlaceOverAnchor() = 0;
    virtual void OnStepShown() {}

    /// Waits a frame, then keeps `PopupRect` where it is in its own hierarchy but centred over the anchor.
    engine::Task<> AttachTo(std::function<engine::Ref<engine::Transform>()> anchorOf);
    void CenterOver(engine::Vec2 screenPoint);
    /// True once, for the tap that does the step: a second tap in the frame in which it goes does nothing.
    bool TakeStep() { return std::exchange(_isVisible, false); }

private:
    void Awake() override;
    void Start() override;

    bool _isVisible = false;
    engine::Vec2 _bubbleRest{0};
    engine::Tween _fadeSequence;
    engine::Tween _infoSequence;
};

/// Step 1, over the world's open button: opens the world, and lets the pins go.
class IdleReminderTutorial1Popup final : public IdleReminderTutorialPopup {
public:
    void AddListeners() override;
    void OnDestroyed(GameEntity entity) override;

private:
    const char* DescriptionKey(bool isChestMode) const override;
    engine::Task<> PlaceOverAnchor() override;
    void OpenIdleWorld(UiButtonBase&);
};

/// Step 2, over the first area of the first island: opens its build panel. It lies on the level's canvas,
/// which takes taps in the world too, so it goes with the world; the area opens it again on the next visit.
class IdleReminderTutorial2Popup final : public IdleReminderTutorialPopup,
                                         public IAnyIdleWorldRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void AddListeners() override;
    void OnAnyIdleWorldRemoved(GameEntity) override { DestroyLinkedEntity(); }

private:
    const char* DescriptionKey(bool isChestMode) const override;
    engine::Task<> PlaceOverAnchor() override;
    void OpenUpgradeMenu(UiButtonBase&);
};

/// Step 3, over the first building's buy button, once the panel is in: buys it, and ends the reminder.
class IdleReminderTutorial3Popup final : public IdleReminderTutorialPopup {
public:
    /// The coins that the step makes sure of, when buildings are paid in coins.
    static constexpr int LeastCoins = 100;
    static constexpr float PanelSeconds = 0.9F;

    void AddListeners() override;

private:
    Timing StepTiming() const override { return {1, 2}; }
    const char* DescriptionKey(bool isChestMode) const override;
    engine::Task<> PlaceOverAnchor() override;
    void OnStepShown() override;
    void UpgradeIdleBuilding(UiButtonBase&);
};

} // namespace Tolvane
