// Links in a label's text.
#include "ui/widgets/UiLabelLink.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Platform.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

ENGINE_COMPONENT(OnPointerClickHandler);
ENGINE_COMPONENT(UiLabelLink);

void UiLabelLink::Awake() {
    // Taps arrive only through the handler's signal, so the handler must be set before Awake.
    OnPointerClickHandler->OnPointerClicked.Add({this, &UiLabelLink::OnLinkClick});
}

void UiLabelLink::OnLinkClick() {
    // A tap beside the links gives null, and nothing opens.
    if (const engine::TextLink* const link = UiLabel->Label->LinkAt(engine::Input::PointerPosition())) {
        platform::Platform::OpenUrl(UseTextAsLink ? link->Text : link->Id);
    }
}

} // namespace Tolvane
