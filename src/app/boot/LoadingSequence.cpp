/*
 * Brings the app up in a fixed order: systems, locale, configuration, consent, then the services
 * that depend on consent. Start drives the sequence and moves the loading progress on between
 * stages, while the helpers do the work of each stage. Results pass between stages through the
 * contexts and the LocaleService instance.
 */
#include "app/boot/LoadingSequence.h"

#include "ads/AdService.h"
#include "analytics/SdkLoaders.h"
#include "analytics/consent/GdprFeature.h"
#include "analytics/consent/LocaleService.h"
#include "app/boot/AppSystems.h"
#include "app/boot/AwaitSdk.h"
#include "app/scenes/SceneFeature.h"
#include "model/records/ConfigLoaders.h"
#include "services/update/ShowForceUpdatePopupLoader.h"

namespace Tolvane {

using engine::Task;

Task<> LoadingSequence::Start() {
    // The first frame only shows the loading screen.
    co_await engine::NextFrame();
    co_await _loadingProgress.NextStepCoroutine();

    CreateAppSystems();
    // The instance has to be set before the next line, since Instance() throws until then.
    LocaleService::SetInstance(std::make_unique<LocaleService>());
    co_await LocaleService::Instance().Load();
    co_await _loadingProgress.NextStepCoroutine();

    _loadingProgress.DestroyTempLoader();
    InitAppSystems();
    co_await _loadingProgress.NextStepCoroutine();

    // Both need the locale service, which has finished loading by now. Consent must be set up
    // before the ads and analytics below, which read its values.
    InitAdjust(LocaleService::Instance());
    InitGdpr(LocaleService::Instance());
    co_await _loadingProgress.NextStepCoroutine();

    // These two run side by side.
    const Task<> remoteConfig = LoadRemoteConfigAndShowUpdatePopup();
    // Both tasks are created before either is awaited. Awaiting the first one straight away would
    // hold back the ads until the update popup had closed.
    const Task<> ads = LoadFbAndAds();
    co_await remoteConfig;
    co_await ads;
    co_await _loadingProgress.NextStepCoroutine();

    PreloadScenesFromBuildSettingsLoader::Initialize(_contexts);
    // Reads the consent values at the moment of this call, not those from when consent was set up.
    StartAdjust();
    InitUnityLoader::Initialize(_contexts.app.gdprAnalytics().Value);
    _loadingProgress.LastStep();
    // Raised last, after every await and initialiser above, so whoever watches this flag finds the
    // whole sequence done.
    _contexts.app.areAllServicesInitialized(true);
}

void LoadingSequence::CreateAppSystems() {
    // Records the id of the thread that runs this, so the call has to come from the thread on
    // which the systems are to work.
    _appSystems = std::make_shared<AppSystems>(_contexts, std::this_thread::get_id());
    _contexts.app.SetAppSystems(_appSystems);
    OnAppSystemsCreated(_appSystems);
}

void LoadingSequence::InitAppSystems() {
    // The configuration loaders run before the systems' own Initialize, so that the systems start
    // with the configuration in place.
    InitAppConfigLoader::Initialize(_contexts.config);
    InitServiceConfigLoader::Initialize(_contexts);
    _appSystems->Initialize();
    OnAppSystemsInitialized();
}

void LoadingSequence::InitAdjust(const LocaleService& localeService) {
    AdjustLoader::Initialize(_contexts.app, localeService);
}

void LoadingSequence::InitGdpr(const LocaleService& localeService) {
    AppContext& app = _contexts.app;
    GdprLoader::Initialize(app, localeService);
    GdprAgeUserLoader::Initialize(app, app.isUserAffectedByGdpr());
    GdprAnalyticsUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
    GdprAdvertisingUserDataLoader::Initialize(app, app.isUserAffectedByGdpr());
}

void LoadingSequence::StartAdjust() {
    AdjustLoader::Start(_contexts.config.service(), _contexts.app.gdprAnalytics().Value,
                        _contexts.app.gdprAdvertising().Value);
}

Task<> LoadingSequence::LoadRemoteConfigAndShowUpdatePopup() {
    co_await LoadFirebaseRemoteConfig();
    co_await ShowForceUpdatePopup();
}

Task<> LoadingSequence::ShowForceUpdatePopup() {
    return StepAsideFor(ShowForceUpdatePopupLoader::Start(_contexts));
}

Task<> LoadingSequence::LoadFirebaseRemoteConfig() {
    _loadingProgress.NextStep();
    _loadingProgress.NextStep();
    co_return;
}

Task<> LoadingSequence::LoadFbAndAds() {
    const Task<> facebook =
        InitFacebookLoader::Start(_contexts.app.gdprAnalytics().Value, _contexts.app.gdprAdvertising().Value);
    // Facebook is awaited before the ad network gets its consent, so these two run one after the
    // other, each followed by its own progress step.
    co_await AwaitSdk(facebook, "Facebook");
    _loadingProgress.NextStep();
    const Task<> ads = AdService::Instance().SetConsent(_contexts.app.gdprAdvertising().Value);
    co_await AwaitSdk(ads, "The ad network");
    _loadingProgress.NextStep();
}

Task<> LoadingSequence::StepAsideFor(Task<bool> popup) {
    // The splash screen is hidden only if the popup is still open. A popup that has already
    // completed, for instance because there was nothing to show, leaves the screen visible without
    // a flicker.
    _contexts.app.isSplashScreenHidden(!popup.IsCompleted());
    co_await popup;
    _contexts.app.isSplashScreenHidden(false);
}

} // namespace Tolvane
