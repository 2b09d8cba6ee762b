#include "challenges/AbstractChallengeLevelProvider.h"

#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"
#include "skins/SkinService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

void AbstractChallengeLevelProvider::OnLevelComplete(int) {
    PlayLevelCompleteParticles();
    if (IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        OpenDefaultCompletePopup("ChallengeCompletePopup");
    } else if (_contexts.game.isChestReady() && !WinShowsPuzzlePiece()) {
        // The chests open at once, and a puzzle piece's popup, which takes the place of a delayed one, would
        // open beside them.
        ViewGameContextExtension::CreateGamePopup(_contexts.game, "ChestsPopup", true);
    } else {
        OpenDefaultCompletePopup(RewardPopup());
    }
}

void AbstractChallengeLevelProvider::OnLevelFailed(int level) {
    if (IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        OpenDefaultFailPopup("ChallengeFailPopup");
    } else {
        AbstractDefaultLevelProvider::OnLevelFailed(level);
    }
}

std::string AbstractChallengeLevelProvider::RewardPopup() const {
    if (_contexts.config.brevanor().EnableGiftBox()) {
        return _contexts.game.isStarLevelActivated() ? "Brevanor LevelCompleteStarLevelGiftPopup"
                                                     : "Brevanor LevelCompleteGiftPopup";
    }
    const bool hasSkinToWin = !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty();
    return _contexts.app.activeGameEntity().game().GameName +
           (hasSkinToWin ? " LevelCompleteSkinPopup" : " LevelCompletePopup");
}

} // namespace Tolvane
