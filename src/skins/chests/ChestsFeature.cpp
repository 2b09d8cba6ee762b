/*
 * Decides after each completed normal level whether a chest is due, and describes the win popup
 * that opens while the ready flag is set.
 */
#include "skins/chests/ChestsFeature.h"

#include "app/extensions/IntExtensions.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/SkinConfig.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {

WinPopup ChestsWinPopup(const Contexts& contexts) {
    // Holds a reference, so the contexts must outlive the popup description.
    return {.Applies = [&contexts] { return contexts.game.isChestReady(); },
            .PopupName = [] { return std::string("ChestsPopup"); },
            .OpensAtOnce = true};
}

ChestSystem::ChestSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

void ChestSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // Other level types leave the flag as it was.
    if (!IsLevelType(game, LevelTypes::Normal)) {
        return;
    }
    const ISkinConfig& config = _contexts.config.skin();
    const bool hasSkin =
        !SkinService::GetLockedSkins(SkinUnlockType::Chest).empty() ||
        (config.ChestWithoutSkinsEnabled() && !SkinService::GetAllSkinsByType(SkinUnlockType::Chest).empty());
    // Also clears the flag when no chest is due. The start is turned from 1-based to 0-based: 5
    // gives 4, while 1, 0 or less give 0.
    game.isChestReady(hasSkin && IntExtensions::IsInIntervalSequence(
                                     LevelService::CompletedLevels(),
                                     std::max(config.ChestLevelStart(), 1) - 1, config.ChestLevelInterval()));
}

} // namespace Tolvane
