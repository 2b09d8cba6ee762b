// The places in the pack list that the game gives a meaning.
#pragma once

namespace Tolvane::PuzzlePacks {

/// The weekend museum's pictures.
inline constexpr int Museum = 4;
/// The museum's pieces in one weekend, so a museum picture has no more.
inline constexpr int MuseumPiecesPerWeekend = 4;
/// The packs that rewards fill; the museum's pieces come only on weekends.
inline constexpr int RewardPacks = 4;

} // namespace Tolvane::PuzzlePacks
