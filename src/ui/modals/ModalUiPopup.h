// Popups, which fade and grow into view.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/modals/AnimatedModalView.h"
#include "ui/modals/UiModal.h"

namespace Tolvane {

/// Fades and scales a popup, and gives its panel the theme's look.
class UiPopup : public UiModal {
public:
    void UpdateState() override;
    /// Takes the back key while the popup cannot be closed by it.
    void BlockGoBack() {}

    engine::Ref<UiImage> Popup;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    /// Cleared, showing and hiding take no time; suspending and resuming still do.
    bool Animate = true;

    ENGINE_FIELDS_AFTER(UiModal, Popup, CanvasGroup, Animate)

private:
    void Awake() override;
    engine::Tween MoveTo(ModalState state) override;
    engine::Callback<> InsteadOfGoBack() override { return {this, &UiPopup::BlockGoBack}; }
};

/// The base of every popup's view.
class ModalUiPopup : public AnimatedModalView {
public:
    UiPopup& GetUiPopup() const { return gameObject().RequireComponent<UiPopup>(); }
};

} // namespace Tolvane
