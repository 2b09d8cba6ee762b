// Keeps a puzzle piece that a gift gave until the puzzle popup has placed it, so that a game which ends in
// between offers it again at the next start.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"
#include "model/values/PuzzleTypes.h"

#include <optional>
#include <string>

namespace Tolvane {

namespace GiftPieces {

/// A piece as it is stored: "pack_puzzle_piece", followed by " location method" where the store does not
/// imply them.
struct StoredPiece {
    PuzzleIndexData Puzzle;
    int Piece = -1;
    std::string Location;
    std::string Method;
};

std::string Text(const PuzzleIndexData& puzzle, int piece, const std::string& location,
                 const std::string& method);
/// The piece that `text` names, with `location` and "rewarded" where it names no way of its own.
std::optional<StoredPiece> Parse(const std::string& text, const std::string& location);
/// True once the piece that `text` names is no longer owed: one of `puzzles` owns it.
bool IsPlaced(const std::string& text, const std::vector<GameEntity>& puzzles);
/// Puts the piece that `text` names on offer again and opens the puzzle popup to place it. False when the
/// piece is no longer owed (placed, or named nowhere, which is reported), so that it is forgotten; true
/// when it is offered or waits for another piece on offer to be placed first.
bool OfferAgain(Contexts& contexts, const std::string& text, const std::string& location);

} // namespace GiftPieces

/// Stores `Component`, a unique text of the game, under `key`; forgets it once its puzzle owns the piece,
/// and when the game first shows offers a piece that is still owed. `location` is the report's place for a
/// stored text that names none.
template <class Component>
class StoredGiftPieceFeature : public Feature {
    class UserDataSystem : public StoredValueSystem<Component> {
    public:
        UserDataSystem(Contexts& contexts, StorageKey key)
            : StoredValueSystem<Component>(contexts, std::move(key), std::string()) {}
    };

    class ClaimSystem : public ReactiveSystem<GameEntity> {
    public:
        explicit ClaimSystem(Contexts& contexts)
            : ReactiveSystem(contexts, GameMatcher::PuzzleState().Added()) {}

    private:
        bool Filter(GameEntity entity) const override { return entity.hasPuzzleState(); }
        void Execute(const Entities& puzzles) override {
            const std::string text = Stored(_contexts);
            if (!text.empty() && GiftPieces::IsPlaced(text, puzzles)) {
                _contexts.game.Replace(Component{std::string()});
            }
        }
    };

    class OfferSystem : public ReactiveSystem<AppEntity> {
    public:
        OfferSystem(Contexts& contexts, std::string location)
            : ReactiveSystem(contexts, AppMatcher::GameReady().Added()), _location(std::move(location)) {}

    private:
        bool Filter(AppEntity entity) const override { return entity.isGameReady(); }
        void Execute(const Entities&) override {
            const std::string text = Stored(_contexts);
            if (!text.empty() && !GiftPieces::OfferAgain(_contexts, text, _location)) {
                _contexts.game.Replace(Component{std::string()});
            }
        }

        std::string _location;
    };

    static std::string Stored(Contexts& contexts) {
        return contexts.game.template Has<Component>() ? contexts.game.template Get<Component>().Value
                                                       : std::string();
    }

public:
    StoredGiftPieceFeature(Contexts& contexts, StorageKey key, std::string location) {
        Add<UserDataSystem>(contexts, std::move(key));
        Add<ClaimSystem>(contexts);
        Add<OfferSystem>(contexts, std::move(location));
    }
};

} // namespace Tolvane
