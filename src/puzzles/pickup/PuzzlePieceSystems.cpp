/*
 * Lays a pickup in a level when a piece is on offer, and collects it when the level is won. Both
 * systems go by the offer's state in the game context, and it is tested again at the win because
 * it may have changed during play. Marking the pickup collected is what makes its view hide.
 */
#include "puzzles/pickup/PuzzlePieceSystems.h"

#include "game/level/LevelData.h"
#include "levels/PlayRecord.h"
#include "puzzles/packs/PuzzlePacks.h"

namespace Tolvane {
namespace {

constexpr char PickupAsset[] = "Brevanor PuzzlePiece";

} // namespace

bool CanCarryPiece(const GameContext& game) {
    return !game.hasChallengeRemainingMoves() && IsLevelType(game, LevelTypes::Normal);
}

GameEntity CreatePuzzlePiecePickup(GameContext& game, GameEntity levelData) {
    // The entity must carry BrevanorLevelData, which the LiveLevelData group ensures for the
    // caller below.
    const engine::Vec2 basket = levelData.brevanorLevelData().Value->Basket;
    const GameEntity pickup = game.CreateEntity();
    pickup.isBrevanorPuzzlePiece(true);
    // Ties the pickup to its level, so that one left uncollected goes with the level's cleanup.
    pickup.isCleanUpWithLevel(true);
    pickup.AddPosition3(engine::Vec3(basket.x, basket.y, 0));
    pickup.AddAsset(PickupAsset);
    return pickup;
}

PlacePuzzlePieceSystem::PlacePuzzlePieceSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added(),
                     GameMatcher::ChallengeRemainingMoves().Added()),
      _levels(contexts.game.GetGroup(LiveLevelData())) {}

void PlacePuzzlePieceSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The test for an empty group also guards the front() below.
    if (_levels.empty() || !game.isPuzzlePieceReady() || !CanCarryPiece(game)) {
        return;
    }
    CreatePuzzlePiecePickup(game, _levels.GetEntities().front());
}

CollectPuzzlePieceSystem::CollectPuzzlePieceSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()),
      _pickups(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::BrevanorPuzzlePiece(), GameMatcher::Position3())
              .NoneOf(GameMatcher::Destroyed()))) {}

void CollectPuzzlePieceSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    for (const GameEntity pickup : _pickups.GetEntities()) {
        // Comes before the test of readiness, so that the museum's piece is already the reward
        // when the offer is judged. The picture is that of the current week, while the piece index
        // comes from the pickup.
        if (pickup.hasWeekendMuseumPiece() && game.hasWeekendMuseumIndex()) {
            game.ReplacePuzzlePieceReward(
                PuzzleIndexData{PuzzlePacks::Museum, game.weekendMuseumIndex().PuzzleIndex},
                pickup.weekendMuseumPiece().PieceIndex);
            game.ReplacePuzzlePieceUnlockTracking("weekend_museum", "free");
        }
        // Without an offer the loop ends, and this pickup and those after it stay uncollected.
        if (!game.isPuzzlePieceReady()) {
            return;
        }
        pickup.isBrevanorCollected(true);
        game.isPuzzleSkipLevelComplete(false);
    }
}

namespace Brevanor {

PuzzleBrevanorFeature::PuzzleBrevanorFeature(Contexts& contexts) {
    Add<PlacePuzzlePieceSystem>(contexts);
    Add<CollectPuzzlePieceSystem>(contexts);
}

} // namespace Brevanor
} // namespace Tolvane
