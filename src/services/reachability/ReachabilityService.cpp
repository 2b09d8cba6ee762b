// Finding out whether the internet can be reached.
#include "services/reachability/ReachabilityService.h"

#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "model/config/AppConfig.h"
#include "platform/Platform.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

using engine::Task;

namespace {

constexpr engine::Logger Log("Tolvane.ReachabilityService");
constexpr int FailuresUntilOffline = 3;
/// Without a limit, a network that swallows the request would stop the probing for good.
constexpr float ProbeTimeoutSeconds = 15;
/// A host that asks us to slow down has been reached.
constexpr int TooManyRequests = 429;

} // namespace

ReachabilityService::ReachabilityService(Contexts& contexts) : _contexts(contexts) {
    _contexts.app.ReplaceReachability(Reachability::None);
}

void ReachabilityService::StartCheckingReachability() {
    // Remote config can switch probing on, and every probe of no address would lock the player out.
    if (_contexts.config.app().ReachabilityHost().empty()) {
        Log.Warn("UseReachability is on but ReachabilityHost is empty, so nothing is probed");
        return;
    }
    _consecutiveOffline = 0;
    ProbeForever();
}

void ReachabilityService::IsOnline(engine::Callback<bool> result) {
    ProbeOnce(std::move(result));
}

float ReachabilityService::TestedOffline() {
    ++_consecutiveOffline;
    if (_consecutiveOffline >= FailuresUntilOffline &&
        _contexts.app.reachability().Value != Reachability::Offline) {
        Log.Info("Offline");
        _contexts.app.ReplaceReachability(Reachability::Offline);
        _contexts.gameState.isPause(true);
        _popup = ViewGameContextExtension::CreateModalPopup(_contexts.game, "ReachabilityPopup");
    }
    return _contexts.config.app().ReachabilityOfflineInterval();
}

float ReachabilityService::TestedOnline() {
    _consecutiveOffline = 0;
    if (_contexts.app.reachability().Value != Reachability::Online) {
        Log.Info("Online");
        _contexts.app.ReplaceReachability(Reachability::Online);
        if (const GameEntity popup = std::exchange(_popup, {})) {
            popup.isDestroyed(true);
        }
    }
    return _contexts.config.app().ReachabilityOnlineInterval();
}

Task<bool> ReachabilityService::Probe() {
    const platform::HttpCall call = platform::Platform::Web().Send({
        .Url = _contexts.config.app().ReachabilityHost(),
        .TimeoutSeconds = ProbeTimeoutSeconds,
        .KeepResponseBody = false,
    });
    const Task<> answered = engine::WaitUntil(this, [call] { return call.IsDone(); });
    co_await answered;
    co_return call.Response().Result == platform::HttpResult::Success ||
        call.Response().Status == TooManyRequests;
}

Task<> ReachabilityService::ProbeForever() {
    while (true) {
        const bool isOnline = co_await Probe();
        // Unscaled, because the game may stand still while it is offline.
        co_await engine::WaitUnscaledSeconds(isOnline ? TestedOnline() : TestedOffline());
    }
}

Task<> ReachabilityService::ProbeOnce(engine::Callback<bool> result) {
    const bool isOnline = co_await Probe();
    result(isOnline);
}

} // namespace Tolvane
