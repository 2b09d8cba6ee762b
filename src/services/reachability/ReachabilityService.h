// Finding out whether the internet can be reached.
#pragma once

#include "app/Service.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "model/Contexts.h"

namespace Tolvane {

/// Probes the configured address. After three failures in a row it pauses the game under a popup, which the
/// next success takes away.
class ReachabilityService : public Service<ReachabilityService>, public engine::Tracked {
public:
    explicit ReachabilityService(Contexts& contexts);

    /// Probes for the rest of the run, unless no address is configured.
    void StartCheckingReachability();
    /// One probe that changes nothing.
    void IsOnline(engine::Callback<bool> result);

    /// Each notes a probe's outcome and returns the seconds until the next.
    float TestedOffline();
    float TestedOnline();

private:
    engine::Task<bool> Probe();
    engine::Task<> ProbeForever();
    engine::Task<> ProbeOnce(engine::Callback<bool> result);

    Contexts& _contexts;
    int _consecutiveOffline = 0;
    GameEntity _popup;
};

} // namespace Tolvane
