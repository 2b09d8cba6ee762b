// Turns game events into progress on the daily tasks of their types.
#pragma once

#include "model/Systems.h"

#include <map>

namespace Tolvane {

/// Each feeder reports its type once in a frame in which one of its entities passes the filter, with what
/// `Amount` says of the last of them.
class QuestFeederSystem : public ReactiveSystem<GameEntity> {
public:
    template <class... Triggers>
    QuestFeederSystem(Contexts& contexts, const char* type, const Triggers&... triggers)
        : ReactiveSystem(contexts, triggers...), _type(type) {}

protected:
    virtual int Amount(GameEntity /*last*/) { return 1; }
    void Execute(const Entities& entities) override;
    void Report(int amount) const;

private:
    const char* _type;
};

/// A coin grant reports its amount; of several in a frame, the last.
class QuestEarnCoinSystem : public QuestFeederSystem {
public:
    explicit QuestEarnCoinSystem(Contexts& contexts);

private:
    bool Filter(GameEntity grant) const override { return grant.hasCurrencyAmount(); }
    int Amount(GameEntity grant) override { return grant.currencyAmount().Value; }
};

class QuestLevelCompletedSystem : public QuestFeederSystem {
public:
    explicit QuestLevelCompletedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
};

/// A skin that the player obtains; skins made as owned at start are no news.
class QuestGetSkinSystem : public QuestFeederSystem {
public:
    explicit QuestGetSkinSystem(Contexts& contexts);

private:
    bool Filter(GameEntity skin) const override { return skin.hasSkinType() && !skin.isSkinInitializing(); }
};

class QuestChallengeLevelCompletedSystem : public QuestFeederSystem {
public:
    explicit QuestChallengeLevelCompletedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
};

class QuestIdleLevelUpgradeSystem : public QuestFeederSystem {
public:
    explicit QuestIdleLevelUpgradeSystem(Contexts& contexts);

private:
    bool Filter(GameEntity structure) const override { return structure.doIdleStructureUpgrade(); }
};

namespace Brevanor {

/// The balls in the cup of a won level.
class QuestBallsCollectedSystem : public QuestFeederSystem {
public:
    explicit QuestBallsCollectedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    int Amount(GameEntity entity) override;
};

/// Grey balls coloured, counted until a level is won: a lost level's count goes with the next win.
class QuestBallsColoredSystem : public QuestFeederSystem {
public:
    explicit QuestBallsColoredSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    int Amount(GameEntity entity) override;
};

/// Large balls popped, counted like the coloured balls.
class QuestBigBallsPoppedSystem : public QuestFeederSystem {
public:
    explicit QuestBigBallsPoppedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    int Amount(GameEntity entity) override;
};

/// Bombs defused in a won level; a lost level's bombs are forgotten.
class QuestBombsDefusedSystem : public QuestFeederSystem {
public:
    explicit QuestBombsDefusedSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

class QuestPullPinsSystem : public QuestFeederSystem {
public:
    explicit QuestPullPinsSystem(Contexts& contexts);
};

/// The pieces that the player puts into puzzles; a piece on offer is none yet. The first sight of a puzzle,
/// as the catalogue is made, only learns its count.
class QuestFindPuzzlePieceSystem : public QuestFeederSystem {
public:
    explicit QuestFindPuzzlePieceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity puzzle) const override { return puzzle.hasPuzzleState(); }
    void Execute(const Entities& puzzles) override;

    /// The pieces of each puzzle, by its entity's creation index.
    std::map<int, std::size_t> _pieces;
};

/// The feeders, in their order.
class QuestFeature : public Feature {
public:
    explicit QuestFeature(Contexts& contexts) {
        Add<QuestEarnCoinSystem>(contexts);
        Add<QuestLevelCompletedSystem>(contexts);
        Add<QuestGetSkinSystem>(contexts);
        Add<QuestChallengeLevelCompletedSystem>(contexts);
        Add<QuestBallsCollectedSystem>(contexts);
        Add<QuestBallsColoredSystem>(contexts);
        Add<QuestBigBallsPoppedSystem>(contexts);
        Add<QuestBombsDefusedSystem>(contexts);
        Add<QuestPullPinsSystem>(contexts);
        Add<QuestFindPuzzlePieceSystem>(contexts);
        Add<QuestIdleLevelUpgradeSystem>(contexts);
    }
};

} // namespace Brevanor
} // namespace Tolvane
