// The star bar and the star gift: a star's way into the gift, the gift's payment, its rest and reminders.
#include "engine/core/Clock.h"
#include "levels/FlowTest.h"
#include "levels/stars/StarLevelGiftProgressView.h"
#include "levels/stars/StarLevelNotificationSystems.h"

namespace Tolvane {
namespace {

using namespace testing;
using engine::DateTime;
using engine::TimeSpan;

TEST(StarGiftTextTest, TheCountdownShowsHoursAndMinutesOrMinutesAndSecondsUnpadded) {
    // Seconds are dropped once a full hour is left: 7199 seconds are 1 hour, 59 minutes and 59
    // seconds and read "1h:59m". One second under the hour, the text changes to minutes and
    // seconds. Five seconds keep their "0m", so there are two parts in either form.
    const std::vector<std::pair<TimeSpan, std::string>> cases{{TimeSpan::FromSeconds(7199), "1h:59m"},
                                                              {TimeSpan::FromSeconds(3599), "59m:59s"},
                                                              {TimeSpan::FromSeconds(5), "0m:5s"},
                                                              {TimeSpan::FromMinutes(65), "1h:5m"}};
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(StarLevelGiftProgressView::CountdownText(left), text) << left.TotalSeconds();
    }
}

TEST(StarGiftTextTest, ARemindersNightTimeMovesToNineInTheMorning) {
    // An evening time moves to nine on the next day, while an early morning time moves to nine on
    // the same day. The pairs 21:59 and 8:59 sit at the edges: the first stays as planned, the
    // second waits one minute.
    const std::vector<std::pair<DateTime, DateTime>> cases{
        {{2026, 3, 1, 22, 30}, {2026, 3, 2, 9}}, {{2026, 3, 1, 23, 59}, {2026, 3, 2, 9}},
        {{2026, 3, 1, 7, 0}, {2026, 3, 1, 9}},   {{2026, 3, 1, 8, 59}, {2026, 3, 1, 9}},
        {{2026, 3, 1, 12, 0}, {2026, 3, 1, 12}}, {{2026, 3, 1, 21, 59}, {2026, 3, 1, 21, 59}}};
    for (const auto& [planned, delivered] : cases) {
        EXPECT_EQ(StarLevelReminders::OutOfQuietHours(planned), delivered) << planned.ToString();
    }
}

// Starts each test one win short of a full gift: two stars of three are stored and a star level is
// next. The values have to be in place before LaunchToLevel, since the game takes its state from
// them as it starts.
class StarGiftTest : public FlowTest {
protected:
    StarGiftTest() {
        UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins"});
        UseFixedReward();
        // Coins have the whole share of the reward and their minimum equals their maximum, so the
        // gift pays exactly 50 and the test can compare exact sums.
        Configure("Brevanor Config",
                  R"({"EnableStarLevel": true, "StarLevelMinLevel": 1, "StarLevelSwitch": 100,
            "EnableGiftBox": true, "GiftBoxMinProgress": 1, "GiftBoxMaxProgress": 2,
            "EnableStarLevelCooldown": true, "EnableStarLevelTrackerFailPopup": true,
            "StarLevelCoinsPercentage": 1, "StarLevelPuzzlePercentage": 0, "StarLevelSkinPercentage": 0,
            "StarLevelRewardCoinsMin": 50, "StarLevelRewardCoinsMax": 50})");
        // The star level is next, and its star is the last that the gift needs.
        stored["Game.StarLevelIndex"] = std::int64_t{3};
        stored["Game.StarLevelMaxIndex"] = std::int64_t{4};
        stored["Game.StarLevel.StarAmount"] = std::int64_t{2};
        stored["Game.StarLevel.StarAmountMax"] = std::int64_t{3};
    }

    static StarLevelGiftStatus Gift() { return Game().starLevelGiftStatus().Value; }
    // Reads what has been stored rather than the live entities, as the status, the star amount and
    // whether a rest has begun. The default of -1 tells a key that was never written from a stored
    // 0.
    static std::string Stored() {
        return fmt::format("{} {} {}", Prefs().GetInt("Game.StarLevel.GiftStatus", -1),
                           Prefs().GetInt("Game.StarLevel.StarAmount", -1),
                           Prefs().GetString("Game.StarLevel.CdTime").empty() ? "none" : "set");
    }
    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 0.2", name)); }
    // Returns with the completion popup still up, so a test can look at the star before it flies
    // and then carry on with GoOn.
    void WinTheStarLevel() {
        Drive::Solve(*player);
        player->Until("Brevanor LevelCompleteStarLevelGiftPopup");
        player->Wait(4);
    }
};

TEST_F(StarGiftTest, TheLastStarFliesIntoTheGiftWhosePaymentSpendsItAtOnce) {
    LaunchToLevel();
    WinTheStarLevel();
    EXPECT_EQ(Game().starStatus().Value, StarStatus::ReadyToCollect);
    // The new star is already counted here, 2 + 1 = 3 of 3, although it has yet to be collected on
    // the bar.
    EXPECT_THAT(Reported("firebase", "chest_complete", {"current_milestone", "total_milestones"}),
                ElementsAre("3 3"));
    GoOn();
    player->Wait(2);
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Ready);
    EXPECT_EQ(Game().starStatus().Value, StarStatus::None);

    Tap("Gift/Ready/OpenButton");
    player->Until("StarLevelGiftPopUp");
    player->Wait(2.2F);
    // Read only once the gift's popup is open, so that coins from the level itself stay out of the
    // difference.
    const int before = Game().currency().Value;
    Tap("GetGiftButton");
    player->Wait(3);
    EXPECT_EQ(Game().currency().Value, before + 50);
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Cooldown);
    // Status 2 is Cooldown, the three stars are spent and the start of the rest is stored, all
    // while the popup is still open.
    EXPECT_EQ(Stored(), "2 0 set");
    // Closed, the popup leaves the gift resting on the bar, dimmed and without the glow of a ready gift.
    Tap("BoxButton");
    player->Gone("StarLevelGiftPopUp");
    player->Wait(1);
    const engine::Rect bar = Drive::WindowRect(*Drive::FindShown("StarBar/Content/Back"));
    const engine::Rect badge = Drive::WindowRect(*Drive::FindShown("Gift/Resting/Badge"));
    // An intersection equal to the badge itself means that no part of the badge sticks out of the
    // bar.
    EXPECT_EQ(bar.Intersection(badge), badge) << "the time left stands within the bar";
    EXPECT_FALSE(Drive::IsShown("Gift/GiftEffect")) << "a resting gift does not glow as a ready one does";
    EXPECT_FALSE(Drive::IsShown("Gift/Ready/Effect"));

    // Killed before the popup closes, the gift rests and pays no more.
    Kill();
    LaunchToLevel();
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Cooldown);
    EXPECT_EQ(Game().starAmount().Value, 0);
    EXPECT_FALSE(Drive::IsShown("StarLevelGiftPopUp"));
    EXPECT_EQ(Game().currency().Value, before + 50);
}

TEST_F(StarGiftTest, ASkippedRestIsNotTakenBackByItsOldCountdown) {
    stored["Game.StarLevel.GiftStatus"] = std::int64_t{2};
    // The stored time is the start of the rest in local time, not its end. Begun 30 minutes before
    // the launch, a rest of two hours has 1h:30m left, or 1h:29m once the launch has used some
    // seconds.
    stored["Game.StarLevel.CdTime"] =
        engine::Clock::ToLocal(options.StartTime).AddMinutes(-30).ToString("yyyy-MM-dd,HH:mm:ss");
    LaunchToLevel();
    ASSERT_EQ(Gift(), StarLevelGiftStatus::Cooldown);
    EXPECT_THAT(Drive::TextOf("Gift/Resting/Badge/Time"), AnyOf("1h:29m", "1h:30m"));
    Tap("Gift/Resting/SkipButton");
    WatchVideo();
    player->Wait(1);
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Active);

    // Ready is set by hand so that a late change would show. The old countdown had about 90
    // minutes to go, and the jump of two hours passes its end; were it still running, it could
    // overwrite this status.
    Game().ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Ready);
    player->MoveClock(2 * 3600);
    player->Wait(2);
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Ready);
}

TEST_F(StarGiftTest, TheFailPopupOfAStarLevelShowsTheCycleAndTheStarLevelStaysNext) {
    LaunchToLevel();
    Drive::Pull(*player, 2);
    player->Until("Brevanor LevelFailStarLevelGiftPopup");
    player->Wait(1);
    EXPECT_TRUE(Drive::IsShown("CycleMarks/Four"));
    GoOn();
    EXPECT_TRUE(Game().isPlayingStarLevel());
    // The index is still the stored 3, so a failure does not use up the star level.
    EXPECT_EQ(Game().starLevelIndex().Value, 3);
}

} // namespace
} // namespace Tolvane
