#include "app/boot/LoadingSequence.h"

#include "app/boot/AppSystems.h"
#include "app/boot/AwaitSdk.h"
#include "app/scenes/SceneFeature.h"
#include "model/records/ConfigLoaders.h"

namespace Tolvane {

using engine::Task;

Task<> LoadingSequence::Start() {
    // The first frame only shows the loading screen.
    co_await engine::NextFrame();
    co_await _loadingProgress.NextStepCoroutine();

    CreateAppSystems();
    co_await _loadingProgress.NextStepCoroutine();

    _loadingProgress.DestroyTempLoader();
    InitAppSystems();
    co_await _loadingProgress.NextStepCoroutine();

    co_await _loadingProgress.NextStepCoroutine();

    // These two run side by side.
    const Task<> remoteConfig = LoadRemoteConfigAndShowUpdatePopup();
    const Task<> ads = LoadFbAndAds();
    co_await remoteConfig;
    co_await ads;
    co_await _loadingProgress.NextStepCoroutine();

    PreloadScenesFromBuildSettingsLoader::Initialize(_contexts);
    _loadingProgress.LastStep();
    _contexts.app.areAllServicesInitialized(true);
}

void LoadingSequence::CreateAppSystems() {
    _appSystems = std::make_shared<AppSystems>(_contexts, std::this_thread::get_id());
    _contexts.app.SetAppSystems(_appSystems);
    OnAppSystemsCreated(_appSystems);
}

void LoadingSequence::InitAppSystems() {
    InitAppConfigLoader::Initialize(_contexts.config);
    InitServiceConfigLoader::Initialize(_contexts);
    _appSystems->Initialize();
    OnAppSystemsInitialized();
}

Task<> LoadingSequence::LoadRemoteConfigAndShowUpdatePopup() {
    co_await LoadFirebaseRemoteConfig();
}

Task<> LoadingSequence::LoadFirebaseRemoteConfig() {
    _loadingProgress.NextStep();
    _loadingProgress.NextStep();
    co_return;
}

Task<> LoadingSequence::LoadFbAndAds() {
    _loadingProgress.NextStep();
    _loadingProgress.NextStep();
    co_return;
}

Task<> LoadingSequence::StepAsideFor(Task<> popup) {
    _contexts.app.isSplashScreenHidden(!popup.IsCompleted());
    co_await popup;
    _contexts.app.isSplashScreenHidden(false);
}

} // namespace Tolvane
