// The real trackers over the SDK stand-ins, without the rest of the game.
#pragma once

#include "analytics/TrackingService.h"
#include "model/Systems.h"
#include "support/EngineTest.h"
#include "support/WithPlatform.h"

namespace Tolvane {

class TrackingFixture : public WithPlatform, public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// Runs the analytics steps of the loading sequence, up to the flag that ends it.
    void Boot(GdprStatus analytics = GdprStatus::NotAffected,
              GdprStatus advertising = GdprStatus::NotAffected);
    /// The first steps of that: the records and the tracking service, with its gate still shut.
    void InitializeSystems();
    void StartServices(GdprStatus analytics, GdprStatus advertising);

    void Step(int frames = 1);
    void StepUntil(const std::function<bool()>& isDone);

    /// What a service was handed since the last Forget, as "name key=value ..." with the keys sorted and the
    /// values as JSON. The parameters that every Firebase event carries are left out, all but the version.
    static Lines Events(std::string_view service);
    /// The same for properties, as "name=value".
    static Lines Properties(std::string_view service);
    static void Forget() { platform::Platform::Events().ClearRecent(); }
    static TrackingService& Tracking() { return TrackingService::Instance(); }

    Contexts& contexts = Contexts::sharedInstance();
    AppContext& app = contexts.app;
    GameContext& game = contexts.game;
    Feature systems;
};

} // namespace Tolvane
