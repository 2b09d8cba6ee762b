/*
 * Registers the puzzle systems in an order that carries meaning, so a new system belongs after
 * those whose data it reads.
 */
#include "puzzles/PuzzleFeature.h"

#include "puzzles/experiment/PuzzleExpSystems.h"
#include "puzzles/packs/PuzzlePackSystems.h"
#include "puzzles/rewards/PuzzleRewardSystems.h"
#include "skins/SkinUnlockSystems.h"

namespace Tolvane {

PuzzleFeature::PuzzleFeature(Contexts& contexts) {
    Add<InitializePuzzlesSystem>(contexts);
    Add<UpdateUnlockSequenceSystem>(contexts);
    Add<PuzzleStateUserDataSystem>(contexts);
    Add<PuzzleUnlockSequenceUserDataSystem>(contexts);
    Add<FirstClaimedPuzzlePieceUserDataSystem>(contexts);
    Add<LastClaimedPuzzleUserDataSystem>(contexts);
    Add<PuzzleSkippedLevelCountUserDataSystem>(contexts);
    Add<PuzzleExpEnabledUserDataSystem>(contexts);
    // Must stay below the systems that read the stored pieces; above them, a returning player
    // would seem to own none.
    Add<InitializePuzzleExpSystem>(contexts);
    Add<PuzzlePieceAvailableSystem>(contexts);
    Add<UnlockCompletePackSkinsSystem>(contexts);
    Add<HidePuzzleUnlockableSkinsSystem>(contexts);
}

} // namespace Tolvane
