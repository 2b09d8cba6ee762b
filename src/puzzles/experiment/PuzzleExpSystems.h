// The experiment with fewer and smaller pictures in the first pack, for players who own no piece yet.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "puzzles/packs/PuzzleKeys.h"

namespace Tolvane {

/// Decides once whether the player takes part: not while they own a piece, and only while a switch is on.
/// Enrolled and not valid are final.
class PuzzleExpEnabledUserDataSystem : public StoredValueSystem<PuzzleExpStatusComponent> {
public:
    explicit PuzzleExpEnabledUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, PuzzleKeys::ExpEnabled, ExpStatus::None) {}

    void Initialize() override;
};

/// Reshapes pack 0 for an enrolled player, afresh at every start: the experiment's pictures, or only the
/// first three, or both.
class InitializePuzzleExpSystem : public System {
public:
    explicit InitializePuzzleExpSystem(Contexts& contexts)
        : System(contexts), _puzzles(contexts.game.GetGroup(GameMatcher::PuzzleData())) {}

    void Initialize() override;

private:
    Group<GameEntity> _puzzles;
};

} // namespace Tolvane
