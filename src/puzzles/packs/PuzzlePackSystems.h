// Turns the designer's packs into entities, and keeps each puzzle's pieces across runs.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// An entity for each pack, each followed by its puzzles' entities in order, which is the order in which a
/// group of puzzles is walked.
class InitializePuzzlesSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Reads each puzzle's pieces at start, and stores them, as a sorted set, after each change. A puzzle that
/// was once complete stays complete: its complete key restores every piece.
class PuzzleStateUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit PuzzleStateUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity puzzle) const override {
        return puzzle.hasPuzzleState() && puzzle.hasPuzzleData();
    }
    void Execute(const Entities& puzzles) override;

    Group<GameEntity> _puzzles;
};

/// Notes once, per puzzle, how many levels the player had completed when its first piece was claimed.
class FirstClaimedPuzzlePieceUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit FirstClaimedPuzzlePieceUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::PuzzleState().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity puzzle) const override { return puzzle.hasPuzzleState(); }
    void Execute(const Entities& puzzles) override;
};

/// Gives the player the reward skin of every finished pack at start, without selecting it, so that a pack
/// finished just before the game was killed still pays its skin.
class UnlockCompletePackSkinsSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
