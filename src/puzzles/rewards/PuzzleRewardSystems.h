// The piece on offer at a level, and what the offers remember: the unlock sequence, the last claim and the
// levels that passed with a piece left lying.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

/// Offers a piece at the start of every level on the piece interval, and again after each claim. When no
/// piece is offered, the old offer is withdrawn unless its pickup still lies in the level; that also holds
/// while the puzzles are switched off, since reward boxes and the museum make offers too.
class PuzzlePieceAvailableSystem : public ReactiveSystem<GameEntity> {
public:
    explicit PuzzlePieceAvailableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return true; }
    void Execute(const Entities&) override;

    Group<GameEntity> _pickups;
};

/// The head of the sequence gives one piece: any claim on its puzzle takes it off. The states read while the
/// game starts take nothing.
class UpdateUnlockSequenceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateUnlockSequenceSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::PuzzleState().Added()) {}

private:
    bool Filter(GameEntity puzzle) const override {
        return puzzle.hasPuzzleState() && puzzle.hasPuzzleData();
    }
    void Execute(const Entities& puzzles) override;
};

/// Once stored, the sequence no longer follows the designer's or a remote one.
class PuzzleUnlockSequenceUserDataSystem : public StoredValueSystem<PuzzleUnlockSequenceComponent> {
public:
    explicit PuzzleUnlockSequenceUserDataSystem(Contexts& contexts);

    void Initialize() override;
};

/// Stored as `{"PackIndex":1,"PuzzleIndex":2}`; without one, or with one that does not read, (0, 0).
class LastClaimedPuzzleUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LastClaimedPuzzleUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LastClaimedPuzzle().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasLastClaimedPuzzle(); }
    void Execute(const Entities&) override;
};

/// Counts the completed levels in a row that ended with an offer pending and its pickup still in the level.
class PuzzleSkippedLevelCountUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit PuzzleSkippedLevelCountUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;

    Group<GameEntity> _pickups;
};

} // namespace Tolvane
