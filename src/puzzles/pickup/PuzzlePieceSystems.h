// The piece that lies at the cup of a level while a piece is on offer, and is picked up when the level is
// won.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The arena's record, before the level is cleaned up.
inline ecs::Matcher<GameEntity> LiveLevelData() {
    return GameMatcher::AllOf(GameMatcher::BrevanorLevelData()).NoneOf(GameMatcher::Destroyed());
}

/// Only a normal level carries a piece: a challenge's own end popup would otherwise give way to the puzzle
/// popup, and a moves challenge never carries one.
bool CanCarryPiece(const GameContext& game);

/// Makes a pickup entity at the cup: its view is drawn from "Brevanor PuzzlePiece".
GameEntity CreatePuzzlePiecePickup(GameContext& game, GameEntity levelData);

/// Lays a pickup at the cup of a level that starts while a piece is on offer.
class PlacePuzzlePieceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit PlacePuzzlePieceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return true; }
    void Execute(const Entities&) override;

    Group<GameEntity> _levels;
};

/// Picks up the pickups of a won level while the offer still stands, so that the puzzle popup claims it. A
/// museum pickup makes its own piece the offer again, whatever came in between.
class CollectPuzzlePieceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CollectPuzzlePieceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;

    Group<GameEntity> _pickups;
};

namespace Brevanor {

class PuzzleBrevanorFeature : public Feature {
public:
    explicit PuzzleBrevanorFeature(Contexts& contexts);
};

} // namespace Brevanor
} // namespace Tolvane
