// Asking the operating system for leave to track, after the app's own explanation.
#include "consent/ConsentAlert.h"

#include "analytics/TrackingService.h"
#include "analytics/TrackingSystems.h"
#include "app/Version.h"
#include "consent/ConsentView.h"
#include "consent/PrivacyService.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/config/AppConfig.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using Status = TrackingAuthorizationStatus;
using Result = ConsentAlertPrePopupResult;

// Serves a ShowConsentAlert request in one or two steps: the app's own popup if the config asks
// for it, then the system's dialog. Either way a status goes to the request's OnComplete, so the
// caller need not know which steps were shown.
class ShowConsentAlertSystem : public ReactiveSystem<AppEntity> {
public:
    explicit ShowConsentAlertSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::ShowConsentAlert().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasShowConsentAlert(); }

    void Execute(const Entities&) override {
        // Copied before the component is removed, since the trigger and the callback are needed
        // afterwards. The removal lets the next request count as added again.
        const ShowConsentAlertComponent request = _contexts.app.showConsentAlert();
        _contexts.app.RemoveShowConsentAlert();
        if (_contexts.config.app().ConsentAlertShowPreConsent()) {
            ShowPrePopup(request.Trigger, request.OnComplete);
        } else {
            ShowNativePopup(request.Trigger, request.OnComplete);
        }
    }

    void ShowPrePopup(const std::string& trigger, const engine::Callback<Status>& onComplete) {
        TrackingService::Instance().TrackPreConsentAlertShow(trigger);
        // The player answers long after Execute has returned, so the trigger and the callback are
        // captured by value; references to the parameters would dangle by then.
        const auto onResult = [this, trigger, onComplete](Result result) {
            if (result == Result::Allow) {
                ShowNativePopup(trigger, onComplete);
            } else {
                // Deny and Later both end here: the system's dialog is not shown, and the caller
                // gets the status as it stands. The status in the App context is left alone.
                onComplete(PrivacyService::Instance().GetTrackingAuthorizationStatus());
            }
        };
        // The number picks the popup's asset: type 1 opens "ConsentAlertPrePopup1". A type set in
        // the config therefore needs an asset of that name.
        const int type = _contexts.config.app().ConsentAlertPopupType();
        ViewGameContextExtension::CreateAppPopup(_contexts.game, fmt::format("ConsentAlertPrePopup{}", type))
            .AddConsentAlertPrePopup(trigger, {this, onResult});
    }

    void ShowNativePopup(const std::string& trigger, const engine::Callback<Status>& onComplete) {
        TrackingService::Instance().TrackConsentAlertShow(trigger);
        const auto onStatus = [this, trigger, onComplete](Status status) {
            // Restricted is reported as a cancel, just like Denied. A status other than these
            // three is not reported, but is still stored and passed on below.
            if (status == Status::Restricted || status == Status::Denied) {
                TrackingService::Instance().TrackConsentAlertCancel(trigger);
            } else if (status == Status::Authorized) {
                TrackingService::Instance().TrackConsentAlertOk(trigger);
            }
            // Stored before the callback runs, so that whoever is called back already finds the
            // new status in the App context.
            _contexts.app.ReplaceTrackingAuthorizationStatus(status);
            onComplete(status);
        };
        PrivacyService::Instance().RequestTrackingAuthorization({this, onStatus});
    }
};

/// The occasion after a level, at which this platform has nothing to ask.
class ShowConsentAlertAfterLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ShowConsentAlertAfterLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CompletedLevels().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasCompletedLevels(); }
    void Execute(const Entities&) override {}
};

} // namespace

// The app's own explanation, shown before the system's dialog. Each button pairs a tracking event
// with a Result, and Answer sends both off the same way.
class ConsentAlertPrePopupView final : public ConsentView<ModalUiScreen> {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ConsentView::Link(contexts, entity);
        GameName->SetText(Texts().ConsentAlertPopup1Header(ProductName));
    }

    void AddListeners() override {
        OnClick(AllowButton, [this] { Answer(&TrackingService::TrackPreConsentAlertOk, Result::Allow); });
        OnClick(DenyButton, [this] { Answer(&TrackingService::TrackPreConsentAlertCancel, Result::Deny); });
        OnClick(LaterButton, [this] { Answer(&TrackingService::TrackPreConsentAlertLater, Result::Later); });
    }

    engine::Ref<UiButton> AllowButton;
    engine::Ref<UiButton> DenyButton;
    engine::Ref<UiButton> LaterButton;
    engine::Ref<UiLabel> GameName;

    ENGINE_FIELDS_AFTER(ModalUiScreen, AllowButton, DenyButton, LaterButton, GameName)

private:
    void Answer(void (TrackingService::*track)(const std::string&), Result result) {
        // ShowPrePopup adds this component after it has created the popup, so it is read at the
        // tap and not in Link. It is copied because Close destroys the entity that holds it.
        const ConsentAlertPrePopupComponent request = _linkedEntity.consentAlertPrePopup();
        (TrackingService::Instance().*track)(request.Trigger);
        // Closed before the callback: Close also drops the listeners, so a second tap cannot
        // answer again, and after Allow the popup is already on its way out when the system's
        // dialog is requested.
        Close();
        request.OnComplete(result);
    }
};

ENGINE_COMPONENT(ConsentAlertPrePopupView);

ConsentAlertFeature::ConsentAlertFeature(Contexts& contexts) {
    Add<TrackConsentAlertConfigSystem>(contexts);
    Add<ShowConsentAlertAfterLevelSystem>(contexts);
    Add<ShowConsentAlertSystem>(contexts);
}

engine::Task<bool> ShowConsentAlertOnAppStartLoader::Start(Contexts& /*contexts*/,
                                                           bool /*consentAlertShowOnAppStart*/) {
    // Nothing is awaited and neither argument is read, so the result is true without any answer
    // from the player.
    engine::Logger("ShowConsentAlertOnAppStartLoader").Debug("Skip Consent Alert");
    co_return true;
}

} // namespace Tolvane
