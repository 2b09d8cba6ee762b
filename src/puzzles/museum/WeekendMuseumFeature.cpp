/*
 * Registers the museum's systems in the order they depend on: stored values, the level count,
 * opening, the week, the views, the wipe and last the piece.
 */
#include "puzzles/museum/WeekendMuseumFeature.h"

#include "puzzles/museum/WeekendMuseumSystems.h"

namespace Tolvane {

WeekendMuseumFeature::WeekendMuseumFeature(Contexts& contexts) {
    Add<WeekendMuseumStartTimeUserDataSystem>(contexts);
    Add<WeekendMuseumIndexUserDataSystem>(contexts);
    Add<WeekendMuseumTutorialUserDataSystem>(contexts);
    Add<WeekendMuseumCompletedLevelsUserDataSystem>(contexts);
    Add<WeekendMuseumCompleteLevelSystem>(contexts);
    Add<ActiveWeekendMuseumSystem>(contexts);
    Add<UpdateWeekendMuseumIndexSystem>(contexts);
    Add<ShowWeekendMuseumProgressSystem>(contexts);
    Add<ShowWeekendMuseumTutorialSystem>(contexts);
    // Has to precede the placing, which reads the count that the wipe sets to 0.
    Add<CleanUpUncompletedWeekendPieceSystem>(contexts);
    Add<PlaceWeekendMuseumPuzzlePieceSystem>(contexts);
}

} // namespace Tolvane
