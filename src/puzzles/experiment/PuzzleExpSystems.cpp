/*
 * Settles whether the player is in the picture experiment, and for an enrolled player rewrites
 * pack 0 in memory. The first system must have run before the second, which reads the status it
 * puts. The second replaces the pack's shared data with new objects and brings the puzzle entities
 * into line with them.
 */
#include "puzzles/experiment/PuzzleExpSystems.h"

#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"

#include <algorithm>

namespace Tolvane {
namespace {

/// The pictures that the fewer-pictures variant leaves in pack 0.
constexpr int LessPictures = 3;

bool OwnsAnyPiece(GameContext& game) {
    // A puzzle whose state is there but empty counts as having no piece.
    return std::ranges::any_of(game.GetGroup(GameMatcher::PuzzleData()).GetEntities(), [](GameEntity puzzle) {
        return puzzle.hasPuzzleState() && !puzzle.puzzleState().Value.empty();
    });
}

} // namespace

void PuzzleExpEnabledUserDataSystem::Initialize() {
    ExpStatus status = UserData::Read(Key(), ExpStatus::None);
    // A status of None is judged again at every start, so a player can still be enrolled when a
    // switch comes on later, unless they have won a piece by then.
    if (status == ExpStatus::None) {
        const IBrevanorConfig& config = _contexts.config.brevanor();
        if (OwnsAnyPiece(_contexts.game)) {
            status = ExpStatus::NotValid;
        } else if (config.EnableLessPuzzlePictures() || config.EnableLessPuzzlePieces()) {
            status = ExpStatus::Enabled;
        }
    }
    Put(status);
}

void InitializePuzzleExpSystem::Initialize() {
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const GameEntity pack = game.GetEntityWithPuzzlePack(0);
    if (game.puzzleExpStatus().Value != ExpStatus::Enabled || !pack) {
        return;
    }
    // A copy of the group's entities, since the loops replace the very component that the group
    // matches.
    const std::vector<GameEntity> puzzles = _puzzles.GetEntities();
    if (config.EnableLessPuzzlePieces()) {
        const Brevanor::PuzzlePack& experiment = config.ExpPuzzlePack();
        pack.ReplacePuzzlePackData(std::make_shared<const Brevanor::PuzzlePack>(experiment));
        for (const GameEntity puzzle : puzzles) {
            if (puzzle.puzzleIndex().PackIndex == 0) {
                // The configuration check saw to it that the experiment has a picture for each index.
                puzzle.ReplacePuzzleData(std::make_shared<const Brevanor::PuzzleData>(
                    experiment.Puzzles.at(puzzle.puzzleIndex().PuzzleIndex)));
            }
        }
    }
    // Runs after the exchange above, so with both switches on it is the experiment's pack that
    // gets cut.
    if (config.EnableLessPuzzlePictures()) {
        const Brevanor::PuzzlePack& current = *pack.puzzlePackData().Value;
        auto fewer = std::make_shared<Brevanor::PuzzlePack>();
        fewer->Icon = current.Icon;
        fewer->Name = current.Name;
        fewer->RewardSkinName = current.RewardSkinName;
        // A pack of 5 pictures keeps 3, and one of 2 keeps both, so the range never runs past the
        // end.
        const std::size_t kept = std::min<std::size_t>(LessPictures, current.Puzzles.size());
        fewer->Puzzles.assign(current.Puzzles.begin(),
                              current.Puzzles.begin() + static_cast<std::ptrdiff_t>(kept));
        pack.ReplacePuzzlePackData(std::move(fewer));
        // The entities of the pictures cut off must go too, or they would point past the end of
        // the new pack: of 5, those with index 3 and 4.
        for (const GameEntity puzzle : puzzles) {
            if (puzzle.puzzleIndex().PackIndex == 0 && puzzle.puzzleIndex().PuzzleIndex >= LessPictures) {
                puzzle.isDestroyed(true);
            }
        }
    }
}

} // namespace Tolvane
