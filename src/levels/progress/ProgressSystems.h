// Keeping the player's place among the levels across runs.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

/// Moves progress from the keys of older versions, keeping whichever value is further.
class LevelUserDataMigrationSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

// A won level changes the progress only when the player goes on. These two write ahead for a player who quits
// instead, and on a rewarded level also before, together with the balances (see IsRewardedNormalLevel).

class HighestLevelUserDataSystem : public StoredValueSystem<HighestLevelComponent> {
public:
    explicit HighestLevelUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".HighestLevel"), 0) {}

    void Initialize() override;
    void Cleanup() override;
    void TearDown() override;

private:
    void WriteAhead();
};

class CompletedLevelsUserDataSystem : public StoredValueSystem<CompletedLevelsComponent> {
public:
    explicit CompletedLevelsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".CompletedLevels"), 0) {}

    void Initialize() override;
    void Cleanup() override;
    void TearDown() override;

private:
    void Save() override;
    void WriteAhead();

    /// The component is already one further if the player went on after this system's turn.
    int _levelInPlay = 0;
};

/// Raises the highest level as normal levels start.
class HighestLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit HighestLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

/// Stores the play record of the normal level in progress.
class CurrentLevelMetaDataUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CurrentLevelMetaDataUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevelMetaData().Added()) {}

    static void LoadMetaData();

    void Initialize() override { LoadMetaData(); }

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

/// Counts the seconds of real play into the record, and has it stored now and then.
class LevelTimerSystem : public System {
public:
    using System::System;

    void Execute() override;

private:
    bool IsPlaying() const;
};

} // namespace Tolvane
