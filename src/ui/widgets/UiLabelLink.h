// Links in a label's text.
#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Tolvane {

class UiLabel;

/// Turns a tap on its object into a plain callback.
class OnPointerClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override { OnPointerClicked(); }

    engine::Signal<> OnPointerClicked;
};

/// Opens the link that the player taps in a label.
class UiLabelLink : public engine::Component {
public:
    void OnLinkClick();

    engine::Ref<Tolvane::OnPointerClickHandler> OnPointerClickHandler;
    engine::Ref<Tolvane::UiLabel> UiLabel;
    /// The address is the link's visible text instead of the value in its tag.
    bool UseTextAsLink = false;

    ENGINE_FIELDS_AFTER(Component, OnPointerClickHandler, UiLabel, UseTextAsLink)

private:
    void Awake() override;
};

} // namespace Tolvane
