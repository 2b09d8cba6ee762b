// The way from the first frame to the moment when every service is up.
#pragma once

#include "roots/boot/LoadingProgress.h"

namespace Tolvane {

class LocaleService;

/// Only the player can hold it up for long, at a consent or update popup: waits for an SDK go through
/// AwaitSdk.
class LoadingSequence : public engine::Tracked {
public:
    explicit LoadingSequence(Contexts& contexts) : _contexts(contexts), _loadingProgress(contexts) {}

    // Each is raised once.
    engine::Signal<const std::shared_ptr<AppSystems>&> OnAppSystemsCreated;
    engine::Signal<> OnAppSystemsInitialized;

    engine::Task<> Start();
    void UpdateProgress() { _loadingProgress.UpdateProgress(); }

private:
    void CreateAppSystems();
    void InitAppSystems();
    void InitAdjust(const LocaleService& localeService);
    void InitGdpr(const LocaleService& localeService);
    void StartAdjust();
    engine::Task<> ShowGdprPopup();
    engine::Task<> ShowConsentAlertOnAppStart();
    // These two tell whether Firebase can be used.
    engine::Task<bool> LoadRemoteConfigAndShowUpdatePopup(bool useRemoteConfig);
    engine::Task<bool> LoadFirebaseRemoteConfig(bool useRemoteConfig);
    engine::Task<> ShowForceUpdatePopup();
    engine::Task<> LoadFbAndAds();

    /// Hides the splash screen for as long as a start-up popup is open.
    engine::Task<> StepAsideFor(engine::Task<bool> popup);

    Contexts& _contexts;
    std::shared_ptr<AppSystems> _appSystems;
    LoadingProgress _loadingProgress;
    /// Until a start-up popup waits for the player, no loading frame sleeps to keep the frame rate.
    engine::Tracked _unpacedFrames;
};

} // namespace Tolvane
