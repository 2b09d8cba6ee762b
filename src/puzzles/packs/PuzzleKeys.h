// The stored keys of the puzzles and the weekend museum.
#pragma once

#include "app/storage/UserData.h"

#include <fmt/format.h>

namespace Tolvane::PuzzleKeys {

/// The owned pieces of one puzzle, as `{"items":[0,3]}`.
inline StorageKey State(int pack, int puzzle) {
    return GameKey(fmt::format(".Puzzle.Pack{}.Puzzle{}.State", pack, puzzle));
}

/// 1 once the puzzle was complete; it restores every piece should the state be lost.
inline StorageKey Complete(int pack, int puzzle) {
    return GameKey(fmt::format(".Puzzle.Pack{}.Puzzle{}.Complete", pack, puzzle));
}

/// The completed levels when the puzzle's first piece was claimed.
inline StorageKey FirstClaim(int pack, int puzzle) {
    return GameKey(fmt::format(".Puzzle.Claimed.Last.Puzzle.{}.{}", pack, puzzle));
}

inline StorageKey LastClaimed() {
    return GameKey(".Puzzle.Claimed.Last.Puzzle");
}
inline StorageKey UnlockSequence() {
    return GameKey(".Puzzle.UnlockSequence");
}
inline StorageKey SkippedLevels() {
    return GameKey(".Puzzle.SkippedLevels");
}

/// Kept under one name whichever game is active.
inline constexpr char ExpEnabled[] = "Brevanor.Puzzle.ExpEnabled";

} // namespace Tolvane::PuzzleKeys

namespace Tolvane::WeekendMuseumKeys {

inline constexpr char StartDate[] = "Game.WeekendMuseum.StartDate";
inline constexpr char StartDatePattern[] = "yyyy-MM-dd";
inline constexpr char WeekIndex[] = "Game.WeekendMuseum.WeekIndex";
inline constexpr char PuzzleIndex[] = "Game.WeekendMuseum.PuzzleIndex";
inline constexpr char CompletedLevels[] = "Game.WeekendMuseum.CompletedLevels";
inline constexpr char TutorialWeekIndex[] = "Game.WeekendMuseum.Tutorial.WeekIndex";

} // namespace Tolvane::WeekendMuseumKeys
