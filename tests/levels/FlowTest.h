// The fixture for tests that go from level to level in the running game.
#pragma once

#include "game/PuzzleTest.h"
#include "levels/LevelService.h"
#include "platform/sdk/SdkMode.h"

namespace Tolvane {

class FlowTest : public PuzzleTest {
protected:
    using Lines = std::vector<std::string>;

    static constexpr const char* CompletePopup = "Brevanor LevelCompletePopup";
    static constexpr const char* FailPopup = "Brevanor LevelFailHintPopup";

    /// Skin chests, picture puzzles and the gift box would take the place of the complete popup on their
    /// wins; their own tests bring them back.
    FlowTest() {
        ConfigureForFixture("Brevanor SkinConfig", R"({"ChestLevelStart": 1000000})");
        TurnPicturePuzzlesOff();
        TurnLevelRewardsOff();
    }

    /// What the next launch finds. The level is counted from 0.
    void StoreProgress(int completed, int highest) {
        stored["Brevanor.CompletedLevels"] = std::int64_t{completed};
        stored["Brevanor.HighestLevel"] = std::int64_t{highest};
    }

    /// Every level pays 25, which a video triples.
    void UseFixedReward() {
        Configure("Brevanor CurrencyConfig",
                  R"({"CurrencyFromLevelCompleteMin": 25, "CurrencyFromLevelCompleteMax": 25,
                      "CurrencyMultiplier": 3, "CurrencyMultiplierLevelStart": 1,
                      "CurrencyMultiplierLevelInterval": 1})");
    }

    // Each plays until its popup has opened.
    void Win() {
        Drive::Solve(*player);
        player->Until(CompletePopup);
    }
    void Lose() {
        Drive::Pull(*player, 2);
        player->Until(FailPopup);
    }

    void GoOn() { Play("tap \"ContinueButton\" \n wait 1"); }
    void WatchVideo() { Play("tap \"RewardedPlaceholder/ContinueButton\" \n wait 0.1"); }
    void CloseVideo() { Play("tap \"RewardedPlaceholder/CloseButton\" \n wait 0.1"); }
    static void SetAds(platform::SdkMode mode) { platform::Platform::Current().SetMode("ads", mode); }

    /// Two taps within one frame, and a third after it.
    void DoubleTap(std::string_view name) {
        ASSERT_TRUE(player->RunUntil([name] { return Drive::FindTappable(name) != nullptr; }));
        const engine::Vec2 point = Drive::WindowRect(*Drive::FindTappable(name)).Center();
        using Kind = platform::WindowEvent::Kind;
        for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp}) {
            player->Send({.Type = kind, .X = point.x, .Y = point.y});
        }
        player->TapAt(point);
    }

    /// The stored level number, highest level and coins.
    static std::string Saved() {
        return fmt::format("{} {} {}", Prefs().GetInt("Brevanor.CompletedLevels"),
                           Prefs().GetInt("Brevanor.HighestLevel"), Prefs().GetInt("Game.Currency"));
    }

    static const LevelMetaData& Record() { return Game().currentLevelMetaData().Data; }
    static Lines Receipts() {
        return Reported("firebase", "currency_receive", {"amount", "balance", "details", "currency_type"});
    }
};

} // namespace Tolvane
