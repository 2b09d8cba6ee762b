/*
 * Brings the app up in one long coroutine, in an order set by what each stage needs. The root
 * feature is created first, then the locale is loaded, then the systems are initialised, because
 * the consent steps need both. Once the consent popups are answered, Firebase and the ad services
 * load side by side, and the services that were waiting for both the consent and these results
 * start last. AppController hears of the first two milestones through signals, while the final one
 * is a flag in the app context that the session systems react to.
 */
#include "roots/boot/LoadingSequence.h"

#include "ads/AdService.h"
#include "analytics/firebase/FirebaseLoaders.h"
#include "analytics/firebase/RemoteConfig.h"
#include "app/scenes/SceneFeature.h"
#include "app/startup/AwaitSdk.h"
#include "consent/ConsentAlert.h"
#include "consent/GdprFeature.h"
#include "consent/LocaleService.h"
#include "consent/ShowGdprPopupLoader.h"
#include "engine/scene/Time.h"
#include "model/config/AppConfig.h"
#include "model/records/ConfigLoaders.h"
#include "roots/boot/AppSystems.h"
#include "roots/boot/SdkLoaders.h"
#include "services/update/ShowForceUpdatePopupLoader.h"

namespace Tolvane {

using engine::Task;

Task<> LoadingSequence::Start() {
    engine::Time::UnpacedWhile(_unpacedFrames);
    // The first frame only shows the loading screen.
    co_await engine::NextFrame();
    co_await _loadingProgress.NextStepCoroutine();

    CreateAppSystems();
    LocaleService::SetInstance(std::make_unique<LocaleService>());
    // Awaited before anything asks for the region: InitAdjust and InitGdpr below both work from
    // this instance.
    co_await LocaleService::Instance().Load();
    co_await _loadingProgress.NextStepCoroutine();

    _loadingProgress.DestroyTempLoader();
    InitAppSystems();
    co_await _loadingProgress.NextStepCoroutine();

    InitAdjust(LocaleService::Instance());
    InitGdpr(LocaleService::Instance());
    co_await _loadingProgress.NextStepCoroutine();

    // Must end before the SDKs are started, since they are given the consent values as they stand
    // at that moment.
    co_await ShowGdprPopup();
    co_await ShowConsentAlertOnAppStart();

    // These two run side by side.
    const Task<bool> remoteConfig =
        LoadRemoteConfigAndShowUpdatePopup(_contexts.config.app().UseRemoteConfig());
    const Task<> ads = LoadFbAndAds();
    // Both tasks are already under way, so the order of these two waits costs no time.
    const bool isFirebaseInitialized = co_await remoteConfig;
    co_await ads;
    co_await _loadingProgress.NextStepCoroutine();

    PreloadScenesFromBuildSettingsLoader::Initialize(_contexts);
    StartAdjust();
    InitUnityLoader::Initialize(_contexts.app.gdprAnalytics().Value);
    InitializeFirebaseModulesLoder::Initialize(_contexts.app.gdprAnalytics().Value, isFirebaseInitialized);
    // The bar has had nine steps by now: four before the popups, two from Firebase, two from
    // Facebook and the ads, and one after them. This is the tenth. A step added to or removed from
    // any of these must be matched in LoadingProgress::TotalSteps.
    _loadingProgress.LastStep();
    // Set last, because StartInitialSessionSystem answers it by tracking the first session, which
    // should find the analytics services started.
    _contexts.app.areAllServicesInitialized(true);
}

void LoadingSequence::CreateAppSystems() {
    // The calling thread is recorded as the main thread, so this has to run on it.
    _appSystems = std::make_shared<AppSystems>(_contexts, std::this_thread::get_id());
    _contexts.app.SetAppSystems(_appSystems);
    OnAppSystemsCreated(_appSystems);
}

void LoadingSequence::InitAppSystems() {
    InitAppConfigLoader::Initialize(_contexts.config);
    InitServiceConfigLoader::Initialize(_contexts);
    _appSystems->Initialize();
    // Raised only after Initialize, since AppController executes the systems from its next Update
    // on. It already holds the pointer from OnAppSystemsCreated.
    OnAppSystemsInitialized();
}

void LoadingSequence::InitAdjust(const LocaleService& localeService) {
    AdjustLoader::Initialize(_contexts.app, localeService);
}

void LoadingSequence::InitGdpr(const LocaleService& localeService) {
    AppContext& app = _contexts.app;
    // Runs before isUserAffectedByGdpr is read for the three loaders below.
    GdprLoader::Initialize(app, localeService);
    GdprAgeUserLoader::Initialize(app, app.isUserAffectedByGdpr());
    GdprAnalyticsUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
    GdprAdvertisingUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
}

void LoadingSequence::StartAdjust() {
    AdjustLoader::Start(_contexts.config.service(), _contexts.app.gdprAnalytics().Value,
                        _contexts.app.gdprAdvertising().Value);
}

Task<> LoadingSequence::ShowGdprPopup() {
    const AppContext& app = _contexts.app;
    return StepAsideFor(
        ShowGdprPopupLoader::Start(_contexts.game, app.isUserAffectedByGdpr(), app.gdprAge().Value));
}

Task<> LoadingSequence::ShowConsentAlertOnAppStart() {
    return StepAsideFor(ShowConsentAlertOnAppStartLoader::Start(
        _contexts, _contexts.config.app().ConsentAlertShowOnAppStart()));
}

Task<bool> LoadingSequence::LoadRemoteConfigAndShowUpdatePopup(bool useRemoteConfig) {
    const bool isFirebaseInitialized = co_await LoadFirebaseRemoteConfig(useRemoteConfig);
    // Follows the fetch, so that any new configuration is in place when the need for an update is
    // judged.
    co_await ShowForceUpdatePopup();
    co_return isFirebaseInitialized;
}

Task<> LoadingSequence::ShowForceUpdatePopup() {
    return StepAsideFor(ShowForceUpdatePopupLoader::Start(_contexts));
}

Task<bool> LoadingSequence::LoadFirebaseRemoteConfig(bool useRemoteConfig) {
    const bool isFirebaseInitialized = co_await AwaitSdk(InitializeFirebaseLoader::Start(), "Firebase");
    _loadingProgress.NextStep();

    // The first snapshot holds the last run's values, against which the fetched ones are compared.
    FirebaseRemoteConfigService service(_contexts);
    service.UpdateRemoteConfig();
    const bool isFetched = co_await InitializeFirebaseRemoteConfigLoader::LoadRemoteConfig(
        _contexts.config, isFirebaseInitialized, useRemoteConfig);
    // Without a fetch the first snapshot stands and no test tracking is updated. After one, the
    // tracking is updated before the second snapshot replaces the values it compares with.
    if (isFetched) {
        service.UpdateAbTestTracking();
        service.UpdateRemoteConfig();
    }
    _loadingProgress.NextStep();

    InitializeFirebaseInstallationsLoader::Initialize(isFirebaseInitialized);
    co_return isFirebaseInitialized;
}

Task<> LoadingSequence::LoadFbAndAds() {
    const Task<> facebook =
        InitFacebookLoader::Start(_contexts.app.gdprAnalytics().Value, _contexts.app.gdprAdvertising().Value);
    // Facebook's own task may never end, so it is not awaited directly. The ad network's turn
    // comes only after this wait.
    co_await AwaitSdk(facebook, "Facebook");
    _loadingProgress.NextStep();
    const Task<> ads = AdService::Instance().SetConsent(_contexts.app.gdprAdvertising().Value);
    co_await AwaitSdk(ads, "The ad network");
    _loadingProgress.NextStep();
}

// A popup that has nothing to show is expected to be complete already; then the splash screen
// stays and the frames remain unpaced. Otherwise renewing the token ends the unpaced frames for
// good, not just while this popup is open.
Task<> LoadingSequence::StepAsideFor(Task<bool> popup) {
    if (!popup.IsCompleted()) {
        _unpacedFrames.Renew();
    }
    _contexts.app.isSplashScreenHidden(!popup.IsCompleted());
    co_await popup;
    _contexts.app.isSplashScreenHidden(false);
}

} // namespace Tolvane
