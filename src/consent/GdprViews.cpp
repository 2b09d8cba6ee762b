// The views in which the player gives or withdraws consent, and those that explain it.
#include "analytics/TrackingService.h"
#include "app/Version.h"
#include "consent/ConsentView.h"
#include "consent/ShowGdprPopupLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/UiSwitch.h"

namespace Tolvane {

using engine::Ref;
using namespace ViewGameContextExtension;

namespace {

// A switch knows only on and off, so storing it turns NotAffected into OptIn or OptOut.
GdprStatus StatusOf(const UiSwitch& choice) {
    return choice.IsToggled() ? GdprStatus::OptIn : GdprStatus::OptOut;
}

/// A view on the way to an answer. At the first start the loading sequence waits for that answer, and
/// each step hands the wait on to the next.
template <class Base>
class GdprStep : public ConsentView<Base> {
public:
    // An entity with an AsyncCanvasView belongs to start-up, and its completion source is kept for
    // the later steps. Without one, `_tcs` stays empty and the view behaves as an ordinary popup.
    void Link(Contexts& contexts, GameEntity entity) override {
        Base::Link(contexts, entity);
        if (entity.hasAsyncCanvasView()) {
            _tcs = entity.asyncCanvasView().tsc;
            // Closed without an answer, it would leave start-up waiting for ever.
            this->gameObject().template RequireComponent<UiModal>().BackButton->gameObject().SetActive(false);
        }
    }

protected:
    // Replaces this view with the next step. The completion source is passed on without being
    // completed, so start-up keeps waiting; a step that simply closed would break the chain.
    void GoOnTo(const std::string& assetName) {
        this->Close();
        if (_tcs) {
            CreateAsyncAppPopup(this->_contexts.game, assetName, false, *_tcs);
        } else {
            CreateAppPopup(this->_contexts.game, assetName);
        }
    }

    // Ends the chain. The result true means that the player has answered, not that they agreed: it
    // is also set after an opt-out.
    void Complete() {
        this->Close();
        if (_tcs) {
            _tcs->TrySetResult(true);
        }
    }

    // For changes that the rest of the app should hear about. The consents have to be in the App
    // context before this: Save stores them itself, and the confirmation screen is opened by a
    // Save that has done so.
    void CompleteAndAnnounce() {
        Complete();
        this->_contexts.app.CreateEntity().isGdprConsentUpdated(true);
    }

private:
    std::optional<engine::TaskCompletionSource<bool>> _tcs;
};

/// A popup with a row for advertising and one for analytics.
class GdprChoicePopup : public GdprStep<ModalUiPopup> {
public:
    void AddListeners() override {
        AddRow(AdvertisingButton, AdvertisingSwitch);
        AddRow(AnalyticsButton, AnalyticsSwitch);
        OpenOnClick(AdvertisingDetailsButton, "GdprAdvertisingPartnersPopup");
        OpenOnClick(AnalyticsDetailsButton, "GdprAnalyticsPartnersPopup");
    }

    Ref<UiButton> AdvertisingButton;
    Ref<UiSwitch> AdvertisingSwitch;
    Ref<UiButtonBase> AdvertisingDetailsButton;
    Ref<UiButton> AnalyticsButton;
    Ref<UiSwitch> AnalyticsSwitch;
    Ref<UiButtonBase> AnalyticsDetailsButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, AdvertisingButton, AdvertisingSwitch, AdvertisingDetailsButton,
                        AnalyticsButton, AnalyticsSwitch, AnalyticsDetailsButton)

protected:
    void AddRow(const Ref<UiButton>& row, const Ref<UiSwitch>& choice) {
        // A tap anywhere on the row flips its switch. The lambda keeps its own Ref to the switch,
        // as the parameter is gone by the time of the tap.
        OnClick(row, [choice] { choice->SetIsToggled(!choice->IsToggled(), true); });
    }

    void OpenOnClick(const Ref<UiButtonBase>& button, const char* assetName) {
        OnClick(button, [this, assetName] { CreateAppPopup(_contexts.game, assetName); });
    }

    // Sets both switches from the stored consents. The test is passed in because the popups differ
    // over NotAffected: IsOptIn shows it as off, while under the CCPA it has to show as on.
    void ShowChoices(bool (*isOn)(GdprStatus)) {
        AdvertisingSwitch->SetIsToggled(isOn(_contexts.app.gdprAdvertising().Value), false);
        AnalyticsSwitch->SetIsToggled(isOn(_contexts.app.gdprAnalytics().Value), false);
    }

    // Writes to the App context; the systems in GdprFeature store the change on the device. Age is
    // not included, since only GdprPopup has a switch for it.
    void StoreChoices() {
        _contexts.app.ReplaceGdprAdvertising(StatusOf(*AdvertisingSwitch));
        _contexts.app.ReplaceGdprAnalytics(StatusOf(*AnalyticsSwitch));
    }

    bool AllowsBoth() const { return AdvertisingSwitch->IsToggled() && AnalyticsSwitch->IsToggled(); }
};

/// Fills in the long texts of the privacy policy once the popup has come to rest.
template <class Base>
class WithPrivacyPolicy : public Base {
public:
    // An override has to call this one, or both policy labels are left without their text.
    void AddListeners() override {
        Base::AddListeners();
        AppPrivacyPolicyPart1->SetLocalizeTextKey(Localization::KeyGdprAppPrivacyPolicyTextPart1);
        AppPrivacyPolicyPart2->SetLocalizeTextKey(Localization::KeyGdprAppPrivacyPolicyTextPart2);
    }

    Ref<UiLabel> AppPrivacyPolicyPart1;
    Ref<UiLabel> AppPrivacyPolicyPart2;

    ENGINE_FIELDS_AFTER(Base, AppPrivacyPolicyPart1, AppPrivacyPolicyPart2)
};

// NotAffected counts as no here, unlike in IsAllowed.
bool IsOptIn(GdprStatus status) {
    return status == GdprStatus::OptIn;
}

// The first question, with age as a third row. Start is enabled only while the age switch is on;
// advertising and analytics may be off, but then the way leads through GdprOptOutPopup.
class GdprPopup final : public GdprChoicePopup {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        GdprChoicePopup::Link(contexts, entity);
        Title->SetText(Texts().GdprTitle(ProductName));
        ShowChoices(IsOptIn);
        // The switch is set before its listener is added, so the button's first state comes from
        // the direct call to CheckButtons below. Without that call, it would wait for the first
        // toggle.
        AgeSwitch->SetIsToggled(IsOptIn(contexts.app.gdprAge().Value), false);
        AgeSwitch->AddToggleListener({this, &GdprPopup::CheckButtons});
        CheckButtons();
    }

    void AddListeners() override {
        GdprChoicePopup::AddListeners();
        AddRow(AgeButton, AgeSwitch);
        OpenOnClick(AgeDetailsButton, "GdprPrivacyPolicyPopup");
        OpenOnClick(DetailsButton, "GdprDetailsPopup");
        OnClick(StartButton, [this] { StartGame(); });
    }

    Ref<UiButton> AgeButton;
    Ref<UiSwitch> AgeSwitch;
    Ref<UiButtonBase> AgeDetailsButton;
    Ref<UiLabel> Title;
    Ref<UiButton> StartButton;
    Ref<UiButton> DetailsButton;

    ENGINE_FIELDS_AFTER(GdprChoicePopup, AgeButton, AgeSwitch, AgeDetailsButton, Title, StartButton,
                        DetailsButton)

private:
    void CheckButtons() { StartButton->GetUiElement().SetIsEnabled(AgeSwitch->IsToggled()); }

    // The choices are stored before the next view opens, because GdprOptOutPopup fills its
    // switches from the App context. With advertising on and analytics off, OptIn and OptOut are
    // stored, the popup opens with the same settings, and start-up goes on waiting.
    void StartGame() {
        StoreChoices();
        _contexts.app.ReplaceGdprAge(StatusOf(*AgeSwitch));
        if (AllowsBoth()) {
            Complete();
        } else {
            GoOnTo("GdprOptOutPopup");
        }
    }
};

// Lets the player reconsider the two choices, and leads to the popups for seeing or deleting their
// data. It is reached from GdprPopup when something was refused, and again by going back from the
// confirmation screen.
class GdprOptOutPopup final : public WithPrivacyPolicy<GdprChoicePopup> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        WithPrivacyPolicy::Link(contexts, entity);
        // Under the CCPA, whatever was not refused is allowed.
        ShowChoices(contexts.app.isUserAffectedByCcpa() ? IsAllowed : IsOptIn);
    }

    void AddListeners() override {
        WithPrivacyPolicy::AddListeners();
        OpenOnClick(AccessDataButton, "GdprAccessDataPopup");
        OpenOnClick(DeleteDataButton, "GdprDeleteDataPopup");
        OnClick(SaveButton, [this] { Save(); });
    }

    Ref<UiButton> AccessDataButton;
    Ref<UiButton> DeleteDataButton;
    Ref<UiButton> SaveButton;

    ENGINE_FIELDS_AFTER(WithPrivacyPolicy, AccessDataButton, DeleteDataButton, SaveButton)

private:
    void Save() {
        StoreChoices();
        // Looks at the switches as they are now. With both on there is nothing to confirm; with
        // either one off, the confirmation screen comes first and the announcement waits for it.
        if (AllowsBoth()) {
            CompleteAndAnnounce();
        } else {
            GoOnTo("GdprOptOutConfirmationScreen");
        }
    }
};

// Asks once more after a refusal. Save has stored the choices by now, so going back shows them
// again, and confirming only reports and announces them.
class GdprOptOutConfirmationScreenView final : public GdprStep<ModalUiScreen> {
public:
    void AddListeners() override {
        OnClick(GoBackButton, [this] { GoOnTo("GdprOptOutPopup"); });
        OnClick(ConfirmButton, [this] { Confirm(); });
    }

    Ref<UiButton> GoBackButton;
    Ref<UiButton> ConfirmButton;

    ENGINE_FIELDS_AFTER(ModalUiScreen, GoBackButton, ConfirmButton)

private:
    void Confirm() {
        // The event is given what is still allowed, not what was refused: with advertising on and
        // analytics off, it gets true and false.
        TrackingService::Instance().TrackGdprOptOut(IsAllowed(_contexts.app.gdprAdvertising().Value),
                                                    IsAllowed(_contexts.app.gdprAnalytics().Value));
        CompleteAndAnnounce();
    }
};

// Not a GdprStep: it opens on top of GdprPopup, which keeps the completion source, so closing it
// leaves the wait untouched.
class GdprDetailsPoppup final : public ConsentView<ModalUiPopup> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ConsentView::Link(contexts, entity);
        Title->SetText(Texts().GdprDetailsTitle(ProductName));
    }

    void AddListeners() override {
        OnClick(BackButton, [this] { Close(); });
    }

    Ref<UiLabel> Title;
    Ref<UiButton> BackButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Title, BackButton)
};

class GdprPrivacyPolicyPopup final : public WithPrivacyPolicy<ConsentView<ModalUiPopup>> {};
// The two partner popups add nothing to their base, but each needs a type of its own to be
// registered below.
class GdprAdvertisingPartnersPopup final : public ModalUiPopup {};
class GdprAnalyticsPartnersPopup final : public ModalUiPopup {};

} // namespace

ENGINE_COMPONENT(GdprPopup);
ENGINE_COMPONENT(GdprOptOutPopup);
ENGINE_COMPONENT(GdprOptOutConfirmationScreenView);
ENGINE_COMPONENT(GdprDetailsPoppup);
ENGINE_COMPONENT(GdprPrivacyPolicyPopup);
ENGINE_COMPONENT(GdprAdvertisingPartnersPopup);
ENGINE_COMPONENT(GdprAnalyticsPartnersPopup);

// Gives start-up a task to wait for. It is already complete when the player is not under the GDPR
// or has confirmed their age; otherwise the chain of steps completes it. Age alone decides, since
// GdprPopup cannot be answered without it, while the other two consents may rightly be OptOut.
engine::Task<bool> ShowGdprPopupLoader::Start(GameContext& gameContext, bool isUserAffectedByGdpr,
                                              GdprStatus gdprAge) {
    const engine::TaskCompletionSource<bool> answered;
    if (isUserAffectedByGdpr && !IsOptIn(gdprAge)) {
        // The popup gets the completion source along with its entity, and GdprStep picks it up in
        // Link. The source must refer to the same task as the one returned here, as this local
        // handle ends with the function.
        CreateAsyncAppPopup(gameContext, "GdprPopup", false, answered);
    } else {
        answered.TrySetResult(true);
    }
    return answered.GetTask();
}

} // namespace Tolvane
