/*
 * Derives the cycle length and star count from the completed levels and the configured switch, and
 * begins cycles. StartCycle stores the length beside the index, so a cycle under way keeps its
 * length when the switch is passed.
 */
#include "levels/stars/StarLevelRules.h"

#include "levels/LevelService.h"
#include "model/Contexts.h"
#include "model/config/BrevanorConfig.h"

namespace Tolvane {

bool StarLevelRules::IsPastSwitch(const Contexts& contexts) {
    return LevelService::CompletedLevels() > contexts.config.brevanor().StarLevelSwitch();
}

int StarLevelRules::CycleLength(const Contexts& contexts) {
    return IsPastSwitch(contexts) ? LongCycle : ShortCycle;
}

int StarLevelRules::StarsNeeded(const Contexts& contexts) {
    return IsPastSwitch(contexts) ? LongCycleStars : ShortCycleStars;
}

bool StarLevelRules::IsValidCycle(int index, int length) {
    // An index equal to the length is valid: it stands there after the star level is won, until
    // StartCycle.
    return (length == ShortCycle || length == LongCycle) && index >= 0 && index <= length;
}

void StarLevelRules::StartCycle(Contexts& contexts) {
    contexts.game.ReplaceStarLevelIndex(0, CycleLength(contexts));
    contexts.game.isPlayingStarLevel(false);
}

} // namespace Tolvane
