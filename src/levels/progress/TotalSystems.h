// The lifetime counters of levels started, won and retried.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

// Declares two kinds of systems for lifetime totals. The first kind reacts to a level's start or
// completion and raises a counter component. The second kind derives from StoredValueSystem, to
// which it gives a component type and a storage key. The stored totals lie under these keys, so
// renaming one would start its counter afresh.
class TotalLevelStartsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TotalLevelStartsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasStartLevel(); }
    void Execute(const Entities&) override;
};

class TotalLevelCompletesSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TotalLevelCompletesSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    // Tests the flag itself, so an entity that no longer has it when the filter runs is not
    // counted.
    bool Filter(GameEntity entity) const override { return entity.isLevelComplete(); }
    void Execute(const Entities&) override;
};

/// Counts the starts of a level that was failed or restarted before. It must run after StartLevelSystem.
class TotalLevelRetriesSystem : public ReactiveSystem<GameEntity> {
public:
    // Reacts to the same component as TotalLevelStartsSystem, so a repeated start raises both
    // counters and retries are a part of the starts.
    explicit TotalLevelRetriesSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasStartLevel(); }
    void Execute(const Entities&) override;
};

/// Also keeps the user property "total_levels".
class TotalLevelUserDataSystem : public StoredValueSystem<TotalLevelsComponent> {
public:
    explicit TotalLevelUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".Level.TotalLevels")) {}

private:
    void Save() override;
};

// The key ends in "Start", without the plural of the first-session key, and has to stay that way
// to find the stored totals.
class TotalLevelStartsUserDataSystem : public StoredValueSystem<TotalLevelStartsComponent> {
public:
    explicit TotalLevelStartsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".TotalLevelStart")) {}
};

// A subset of the total, not an addition to it: 4 starts in the first session and 6 later ones
// make 4 here and 10 in the total.
class TotalLevelStartsFirstSessionUserDataSystem
    : public StoredValueSystem<TotalLevelStartsFirstSessionComponent> {
public:
    explicit TotalLevelStartsFirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".TotalLevelStartsFirstSession")) {}
};

class TotalLevelCompletesUserDataSystem : public StoredValueSystem<TotalLevelCompletesComponent> {
public:
    explicit TotalLevelCompletesUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".TotalLevelCompletes")) {}
};

class TotalLevelCompletesFirstSessionUserDataSystem
    : public StoredValueSystem<TotalLevelCompletesFirstSessionComponent> {
public:
    explicit TotalLevelCompletesFirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".TotalLevelCompletesFirstSession")) {}
};

class TotalLevelRetriesUserDataSystem : public StoredValueSystem<TotalLevelRetriesComponent> {
public:
    explicit TotalLevelRetriesUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".TotalLevelRetries")) {}
};

} // namespace Tolvane
