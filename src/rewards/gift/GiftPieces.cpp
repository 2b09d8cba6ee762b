/*
 * Converts an owed puzzle piece to and from one line of stored text and decides whether it is
 * still owed. Text writes the line and Parse reads it back; IsPlaced and OfferAgain both rely on
 * Parse and compare the result with the pieces a puzzle owns. A line that cannot be read never
 * counts as placed, and OfferAgain reports it and lets it be dropped.
 */
#include "rewards/gift/GiftPieces.h"

#include "engine/core/Log.h"
#include "puzzles/packs/PuzzlePieces.h"
#include "rewards/gift/GiftRewards.h"
#include "ui/views/ViewGameContextExtension.h"

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Gifts");

} // namespace

// Pack 2, puzzle 5, piece 3 with "shop" and "rewarded" gives "2_5_3 shop rewarded"; if either word
// is empty or has a space, just "2_5_3".
std::string GiftPieces::Text(const PuzzleIndexData& puzzle, int piece, const std::string& location,
                             const std::string& method) {
    const std::string text = fmt::format("{}_{}_{}", puzzle.PackIndex, puzzle.PuzzleIndex, piece);
    // Words with spaces or none cannot be read back: the store's own place and way stand in for them.
    const auto isWord = [](const std::string& word) {
        return !word.empty() && word.find_first_of(" \t\n") == std::string::npos;
    };
    return isWord(location) && isWord(method) ? fmt::format("{} {} {}", text, location, method) : text;
}

std::optional<GiftPieces::StoredPiece> GiftPieces::Parse(const std::string& text,
                                                         const std::string& location) {
    StoredPiece piece{{}, -1, location, "rewarded"};
    int length = 0;
    // The %n stores how many characters were read and is not counted in the result, so three
    // numbers give 3, and length is 5 for "2_5_3".
    if (std::sscanf(text.c_str(), "%d_%d_%d%n", &piece.Puzzle.PackIndex, &piece.Puzzle.PuzzleIndex,
                    &piece.Piece, &length) != 3) {
        return std::nullopt;
    }
    const std::string rest = text.substr(static_cast<std::size_t>(length));
    if (rest.empty()) {
        return piece;
    }
    // The way it was won follows after one space, as two words.
    std::istringstream words(rest);
    std::string extra;
    // Accepts exactly two words after a space: "2_5_3 shop" and a line with a third word are both
    // refused, as is "2_5_3x".
    if (rest.front() != ' ' || !(words >> piece.Location >> piece.Method) || words >> extra) {
        return std::nullopt;
    }
    return piece;
}

bool GiftPieces::IsPlaced(const std::string& text, const std::vector<GameEntity>& puzzles) {
    const std::optional<StoredPiece> due = Parse(text, "");
    for (const GameEntity puzzle : puzzles) {
        if (due && puzzle.hasPuzzleIndex() && puzzle.puzzleIndex().PackIndex == due->Puzzle.PackIndex &&
            puzzle.puzzleIndex().PuzzleIndex == due->Puzzle.PuzzleIndex &&
            PuzzlePieces::Owns(puzzle, due->Piece)) {
            return true;
        }
    }
    return false;
}

bool GiftPieces::OfferAgain(Contexts& contexts, const std::string& text, const std::string& location) {
    GameContext& game = contexts.game;
    const std::optional<StoredPiece> due = Parse(text, location);
    const GameEntity puzzle =
        due ? game.GetEntityWithPuzzleIndex(due->Puzzle.PackIndex, due->Puzzle.PuzzleIndex) : GameEntity();
    // Covers an unreadable line, a puzzle the game does not have and a negative piece. The first
    // test also protects the use of due, since without it there is no puzzle.
    if (!puzzle || due->Piece < 0) {
        Log.Warn("The stored gift piece \"{}\" names no puzzle piece; it is dropped", text);
        return false;
    }
    // Already placed, so there is nothing to warn about: false simply lets the caller forget it.
    if (PuzzlePieces::Owns(puzzle, due->Piece)) {
        return false;
    }
    if (game.isPuzzlePieceReady()) {
        // Another owed piece is on offer already: this one waits for the next start.
        return true;
    }
    // The piece goes on offer before the popup that places it is created.
    GiftRewards::OfferPiece(game, due->Puzzle, due->Piece, due->Location, due->Method);
    ViewGameContextExtension::CreateAppPopup(game, "PuzzlePopup");
    return true;
}

} // namespace Tolvane
