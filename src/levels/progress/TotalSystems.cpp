// Counting levels.
#include "levels/progress/TotalSystems.h"

#include "analytics/TrackingService.h"
#include "engine/core/Numbers.h"

namespace Tolvane {

namespace {

// Raises the lifetime counters in the game state context. Count reads a counter, adds one without
// overflowing and puts it back through Replace. Starts and completions made in the first session
// also go into a second counter of their own.
template <class Counter>
void Count(Contexts& contexts) {
    contexts.gameState.Replace(Counter{engine::SaturatingAdd(contexts.gameState.Get<Counter>().Value, 1)});
}

} // namespace

void TotalLevelStartsSystem::Execute(const Entities&) {
    Count<TotalLevelStartsComponent>(_contexts);
    if (_contexts.app.isFirstSession()) {
        Count<TotalLevelStartsFirstSessionComponent>(_contexts);
    }
}

void TotalLevelCompletesSystem::Execute(const Entities&) {
    Count<TotalLevelCompletesComponent>(_contexts);
    if (_contexts.app.isFirstSession()) {
        Count<TotalLevelCompletesFirstSessionComponent>(_contexts);
    }
}

void TotalLevelRetriesSystem::Execute(const Entities&) {
    const LevelMetaData& record = _contexts.game.currentLevelMetaData().Data;
    // One start adds at most one, whatever the record holds: 3 fails and 2 retries still count
    // once.
    if (record.Retries > 0 || record.Fails > 0) {
        Count<TotalLevelRetriesComponent>(_contexts);
    }
}

void TotalLevelUserDataSystem::Save() {
    StoredValueSystem::Save();
    TrackingService::Instance().SetFirebaseUserProperty("total_levels", std::to_string(Current()));
}

} // namespace Tolvane
