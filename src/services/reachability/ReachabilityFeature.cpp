// Watching the connection.
#include "services/reachability/ReachabilityFeature.h"

#include "analytics/TrackingSystems.h"
#include "model/config/AppConfig.h"
#include "platform/Platform.h"
#include "services/reachability/ReachabilityService.h"

namespace Tolvane {
namespace {

// The service is put in place at Initialize, but its endless probing waits until
// AllServicesInitialized is set.
class ReachabilitySystem : public ReactiveSystem<AppEntity> {
public:
    explicit ReachabilitySystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

    void Initialize() override {
        ReachabilityService::SetInstance(std::make_unique<ReachabilityService>(_contexts));
    }

private:
    bool Filter(AppEntity entity) const override { return entity.areAllServicesInitialized(); }

    void Execute(const Entities&) override {
        // The switch is read when start-up finishes and not before. With it off, the service still
        // exists and can answer IsOnline, but no probing loop runs.
        if (_contexts.config.app().UseReachability()) {
            ReachabilityService::Instance().StartCheckingReachability();
        }
    }
};

class NetworkStatusSystem : public System {
public:
    using System::System;

    void Execute() override {
        const platform::NetworkReachability status = platform::Platform::ThisDevice().Network;
        // The device is polled on each run, while the component is replaced only for the first
        // reading or a different one. Systems that react to NetworkStatus are therefore not woken
        // by an unchanged value.
        if (!_contexts.app.hasNetworkStatus() || _contexts.app.networkStatus().Value != status) {
            _contexts.app.ReplaceNetworkStatus(status);
        }
    }
};

} // namespace

ReachabilityFeature::ReachabilityFeature(Contexts& contexts) {
    Add<ReachabilitySystem>(contexts);
    Add<NetworkStatusSystem>(contexts);
    Add<TrackNetworkStatusSystem>(contexts);
}

} // namespace Tolvane
