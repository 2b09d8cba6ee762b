// The steps of the loading sequence that start the analytics services under the player's consent.
#pragma once

#include "engine/core/Task.h"
#include "model/values/ConsentTypes.h"

namespace Tolvane {

class AppContext;
class IServiceConfig;
class LocaleService;

/// Starts the Facebook SDK.
struct InitFacebookLoader {
    /// Ends once the SDK is up and has its settings, which may be never: wait for it with AwaitSdk.
    static engine::Task<> Start(GdprStatus gdprAnalytics, GdprStatus gdprAdvertising);
};

/// Starts the attribution SDK, in two steps: before the consent is known, and after.
struct AdjustLoader {
    static void Initialize(AppContext& context, const LocaleService& localeService);
    static void Start(const IServiceConfig& serviceConfig, GdprStatus gdprAnalyticsStatus,
                      GdprStatus gdprAdvertisingStatus);
};

/// Starts the engine's own analytics.
struct InitUnityLoader {
    /// Runs before anything else, so that nothing leaves the device until the consent is known.
    static void InitStepOne();
    static void Initialize(GdprStatus gdprAnalytics);
};

} // namespace Tolvane
