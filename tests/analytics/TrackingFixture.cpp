// The real trackers over the SDK stand-ins, without the rest of the game.
#include "analytics/TrackingFixture.h"

#include "analytics/AdjustSystems.h"
#include "analytics/TrackingSetupSystems.h"
#include "app/startup/AwaitSdk.h"
#include "app/time/TimeService.h"
#include "consent/PrivacyService.h"
#include "engine/core/Clock.h"
#include "model/records/ConfigLoaders.h"
#include "roots/boot/SdkLoaders.h"

#include <nlohmann/json.hpp>

namespace Tolvane {

using platform::Platform;

// Starts the real tracking service and its systems without the rest of the game, and turns what
// the platform recorded into lines that tests can compare. Boot runs InitializeSystems,
// StartServices and Forget in that order; a test that needs the time before consent calls the
// first two itself. StepUntil repeats Step, which executes the systems and then finishes the
// frame. Events and Properties read the same record list and divide it by whether a record has a
// PropertyValue.
void TrackingFixture::Boot(GdprStatus analytics, GdprStatus advertising) {
    InitializeSystems();
    StartServices(analytics, advertising);
    Forget();
}

void TrackingFixture::InitializeSystems() {
    // This comes first so that whatever is created next sees the simulated time; the tests work
    // out their expected times from this noon.
    engine::Clock::Simulate({2026, 1, 5, 12, 0, 0});
    TimeService::SetInstance(std::make_unique<TimeService>(std::make_unique<UnityTimeProvider>()));
    InitUnityLoader::InitStepOne();
    InitAppConfigLoader::Initialize(contexts.config);
    InitServiceConfigLoader::Initialize(contexts);
    systems.Add<PrivacyServiceSystem>(contexts);
    systems.Add<InitTrackingSystem>(contexts);
    systems.Add<SetFirebaseAdIdSystem>(contexts);
    systems.Add<SetFirebaseAdsDisabledSystem>(contexts);
    systems.Add<TrackingConsentSystem>(contexts);
    systems.Add<AddAdjustSessionCallbackParameterSystem>(contexts);
    systems.Add<AddAdjustGameSwitchSessionCallbackParameterSystem>(contexts);
    systems.Add<GetAdjustAdIdSystem>(contexts);
    systems.Initialize();
}

void TrackingFixture::StartServices(GdprStatus analytics, GdprStatus advertising) {
    app.SetGdprAnalytics(analytics);
    const engine::Task<> facebook = AwaitSdk(InitFacebookLoader::Start(analytics, advertising), "Facebook");
    StepUntil([&] { return facebook.IsCompleted(); });
    facebook.Result();
    AdjustLoader::Start(contexts.config.service(), analytics, advertising);
    InitUnityLoader::Initialize(analytics);
    // Set only after the SDKs were started, since this flag ends the loading; the Step after it
    // lets the systems react.
    app.areAllServicesInitialized(true);
    Step();
}

void TrackingFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        systems.Execute();
        RunFrames();
        platform.EndFrame();
    }
}

void TrackingFixture::StepUntil(const std::function<bool()>& isDone) {
    // The limit turns a condition that never comes true into a failed test instead of an endless
    // loop.
    constexpr int MostFrames = 1000;
    for (int frame = 0; frame < MostFrames && !isDone(); ++frame) {
        Platform::Web().Wait(1);
        Step();
    }
    // A failed ASSERT leaves only this function, so the caller still goes on with its next line.
    ASSERT_TRUE(isDone());
}

TrackingFixture::Lines TrackingFixture::Events(std::string_view service) {
    Lines lines;
    for (const platform::EventRecord& record : Platform::Events().Recent()) {
        if (record.Service != service || record.PropertyValue) {
            continue;
        }
        std::string& line = lines.emplace_back(record.Name);
        const nlohmann::json params = nlohmann::json::parse(record.ToJson()).at("params");
        // The JSON object sorts its keys by character code, so adUnitId comes before ad_type.
        for (const auto& [name, value] : params.items()) {
            if (name != "source" && name != "medium" && name != "campaign") {
                line += " " + name + "=" + value.dump();
            }
        }
        // Single quotes keep the expected strings free of escapes. Numbers have none, so level=12
        // and level='5' still differ in type.
        std::ranges::replace(line, '"', '\'');
    }
    return lines;
}

TrackingFixture::Lines TrackingFixture::Properties(std::string_view service) {
    Lines lines;
    for (const platform::EventRecord& record : Platform::Events().Recent()) {
        if (record.Service == service && record.PropertyValue) {
            // A cleared property reads null and one set to an empty string ends after the equals
            // sign, so the two stay distinct.
            lines.push_back(record.Name + "=" + (record.IsCleared ? "null" : *record.PropertyValue));
        }
    }
    return lines;
}

} // namespace Tolvane
