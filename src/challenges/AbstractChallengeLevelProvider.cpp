/*
 * Chooses what ends a level on screen: particles and a win popup, the challenge's own fail popup,
 * or the default provider's handling of a failure.
 */
#include "challenges/AbstractChallengeLevelProvider.h"

#include "levels/PlayRecord.h"

namespace Tolvane {

void AbstractChallengeLevelProvider::OnLevelComplete(int) {
    PlayLevelCompleteParticles();
    OpenWinPopup(WinShowsPuzzlePiece());
}

void AbstractChallengeLevelProvider::OnLevelFailed(int level) {
    if (IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        OpenDefaultFailPopup("ChallengeFailPopup");
    } else {
        AbstractDefaultLevelProvider::OnLevelFailed(level);
    }
}

} // namespace Tolvane
