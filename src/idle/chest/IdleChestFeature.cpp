/*
 * Turns the stored text of a chest's puzzle piece into pack, puzzle and piece numbers, and settles
 * that piece in two systems sharing the one text value. The claim system empties the value once
 * the matching puzzle owns the piece. The offer system drops a text that leads to no puzzle or to
 * an owned piece; otherwise it offers the piece and opens the puzzle popup, leaving the text
 * stored for the claim system to clear. An empty text means that nothing is due.
 */
#include "idle/chest/IdleChestFeature.h"

#include "economy/gift/GiftRewards.h"
#include "engine/core/Log.h"
#include "puzzles/packs/PuzzlePieces.h"
#include "ui/views/ViewGameContextExtension.h"

#include <cstdio>
#include <optional>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Idle");

struct ChestPiece {
    PuzzleIndexData Puzzle;
    int Piece = -1;
};

/// The piece that "pack_puzzle_piece" names, if the text names one.
std::optional<ChestPiece> ParseChestPiece(const std::string& text) {
    ChestPiece piece;
    char rest = 0;
    // The trailing `%c` catches leftovers: "2_5_3" fills three fields and passes, while "2_5_3x"
    // fills four and "2_5" only two, so both give `nullopt`.
    if (std::sscanf(text.c_str(), "%d_%d_%d%c", &piece.Puzzle.PackIndex, &piece.Puzzle.PuzzleIndex,
                    &piece.Piece, &rest) != 3) {
        return std::nullopt;
    }
    return piece;
}

} // namespace

void IdleChestPieceClaimSystem::Execute(const Entities& puzzles) {
    GameContext& game = _contexts.game;
    if (!game.hasIdleChestPiece() || game.idleChestPiece().Value.empty()) {
        return;
    }
    const std::optional<ChestPiece> due = ParseChestPiece(game.idleChestPiece().Value);
    for (const GameEntity puzzle : puzzles) {
        if (due && puzzle.hasPuzzleIndex() && puzzle.puzzleIndex().PackIndex == due->Puzzle.PackIndex &&
            puzzle.puzzleIndex().PuzzleIndex == due->Puzzle.PuzzleIndex &&
            PuzzlePieces::Owns(puzzle, due->Piece)) {
            game.ReplaceIdleChestPiece("");
            return;
        }
    }
}

void IdleChestPieceOfferSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!game.hasIdleChestPiece() || game.idleChestPiece().Value.empty()) {
        return;
    }
    const std::string text = game.idleChestPiece().Value;
    const std::optional<ChestPiece> due = ParseChestPiece(text);
    const GameEntity puzzle =
        due ? game.GetEntityWithPuzzleIndex(due->Puzzle.PackIndex, due->Puzzle.PuzzleIndex) : GameEntity();
    if (!puzzle) {
        Log.Warn("The chest's stored piece \"{}\" names no puzzle piece; it is dropped", text);
        game.ReplaceIdleChestPiece("");
        return;
    }
    if (PuzzlePieces::Owns(puzzle, due->Piece)) {
        game.ReplaceIdleChestPiece("");
        return;
    }
    GiftRewards::OfferPiece(game, due->Puzzle, due->Piece, "idle_gift_box");
    ViewGameContextExtension::CreateAppPopup(game, "PuzzlePopup");
}

} // namespace Tolvane
