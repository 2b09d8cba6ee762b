// The steps of the loading sequence that start the analytics services under the player's consent.
#include "roots/boot/SdkLoaders.h"

#include "app/startup/AwaitSdk.h"
#include "consent/LocaleService.h"
#include "consent/PrivacyService.h"
#include "engine/scene/Template.h"
#include "model/Contexts.h"
#include "model/config/ServiceConfig.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/sdk/Adjust.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/sdk/Facebook.h"

namespace Tolvane {

using platform::Platform;

namespace {

constexpr engine::Logger FacebookLog("InitFacebookLoader");
constexpr engine::Logger AdjustLog("AdjustLoader");
constexpr engine::Logger EngineAnalyticsLog("InitUnityLoader");

// Adjust holds back its first session for this long, which leaves time for session parameters to
// be added.
constexpr double AdjustDelaySeconds = 10;

// Three separate answers are applied here: analytics consent governs the advertiser ID and
// automatic events, advertising consent governs data processing, and the platform's tracking
// permission governs advertiser tracking.
void ConfigureFacebook(platform::IFacebook& facebook, GdprStatus analytics, GdprStatus advertising) {
    using enum TrackingAuthorizationStatus;
    const TrackingAuthorizationStatus status = PrivacyService::Instance().GetTrackingAuthorizationStatus();
    facebook.SetAdvertiserIdCollectionEnabled(IsAllowed(analytics));
    facebook.SetAutoLogAppEventsEnabled(IsAllowed(analytics));
    // Only an explicit refusal or restriction turns this off. A player who has not been asked yet
    // counts as permitted here, whatever the two consent values say.
    facebook.SetAdvertiserTrackingEnabled(status != Restricted && status != Denied);

    std::vector<std::string> options;
    if (!IsAllowed(advertising)) {
        options.emplace_back("LDU"); // limited data use
    }
    // Called with an empty list too, which asks for no restriction. Both calls get the same list,
    // so events and ads are treated alike.
    facebook.SetDataProcessingOptions(options);
    facebook.SetAudienceNetworkDataProcessingOptions(options);
}

} // namespace

engine::Task<> InitFacebookLoader::Start(GdprStatus gdprAnalytics, GdprStatus gdprAdvertising) {
    FacebookLog.Info("Initialize Facebook");
    auto& facebook = Platform::Sdk<platform::IFacebook>();
    const engine::TaskCompletionSource<bool> initialized;
    const engine::Tracked waiting;
    // The callback carries its own copy of the completion source, and both copies complete the
    // same task. TrySetResult lets a repeated callback pass without an error.
    facebook.Init({waiting, [initialized] { initialized.TrySetResult(true); }});
    co_await initialized.GetTask();
    // Comes after the SDK has reported back and before this task ends, so whoever awaits the task
    // finds the settings applied.
    ConfigureFacebook(facebook, gdprAnalytics, gdprAdvertising);
}

// Needs only the region, so it can run before the consent popup. It records whether tracking is
// limited there and creates the Adjust object; the SDK itself is started later, in Start.
void AdjustLoader::Initialize(AppContext& context, const LocaleService& localeService) {
    context.isUserAffectedByLimitedAdjustTracking(
        LocaleService::IsLimitedAdjustTracking(localeService.Region()));
    engine::Instantiate("Adjust");
}

void AdjustLoader::Start(const IServiceConfig& serviceConfig, GdprStatus gdprAnalyticsStatus,
                         GdprStatus gdprAdvertisingStatus) {
    const platform::AdjustConfig config{
        .AppToken = serviceConfig.AdjustAppToken(),
        .Environment = platform::AdjustEnvironment::Production,
        .AllowSuppressLogLevel = true,
        .DelayStartSeconds = AdjustDelaySeconds,
        .LogLevel = serviceConfig.AdjustLogLevel(),
        .LogDelegate = [](std::string_view message) { AdjustLog.Debug("{}", message); },
        .AppSecret = {serviceConfig.AdjustSecretId(), serviceConfig.AdjustSecretInfo1(),
                      serviceConfig.AdjustSecretInfo2(), serviceConfig.AdjustSecretInfo3(),
                      serviceConfig.AdjustSecretInfo4()},
    };
    AdjustLog.Info("Initialize Adjust");
    AdjustLog.Info("AdjustEnvironment: {}", engine::EnumName(config.Environment));
    LogFailure(AdjustLog, [&] {
        auto& adjust = Platform::Sdk<platform::IAdjust>();
        // Enabling and sharing are settled before Start, so that the first session already follows
        // the player's choice. Sharing is only ever switched off here; consent makes no call to
        // switch it on again.
        adjust.SetEnabled(IsAllowed(gdprAnalyticsStatus));
        if (!IsAllowed(gdprAdvertisingStatus)) {
            adjust.DisableThirdPartySharing();
        }
        adjust.Start(config);
    });
}

// Called first in AppController::Awake. It holds the engine's analytics back until Initialize
// either resumes them or leaves them waiting.
void InitUnityLoader::InitStepOne() {
    Platform::Sdk<platform::IEngineAnalytics>().SetInitializeOnStartup(false);
}

void InitUnityLoader::Initialize(GdprStatus gdprAnalytics) {
    EngineAnalyticsLog.Info("Initialize engine analytics");
    LogFailure(EngineAnalyticsLog, [consent = IsAllowed(gdprAnalytics)] {
        auto& analytics = Platform::Sdk<platform::IEngineAnalytics>();
        // Only consent undoes the hold from InitStepOne and passes on the device identifier. The
        // switches below are set either way.
        if (consent) {
            analytics.ResumeInitialization();
            analytics.SetCrashReportMetadata("user_id", Platform::ThisDevice().UniqueIdentifier);
        }
        analytics.SetEnabled(consent);
        analytics.SetDeviceStatsEnabled(consent);
        // The one inverted switch: with consent false it is set to true, while the other three are
        // set to false.
        analytics.SetLimitUserTracking(!consent);
        analytics.SetPerformanceReportingEnabled(consent);
    });
}

} // namespace Tolvane
