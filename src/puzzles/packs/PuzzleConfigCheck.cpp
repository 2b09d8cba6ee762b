/*
 * Checks the puzzle packs and the museum's piece sequence, and throws at the first problem it
 * meets. The order of the steps matters: the number of packs is settled first, because later steps
 * index the packs directly, and puzzles without pieces are refused before the museum's pictures
 * are compared with the sequence.
 */
#include "puzzles/packs/PuzzleConfigCheck.h"

#include "engine/core/Error.h"
#include "model/config/BrevanorConfig.h"
#include "puzzles/packs/PuzzlePacks.h"

namespace Tolvane {
namespace {

constexpr char RecordName[] = "Brevanor Config";

// Does not return, so the code after a call may rely on the refused condition being false.
template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw engine::Error("{}: {}", RecordName, fmt::format(format, std::forward<Arguments>(arguments)...));
}

// A puzzle without pieces would count as complete from the start, since PuzzlePieces::IsFull would
// compare 0 owned with 0 pieces.
void CheckPieces(const Brevanor::PuzzlePack& pack, std::string_view field) {
    for (std::size_t puzzle = 0; puzzle < pack.Puzzles.size(); ++puzzle) {
        if (pack.Puzzles[puzzle].Pieces.empty()) {
            Refuse("{}, puzzle {} (\"{}\"), has no Pieces", field, puzzle, pack.Puzzles[puzzle].Name);
        }
    }
}

void CheckMuseum(const IBrevanorConfig& config) {
    const Brevanor::PuzzlePack& museum = config.PuzzlePacks()[PuzzlePacks::Museum];
    const std::vector<int>& sequence = config.WeekendMuseumPieceSequence();
    // Lets the loop below read the first four entries without a bounds check. Entries beyond those
    // are not looked at.
    if (std::ssize(sequence) < PuzzlePacks::MuseumPiecesPerWeekend) {
        Refuse("WeekendMuseumPieceSequence has {} entries, and a weekend gives {} pieces", sequence.size(),
               PuzzlePacks::MuseumPiecesPerWeekend);
    }
    for (const Brevanor::PuzzleData& puzzle : museum.Puzzles) {
        const int pieces = static_cast<int>(puzzle.Pieces.size());
        if (pieces > PuzzlePacks::MuseumPiecesPerWeekend) {
            Refuse("PuzzlePacks {}, puzzle \"{}\", has {} Pieces, and a weekend gives only {}",
                   PuzzlePacks::Museum, puzzle.Name, pieces, PuzzlePacks::MuseumPiecesPerWeekend);
        }
        // One sequence serves every picture, so each must have all four named pieces. For a
        // picture of three pieces, 0, 1, 2, 3 is refused because 3 >= 3, while 0, 1, 2, 2 passes.
        for (int entry = 0; entry < PuzzlePacks::MuseumPiecesPerWeekend; ++entry) {
            if (sequence[entry] < 0 || sequence[entry] >= pieces) {
                Refuse("WeekendMuseumPieceSequence names piece {}, which museum puzzle \"{}\" does not have",
                       sequence[entry], puzzle.Name);
            }
        }
    }
}

} // namespace

void CheckPuzzleConfig(const IBrevanorConfig& config) {
    const std::vector<Brevanor::PuzzlePack>& packs = config.PuzzlePacks();
    // A remote switch may turn the museum on over no packs: it then never opens.
    if (packs.empty() && !config.PuzzleFeatureEnabled()) {
        return;
    }
    // Museum is an index, not a count: with 4 packs the last is pack 3, so 4 <= 4 is refused and
    // at least 5 are needed. This also covers the use of packs[0] below.
    if (std::ssize(packs) <= PuzzlePacks::Museum) {
        Refuse("PuzzlePacks has {} packs, and the weekend museum's is pack {}", packs.size(),
               PuzzlePacks::Museum);
    }
    for (std::size_t pack = 0; pack < packs.size(); ++pack) {
        CheckPieces(packs[pack], fmt::format("PuzzlePacks {}", pack));
    }
    // A remote switch may put any player into the experiment, so its pack must always fit.
    const Brevanor::PuzzlePack& experiment = config.ExpPuzzlePack();
    // Only the number of puzzles is compared: extra ones are let through, and matching puzzles may
    // differ in their number of pieces.
    if (experiment.Puzzles.size() < packs[0].Puzzles.size()) {
        Refuse("ExpPuzzlePack has {} puzzles, and stands in for pack 0 with its {}",
               experiment.Puzzles.size(), packs[0].Puzzles.size());
    }
    CheckPieces(experiment, "ExpPuzzlePack");
    CheckMuseum(config);
}

} // namespace Tolvane
