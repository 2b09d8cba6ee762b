// The steps of the loading sequence that start Firebase and its modules.
#include "analytics/firebase/FirebaseLoaders.h"

#include "analytics/TrackingService.h"
#include "app/startup/AwaitSdk.h"
#include "platform/Platform.h"
#include "platform/sdk/Firebase.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tolvane {

using engine::Task;
using platform::Platform;

namespace {

// Starts Firebase, then reports the installation id and sets up analytics and crash reporting. The
// result of InitializeFirebaseLoader::Start() is meant for the other two loaders, which log an
// error and do nothing when it is false. Both send values through TrackingService, so its instance
// has to exist before they run.
constexpr engine::Logger AppLog("InitializeFirebaseLoader");
constexpr engine::Logger InstallationsLog("InitializeFirebaseInstallationsLoader");
constexpr engine::Logger ModulesLog("InitializeFirebaseModulesLoder");

} // namespace

Task<bool> InitializeFirebaseLoader::Start() {
    AppLog.Info("Initialize Firebase");
    auto& app = Platform::Sdk<platform::IFirebaseApp>();
    const platform::DependencyStatus status = co_await app.CheckAndFixDependenciesAsync();
    if (status != platform::DependencyStatus::Available) {
        AppLog.Error("Could not resolve all Firebase dependencies: {}", engine::EnumName(status));
        co_return false;
    }
    AppLog.Debug("Firebase initialized");
    // Reached only once the dependencies are available; with another status the default instance
    // is not created.
    app.CreateDefaultInstance();
    co_return true;
}

Task<> InitializeFirebaseInstallationsLoader::Initialize(bool firebaseInitialized) {
    if (!firebaseInitialized) {
        InstallationsLog.Error(
            "Could not initialize Firebase Installations due to failed Firebase initialization");
        co_return;
    }
    // Nothing waits for this task, so a failure has to be caught and logged here to be noticed.
    try {
        const std::string id = co_await Platform::Sdk<platform::IFirebaseInstallations>().GetIdAsync();
        InstallationsLog.Info("Firebase Installations id: {}", id);
        // Only the installation id is known here, so no ftoken goes with it.
        TrackFid(id, std::nullopt);
    } catch (const std::exception& failure) {
        InstallationsLog.Error("{}", failure.what());
    }
}

void InitializeFirebaseInstallationsLoader::TrackFid(const std::string& fid, const OptionalText& ftoken) {
    TrackingService::Instance().TrackFirebaseInstallationsId(fid, ftoken);
}

void InitializeFirebaseModulesLoder::Initialize(GdprStatus gdprAnalytics, bool isFirebaseInitialized) {
    ModulesLog.Info("Initialize Firebase Modules");
    if (!isFirebaseInitialized) {
        ModulesLog.Error("Could not initialize Firebase Module due to failed Firebase initialization");
        return;
    }
    const bool consent = IsAllowed(gdprAnalytics);
    // Each module has its own LogFailure, so that trouble with analytics does not keep crash
    // reporting from being set up.
    LogFailure(ModulesLog, [consent] { InitializeAnalytics(consent); });
    LogFailure(ModulesLog, [consent] { InitializeCrashlytics(consent); });
    ModulesLog.Info("Firebase Modules initialized");
}

void InitializeFirebaseModulesLoder::InitializeAnalytics(bool consent) {
    auto& analytics = Platform::Sdk<platform::IFirebaseAnalytics>();
    const platform::Device& device = Platform::ThisDevice();
    // Comes first, so that the player's choice is in force before the id and the properties are
    // handed over.
    analytics.SetAnalyticsCollectionEnabled(consent);
    analytics.SetUserId(device.UniqueIdentifier);
    TrackingService::Instance().SetFirebaseUserProperty("device_ram", std::to_string(device.MemoryMegabytes));
    TrackingService::Instance().SetFirebaseUserProperty("is_debug", "False");
}

void InitializeFirebaseModulesLoder::InitializeCrashlytics(bool consent) {
    auto& crashlytics = Platform::Sdk<platform::IFirebaseCrashlytics>();
    crashlytics.SetIsCrashlyticsCollectionEnabled(consent);
    // Without consent, Crashlytics is switched off and is not given the device's identifier
    // either.
    if (consent) {
        crashlytics.SetUserId(Platform::ThisDevice().UniqueIdentifier);
    }
}

} // namespace Tolvane
