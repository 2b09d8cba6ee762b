// The fixture for journeys through the shipped game, which go on from level to level as a player would.
#pragma once

#include "drive/WayOn.h"
#include "game/PuzzleTest.h"
#include "ui/modals/ModalService.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Tolvane {

/// The shipped configuration on 16 small levels, changed only where a test configures it.
class ShippedJourneyTest : public PuzzleTest {
protected:
    ShippedJourneyTest() { UseLevels(std::vector<std::string>(16, "TwoPins")); }

    static bool IsAtAFreshLevel() {
        return Game().hasBrevanorGlobalLevelData() && !Game().isLevelComplete() && !Game().isLevelFailed() &&
               Game().GetGroup(GameMatcher::BrevanorStickComplete()).empty() &&
               !ModalService::Instance().HasAnyModalUi() && Drive::FindTappable("PauseButton");
    }

    /// Wins the level in play and goes on as a player would until the next one is in play, or until `stop`
    /// shows, noting each popup met on the way. `choose` may take a step of its own first, and says whether
    /// it did; else the first chest of a win is opened.
    void WinAndGoOn(const std::function<bool()>& choose = {}, const char* stop = nullptr) {
        Drive::Solve(*player);
        player->RunUntil([] { return Game().isLevelComplete(); });
        bool pickedAChest = false;
        for (int step = 0; step < MostSteps; ++step) {
            player->Wait(SecondsPerStep);
            for (const char* popup : Popups) {
                if (Drive::IsShown(popup) && (met.empty() || met.back() != popup)) {
                    met.emplace_back(popup);
                }
            }
            if (IsAtAFreshLevel() || (stop && Drive::IsShown(stop))) {
                return;
            }
            if (choose && choose()) {
                continue;
            }
            if (!pickedAChest && Drive::FindTappable("ChestsPopup/Content0")) {
                // The free chest; the others, which ask for a video, are passed up.
                pickedAChest = true;
                player->Tap("ChestsPopup/Content0");
            } else if (Drive::IsShown("RewardedPlaceholder")) {
                player->Tap("RewardedPlaceholder/ContinueButton");
            } else if (const char* const way = Drive::FindWayOn()) {
                player->Tap(way);
            }
        }
        FAIL() << "No level follows this one:\n" << Drive::DescribeScene();
    }

    static constexpr int MostSteps = 120;
    static constexpr float SecondsPerStep = 0.5F;
    static constexpr std::array Popups{"Brevanor LevelCompleteGiftPopup",
                                       "Brevanor LevelCompleteStarLevelGiftPopup",
                                       "GiftBoxPopUp",
                                       "ChestsPopup",
                                       "PuzzlePopup",
                                       "Brevanor LevelCompletePopup",
                                       "Brevanor LevelCompleteSkinPopup"};
    std::vector<std::string> met;
};

} // namespace Tolvane
