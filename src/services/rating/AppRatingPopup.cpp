// Invites the player to rate the game.
#include "engine/scene/ComponentRegistry.h"
#include "services/rating/AppRating.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

// Later closes the popup and leaves isAppRated alone. Decline sets that flag before closing, so a
// refusal is recorded just like a rating.
class AppRatingPopup final : public ModalUiPopup, public IModalDelegate {
public:
    void AddListeners() override {
        RateButton->AddClickListener({this, &AppRatingPopup::Rate});
        LaterButton->AddClickListener({this, &AppRatingPopup::DestroyLinkedEntity});
        DeclineButton->AddClickListener({this, &AppRatingPopup::Decline});
    }

    void RemoveListeners() override {
        RateButton->RemoveAllClickListeners();
        LaterButton->RemoveAllClickListeners();
        DeclineButton->RemoveAllClickListeners();
    }

    engine::Ref<UiButton> RateButton;
    engine::Ref<UiButton> LaterButton;
    engine::Ref<UiButton> DeclineButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, RateButton, LaterButton, DeclineButton)

private:
    void Rate() {
        // The popup stays open while the rating runs. It is destroyed only through the completion
        // callback, so a path through RateOrganically that does not call it would leave the popup
        // standing.
        AppRating::RateOrganically("rate_popup", true, {this, &AppRatingPopup::DestroyLinkedEntity});
    }

    void Decline() {
        _contexts.app.isAppRated(true);
        DestroyLinkedEntity();
    }
};

ENGINE_COMPONENT(AppRatingPopup);

} // namespace Tolvane
