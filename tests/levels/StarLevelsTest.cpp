// Star levels: the cycle over the levels, the stars towards the gift, and what a restart reads back.
#include "engine/core/Clock.h"
#include "levels/FlowTest.h"

#include <limits>

namespace Tolvane {
namespace {

using namespace testing;

class StarLevelsTest : public FlowTest {
protected:
    /// Star levels from the level of this number, counted from 1; a longer cycle after `pastSwitch` levels.
    void UseStarLevels(int minLevel, int pastSwitch = 100) {
        Configure("Brevanor Config", fmt::format(R"({{"EnableStarLevel": true, "StarLevelMinLevel": {},
                                                      "StarLevelSwitch": {}, "EnableGiftBox": false}})",
                                                 minLevel, pastSwitch));
    }

    /// The cycle, "index/length", followed by "star" while the star level is next.
    static std::string Cycle() {
        const StarLevelIndexComponent& cycle = Game().starLevelIndex();
        return fmt::format("{}/{}{}", cycle.Value, cycle.MaxValue,
                           Game().isPlayingStarLevel() ? " star" : "");
    }
    static std::string StoredCycle() {
        return fmt::format("{}/{}", Prefs().GetInt("Game.StarLevelIndex", -9),
                           Prefs().GetInt("Game.StarLevelMaxIndex", -9));
    }
    static std::string Stars() {
        return fmt::format("{}/{}", Game().starAmount().Value, Game().starAmount().MaxValue);
    }
    static StarLevelGiftStatus Gift() { return Game().starLevelGiftStatus().Value; }

    void StoreGift(StarLevelGiftStatus status, const std::string& cooldownBegan, int stars = 0) {
        stored["Game.StarLevel.GiftStatus"] = std::int64_t{static_cast<int>(status)};
        stored["Game.StarLevel.CdTime"] = cooldownBegan;
        stored["Game.StarLevel.StarAmount"] = std::int64_t{stars};
        stored["Game.StarLevel.StarAmountMax"] = std::int64_t{3};
    }
};

TEST_F(StarLevelsTest, ACycleEndsInAStarLevelWhoseStarCountsAtTheWinAndFliesAtTheNextStart) {
    UseStarLevels(1);
    UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins"});
    LaunchToLevel();
    ASSERT_TRUE(Game().isStarLevelActivated());
    std::vector<std::string> cycles{Cycle()};
    for (int level = 0; level < 3; ++level) {
        Win();
        cycles.push_back(Cycle());
        GoOn();
    }
    EXPECT_THAT(cycles, ElementsAre("0/4", "1/4", "2/4", "3/4 star"));
    EXPECT_EQ(Game().starStatus().Value, StarStatus::None);

    Win();
    // Without the marks of the gift popup, the finished cycle waits at its end.
    EXPECT_EQ(Cycle(), "4/4");
    EXPECT_EQ(Game().starStatus().Value, StarStatus::ReadyToCollect);
    EXPECT_EQ(Stars(), "1/3");
    EXPECT_EQ(Game().totalStarLevels().Value, 1);
    player->Wait(0.1F);
    EXPECT_EQ(StoredCycle(), "4/4");
    EXPECT_EQ(Prefs().GetInt("Game.StarLevel.StarAmount"), 1);
    GoOn();
    EXPECT_EQ(Game().starStatus().Value, StarStatus::Collecting);

    // The star was stored with the win, and no restart counts it again; a finished cycle that no popup began
    // anew begins anew at the start, or star levels would never come again.
    Kill();
    LaunchToLevel();
    EXPECT_EQ(Stars(), "1/3");
    EXPECT_EQ(Game().starStatus().Value, StarStatus::None);
    EXPECT_EQ(Game().totalStarLevels().Value, 1);
    EXPECT_EQ(Cycle(), "0/4");
}

TEST_F(StarLevelsTest, AStarLevelsWinReachesTheDiskInOneFrameWithItsStarAndTheCycle) {
    UseStarLevels(1);
    UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins"});
    LaunchToLevel();
    for (int level = 0; level < 3; ++level) {
        Win();
        GoOn();
    }
    ASSERT_TRUE(Game().isPlayingStarLevel());
    // What a frame changed is on the disk when the frame ends: a kill after the frame that stores the win
    // must find the star, the moved cycle and the count of star levels with it.
    std::string storedWithTheWin;
    player->AfterFrame.Add(
        {this, [&] {
             if (storedWithTheWin.empty() && Prefs().GetInt("Brevanor.CompletedLevels") == 4) {
                 storedWithTheWin = fmt::format("stars {} cycle {} star levels {}",
                                                Prefs().GetInt("Game.StarLevel.StarAmount"), StoredCycle(),
                                                Prefs().GetInt("Game.StarLevel.TotalStarLevels"));
             }
         }});
    Win();
    EXPECT_EQ(storedWithTheWin, "stars 1 cycle 4/4 star levels 1");
}

TEST_F(StarLevelsTest, ADamagedCountOfStarLevelsAtTheLargestNumberStaysThereAtTheNextWin) {
    UseStarLevels(1);
    UseLevels({"TwoPins", "TwoPins", "TwoPins"});
    stored["Game.StarLevelIndex"] = std::int64_t{3};
    stored["Game.StarLevelMaxIndex"] = std::int64_t{4};
    stored["Game.StarLevel.TotalStarLevels"] = std::int64_t{std::numeric_limits<int>::max()};
    LaunchToLevel();
    ASSERT_EQ(Cycle(), "3/4 star");
    Win();
    EXPECT_EQ(Game().totalStarLevels().Value, std::numeric_limits<int>::max());
}

TEST_F(StarLevelsTest, AStarLevelLostOrWonWhileTheGiftRestsChangesOnlyWhatItMust) {
    UseStarLevels(1);
    UseLevels({"TwoPins", "TwoPins", "TwoPins"});
    stored["Game.StarLevelIndex"] = std::int64_t{3};
    stored["Game.StarLevelMaxIndex"] = std::int64_t{4};
    StoreGift(StarLevelGiftStatus::Cooldown,
              engine::Clock::ToLocal(options.StartTime).ToString("yyyy-MM-dd,HH:mm:ss"));
    LaunchToLevel();
    ASSERT_EQ(Cycle(), "3/4 star");
    ASSERT_EQ(Gift(), StarLevelGiftStatus::Cooldown);

    Lose();
    GoOn();
    EXPECT_EQ(Cycle(), "3/4 star");
    EXPECT_EQ(Stars(), "0/3");

    Win();
    // The star counts at the win, and the star bar lets it fall away at once, since the gift rests.
    EXPECT_EQ(Game().starStatus().Value, StarStatus::ReadyToCollect);
    EXPECT_EQ(Stars(), "0/3");
    EXPECT_EQ(Game().totalStarLevels().Value, 1);
    GoOn();
    // The gift collects no star while it rests.
    EXPECT_EQ(Game().starStatus().Value, StarStatus::None);
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Cooldown);
}

struct RestoreCase {
    std::string name;
    int index;
    int length;
    std::string cycle;

    friend void PrintTo(const RestoreCase& test, std::ostream* out) { *out << test.name; }
};

class StarLevelCycleRestoreTest : public StarLevelsTest, public WithParamInterface<RestoreCase> {};

TEST_P(StarLevelCycleRestoreTest, OnlyACycleThatCanBePlayedIsReadBack) {
    UseStarLevels(1);
    stored["Game.StarLevelIndex"] = std::int64_t{GetParam().index};
    stored["Game.StarLevelMaxIndex"] = std::int64_t{GetParam().length};
    LaunchToLevel();
    EXPECT_EQ(Cycle(), GetParam().cycle);
    player->Wait(0.1F);
    EXPECT_EQ(StoredCycle(), GetParam().cycle.substr(0, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, StarLevelCycleRestoreTest,
                         Values(RestoreCase{"Placeholder", -1, -1, "0/4"}, RestoreCase{"Middle", 2, 5, "2/5"},
                                RestoreCase{"StarNext", 3, 4, "3/4 star"},
                                RestoreCase{"Finished", 4, 4, "0/4"}, RestoreCase{"PastTheEnd", 6, 5, "0/4"},
                                RestoreCase{"Negative", -2, 4, "0/4"}, RestoreCase{"OddLength", 1, 3, "0/4"}),
                         [](const TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST_F(StarLevelsTest, AGiftRestsForMoreThanTwoHoursAndFullStarsMakeItReady) {
    UseStarLevels(1);
    const engine::DateTime began(2026, 5, 4, 14, 7, 9);
    struct Case {
        StarLevelGiftStatus stored;
        std::string time;
        int stars;
        engine::TimeSpan later;
        StarLevelGiftStatus status;
        std::string amount;
    };
    const std::string text = "2026-05-04,14:07:09";
    const std::vector<Case> cases{
        {StarLevelGiftStatus::Cooldown, text, 1, engine::TimeSpan::FromSeconds(7199),
         StarLevelGiftStatus::Cooldown, "1/3"},
        {StarLevelGiftStatus::Cooldown, text, 1, engine::TimeSpan::FromSeconds(7201),
         StarLevelGiftStatus::Active, "1/3"},
        {StarLevelGiftStatus::Cooldown, "2026-05-04 14:07:09", 0, {}, StarLevelGiftStatus::Active, "0/3"},
        {StarLevelGiftStatus::Active, text, 3, {}, StarLevelGiftStatus::Ready, "0/3"},
    };
    for (const Case& test : cases) {
        StoreGift(test.stored, test.time, test.stars);
        options.StartTime = engine::Clock::ToUtc(began + test.later);
        LaunchToLevel();
        EXPECT_EQ(Gift(), test.status) << test.time << " +" << test.later.TotalSeconds();
        EXPECT_EQ(Stars(), test.amount);
        Quit();
    }
    log.TakeUnhandledErrors();
}

TEST_F(StarLevelsTest, StarLevelsThatBeginAtALevelStartBeginWithACollectingGift) {
    UseStarLevels(3);
    UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins"});
    LaunchToLevel();
    EXPECT_FALSE(Game().isStarLevelActivated());
    EXPECT_EQ(Cycle(), "-1/-1");
    Win();
    GoOn();
    EXPECT_FALSE(Game().isStarLevelActivated());
    // A game closed on this popup stores the placeholder, and the next start begins a cycle all the same.
    Win();
    player->Wait(0.1F);
    EXPECT_EQ(StoredCycle(), "-1/-1");
    GoOn();
    ASSERT_TRUE(Game().isStarLevelActivated());
    EXPECT_EQ(Cycle(), "0/4");
    EXPECT_EQ(Gift(), StarLevelGiftStatus::Active);
    EXPECT_EQ(Game().starLevelCdStarTime().Value, engine::DateTime(2000, 1, 1));
    player->Wait(0.1F);
    EXPECT_EQ(Prefs().GetInt("Game.StarLevel.GiftStatus", -1), 0);
    EXPECT_EQ(Prefs().GetString("Game.StarLevel.CdTime"), "2000-01-01,00:00:00");
}

TEST_F(StarLevelsTest, PastTheSwitchACycleThatHasBegunKeepsItsLength) {
    UseStarLevels(1, 1);
    UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins"});
    LaunchToLevel();
    std::vector<std::string> cycles;
    for (int level = 0; level < 4; ++level) {
        Win();
        cycles.push_back(Cycle());
        GoOn();
    }
    EXPECT_THAT(cycles, ElementsAre("1/4", "2/4", "3/4 star", "4/4"));
    Quit();
    stored["Game.StarLevelIndex"] = std::int64_t{-1};
    LaunchToLevel();
    EXPECT_EQ(Cycle(), "0/5");
    EXPECT_EQ(Stars(), "1/3");
}

} // namespace
} // namespace Tolvane
