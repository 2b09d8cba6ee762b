// Keeps a puzzle piece won from the idle chest until the puzzle popup has claimed it.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"

namespace Tolvane {

/// The chest's unclaimed piece, under "Idle.ChestPiece".
class IdleChestPieceUserDataSystem : public StoredValueSystem<IdleChestPieceComponent> {
public:
    explicit IdleChestPieceUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Idle.ChestPiece", std::string()) {}
};

/// Forgets the chest's piece once its puzzle owns it.
class IdleChestPieceClaimSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleChestPieceClaimSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::PuzzleState().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasPuzzleState(); }
    void Execute(const Entities&) override;
};

/// When the game first shows, offers again a piece that a game which ended too soon left unclaimed, and
/// opens the puzzle popup to claim it.
class IdleChestPieceOfferSystem : public ReactiveSystem<AppEntity> {
public:
    explicit IdleChestPieceOfferSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::GameReady().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.isGameReady(); }
    void Execute(const Entities&) override;
};

class IdleChestFeature : public Feature {
public:
    explicit IdleChestFeature(Contexts& contexts) {
        Add<IdleChestPieceUserDataSystem>(contexts);
        Add<IdleChestPieceClaimSystem>(contexts);
        Add<IdleChestPieceOfferSystem>(contexts);
    }
};

} // namespace Tolvane
