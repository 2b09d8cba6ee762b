// The popup that says that no video can be played.
#include "engine/scene/ComponentRegistry.h"
#include "ui/modals/ModalUiPopup.h"

namespace Tolvane {

class NoAdsAvailablePopupView : public ModalUiPopup, public IModalDelegate {
public:
    void AddListeners() override { OkButton->AddClickListener({this, &UnityView::DestroyLinkedEntity}); }
    void RemoveListeners() override { OkButton->RemoveAllClickListeners(); }

    engine::Ref<UiButton> OkButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, OkButton)
};

ENGINE_COMPONENT(NoAdsAvailablePopupView);

} // namespace Tolvane
