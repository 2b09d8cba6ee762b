// The systems that keep the attribution service informed, and ask it for the device id.
#include "analytics/AdjustSystems.h"

#include "engine/scene/Routines.h"
#include "platform/Platform.h"
#include "platform/sdk/Adjust.h"

namespace Tolvane {

using platform::Platform;

namespace {

// Removing and adding must use the same key, or the name of an earlier game would stay behind.
constexpr const char* GameParameter = "game";
constexpr double PollSeconds = 1;

// Looks before it waits, so an id that is already there is stored at once. Otherwise it looks
// again after each second of unscaled time, with no limit on the number of tries.
engine::Task<> PollAdId(const engine::Tracked& /*owner*/, AppContext& app) {
    const auto& adjust = Platform::Sdk<platform::IAdjust>();
    while (adjust.GetAdid().empty()) {
        co_await engine::WaitUnscaledSeconds(PollSeconds);
    }
    app.ReplaceAdId(adjust.GetAdid());
}

} // namespace

AddAdjustSessionCallbackParameterSystem::AddAdjustSessionCallbackParameterSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

bool AddAdjustSessionCallbackParameterSystem::Filter(AppEntity entity) const {
    return entity.areAllServicesInitialized();
}

void AddAdjustSessionCallbackParameterSystem::Execute(const Entities&) {
    Platform::Sdk<platform::IAdjust>().SendFirstPackages();
}

AddAdjustGameSwitchSessionCallbackParameterSystem::AddAdjustGameSwitchSessionCallbackParameterSystem(
    Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added(),
                     AppMatcher::ActiveGame().AddedOrRemoved()) {}

// The trigger may come from a game's entity, so the flag is read from the context instead of the
// entity. Game switches during start-up are passed over; the end of start-up then triggers a run
// that reports the game active by that time.
bool AddAdjustGameSwitchSessionCallbackParameterSystem::Filter(AppEntity) const {
    return _contexts.app.areAllServicesInitialized();
}

void AddAdjustGameSwitchSessionCallbackParameterSystem::Execute(const Entities&) {
    auto& adjust = Platform::Sdk<platform::IAdjust>();
    // Removed in every case before anything is added: when no game is active, or the active entity
    // has no game data, the parameter is simply absent.
    adjust.RemoveSessionCallbackParameter(GameParameter);
    if (const AppEntity active = _contexts.app.activeGameEntity(); active && active.hasGame()) {
        adjust.AddSessionCallbackParameter(GameParameter, active.game().GameName);
    }
}

GetAdjustAdIdSystem::GetAdjustAdIdSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

bool GetAdjustAdIdSystem::Filter(AppEntity entity) const {
    return entity.areAllServicesInitialized();
}

void GetAdjustAdIdSystem::Execute(const Entities&) {
    // The poll is started and not awaited, so Execute returns while it is still waiting for the
    // id.
    PollAdId(*this, _contexts.app);
}

} // namespace Tolvane
