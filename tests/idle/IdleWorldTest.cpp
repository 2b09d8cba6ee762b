// The idle world around its structures: chests, islands, the multiplier, reminders, opening the world, and
// what survives a quit or a kill.
#include "idle/IdleService.h"
#include "idle/IdleTest.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {
namespace {

using namespace testing;

// Works on the model and needs no taps: a chest popup is counted and closed through the entity
// that carries its asset name.
class IdleWorldTest : public IdleTest {
protected:
    /// The chest popups shown just now.
    static int ChestPopups() {
        int count = 0;
        for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
            // The comparison adds 0 or 1. An entity already marked as destroyed can still be in
            // the group until it is cleaned up, so it is left out.
            count += entity.asset().Value == "IdleBoxPopUp" && !entity.isDestroyed();
        }
        return count;
    }

    /// Closes the chest's popup as the popup does: it takes the chest's stars, then counts the chest.
    void ClaimChest() {
        for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
            if (entity.asset().Value == "IdleBoxPopUp" && !entity.isDestroyed()) {
                entity.isDestroyed(true);
                const int count = Game().idleClaimedBoxCount().Value;
                Game().ReplaceIdleStar(Game().idleStar().Value - IdleService::GetRequiredStarForChest(count));
                Game().ReplaceIdleClaimedBoxCount(count + 1);
            }
        }
        player->Frame();
    }

    // Each entry is the id and the due time with a space between them, in the order they were
    // reported, so back() is the latest schedule.
    static std::vector<std::string> Scheduled() {
        return Reported("notifications", "schedule", {"id", "due_utc"});
    }
};

TEST_F(IdleWorldTest, StarsOpenOneChestAtATimeWhileTheWorldIsOpen) {
    ConfigureIdle(R"({"UseChestSystem": true})");
    stored["Idle.Stars"] = std::int64_t{230};
    LaunchWith(0);
    // Enough stars for two chests are there from the start, but with the world closed none may
    // open.
    player->Wait(2);
    EXPECT_EQ(ChestPopups(), 0);

    OpenWorld();
    // Stars that change while the chest waits must not queue a second one for it.
    Game().ReplaceIdleStar(Game().idleStar().Value + 5);
    player->Wait(1);
    Game().ReplaceIdleStar(Game().idleStar().Value - 5);
    EXPECT_EQ(ChestPopups(), 0);
    // The chest comes between 1 and 1.6 seconds after the stars were raised. A delay started again
    // by the second change would not have run out yet.
    player->Wait(0.6F);
    EXPECT_EQ(ChestPopups(), 1);
    player->Wait(3);
    EXPECT_EQ(ChestPopups(), 1);
    // The chest costs 100, and the balance of 235 is the stored 230 with the five added while it
    // waited.
    EXPECT_THAT(Reported("firebase", "currency_spend", {"location", "amount", "balance", "currency_type"}),
                ElementsAre("idle_gift 100 235 star"));

    ClaimChest();
    EXPECT_EQ(Game().idleStar().Value, 130);
    // The 130 stars left are enough for the second chest, which follows after the same delay with
    // no further change from the test. It takes 110, so 20 remain and no third one opens.
    player->Wait(1.6F);
    EXPECT_EQ(ChestPopups(), 1);
    ClaimChest();
    player->Wait(2);
    EXPECT_EQ(ChestPopups(), 0);
    EXPECT_EQ(Prefs().GetInt("Idle.Stars"), 20);
    EXPECT_EQ(Prefs().GetInt("Idle.BoxCount"), 2);
}

TEST_F(IdleWorldTest, AChestWaitingWhenTheWorldClosesStaysShutAndAnUnclaimedOneComesBack) {
    ConfigureIdle(R"({"UseChestSystem": true})");
    stored["Idle.Stars"] = std::int64_t{100};
    LaunchWith(0);
    OpenWorld();
    // One second is less than the chest's delay, so the world closes while the chest is still
    // waiting.
    player->Wait(1);
    CloseWorld();
    player->Wait(1);
    EXPECT_EQ(ChestPopups(), 0);

    OpenWorld();
    // Writing the same number leaves the balance alone but counts as a change, so the stars are
    // checked again.
    Game().ReplaceIdleStar(Game().idleStar().Value);
    player->Wait(1.6F);
    ASSERT_EQ(ChestPopups(), 1);
    for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
        if (entity.asset().Value == "IdleBoxPopUp") {
            // Destroyed without taking stars or counting the chest, unlike ClaimChest. The 100
            // stars stay, so the next check has to offer the same chest again.
            entity.isDestroyed(true);
        }
    }
    player->Frame();
    Game().ReplaceIdleStar(Game().idleStar().Value);
    player->Wait(1.6F);
    EXPECT_EQ(ChestPopups(), 1);
    EXPECT_EQ(Game().idleStar().Value, 100);
}

TEST_F(IdleWorldTest, ChestModeCollectsPayStarsAndExperienceInsteadOfCoins) {
    ConfigureIdle(R"({"UseChestSystem": true})");
    LaunchWith(100);
    // Shortens the first wait to five seconds, which the 5.1 seconds below just pass.
    Game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Game().idleExperience().Value, 0);
    player->Wait(5.1F);
    Collect(Area(0, 0));
    player->Wait(0.1F);
    EXPECT_EQ(Game().idleStar().Value, 10);
    EXPECT_EQ(Game().idleExperience().Value, 10);
    // The first level cost 20 of the 100 coins, and the collect added none: its 10 went to the
    // stars and to the experience.
    EXPECT_EQ(Game().currency().Value, 80);
    EXPECT_EQ(Prefs().GetInt("Game.TotalIdleCollect"), 10);
    EXPECT_THAT(Reported("firebase", "currency_receive", {"location", "balance", "currency_type"}),
                Contains("idle 10 star"));
}

TEST_F(IdleWorldTest, OpeningTwiceWhileLoadingLoadsOnceAndACloseWaitsForTheLoad) {
    LaunchWith(0);
    // Makes a new entity for each request, so two requests stay two, even within one frame.
    const auto request = [](bool isOpen) {
        const GameEntity entity = Game().CreateEntity();
        isOpen ? entity.isIdleOpenWorld(true) : entity.isIdleCloseWorld(true);
    };
    request(true);
    player->Frame();
    request(true);
    player->Frame();
    EXPECT_THAT(All("Idle World Scene"), SizeIs(1));
    EXPECT_FALSE(The("Brevanor Camera").ActiveSelf());
    EXPECT_FALSE(Contexts::sharedInstance().app.isAsyncLoading());
    // Both requests are reported, though just one scene was loaded.
    EXPECT_THAT(Events("facebook", "idle_open"), SizeIs(2));

    CloseWorld();
    player->Wait(0.5F);
    EXPECT_TRUE(All("Idle World Scene").empty());
    EXPECT_FALSE(Game().hasIdleRevertProperties());
    EXPECT_TRUE(The("Brevanor Camera").ActiveSelf());
    // Closing leaves the game paused, as the menu's play button expects.
    EXPECT_TRUE(Contexts::sharedInstance().gameState.isPause());

    // A close while the scene still loads waits for the load, and then takes the world away.
    request(true);
    // No frame runs between the two requests, so the close is in the model before the load can
    // have finished. Dropping it would leave the world standing, and acting on it at once would
    // find no world to take away.
    request(false);
    player->Wait(0.5F);
    EXPECT_TRUE(All("Idle World Scene").empty());
    EXPECT_FALSE(Contexts::sharedInstance().app.isAsyncLoading());
    EXPECT_FALSE(Game().hasIdleRevertProperties());
    EXPECT_TRUE(The("Brevanor Camera").ActiveSelf());
}

TEST_F(IdleWorldTest, IslandsOpenAtTheirLevelAndStayOpen) {
    StoreProgress(8, 8);
    LaunchWith(0);
    player->Wait(0.1F);
    const GameEntity second = Game().GetEntityWithIdleIsland(1);
    EXPECT_TRUE(Game().GetEntityWithIdleIsland(0).isIdleIslandUnlocked());
    EXPECT_FALSE(second.isIdleIslandUnlocked());
    EXPECT_TRUE(Building(1, 0, 0).isIdleStructureLocked());
    EXPECT_FALSE(Building(1, 0, 0).isIdleStructureUpgradable());
    // The second island opens at nine completed levels. The change happens in the running game, so
    // the structures on it have to follow without a relaunch.
    Game().ReplaceCompletedLevels(9);
    player->Wait(0.1F);
    EXPECT_TRUE(second.isIdleIslandUnlocked());
    EXPECT_FALSE(Building(1, 0, 0).isIdleStructureLocked());
    EXPECT_TRUE(Building(1, 0, 0).isIdleStructureUpgradable());
    EXPECT_EQ(Prefs().GetInt("Game.Idle.Island.1.Unlocked"), 1);
    Quit();

    // Progress is put back below the nine levels that opened the island. It stays open because its
    // unlocking was stored by itself and is not worked out again from the progress.
    StoreProgress(2, 2);
    LaunchWith(0);
    player->Wait(0.1F);
    EXPECT_TRUE(Game().GetEntityWithIdleIsland(1).isIdleIslandUnlocked());
    EXPECT_EQ(Game().idleIslandCameraLine().MinX, -5);
    EXPECT_EQ(Game().idleIslandCameraLine().MaxX, 7.5F);
    // The line reaches from 5 before the building to 7.5 beyond it: moved to 20, it runs from 15
    // to 27.5. It has to follow a building that moves.
    Building(0, 0, 0).ReplacePosition3({20, 0, 0});
    player->Frame();
    EXPECT_EQ(Game().idleIslandCameraLine().MinX, 15);
    EXPECT_EQ(Game().idleIslandCameraLine().MaxX, 27.5F);
}

TEST_F(IdleWorldTest, AnAreaOpensOnceTheFirstBuildingBeforeItIsAtItsTop) {
    LaunchWith(5000);
    player->Wait(0.1F);
    EXPECT_TRUE(Decoration(0, 0, 0).isIdleStructureUnlockable());
    EXPECT_FALSE(Building(0, 1, 0).isIdleStructureUnlockable());
    for (int level = 1; level <= 6; ++level) {
        Buy(Building(0, 0, 0));
    }
    // Six purchases bring the first building to its top, but the next area is opened in the frame
    // after that, not in the one of the purchase.
    EXPECT_FALSE(Building(0, 1, 0).isIdleStructureUnlockable());
    player->Frame();
    EXPECT_TRUE(Building(0, 1, 0).isIdleStructureUnlockable());
    EXPECT_TRUE(Decoration(0, 1, 0).isIdleStructureUnlockable());
    EXPECT_FALSE(Building(1, 0, 0).isIdleStructureUnlockable());
}

TEST_F(IdleWorldTest, EnoughUpgradesOnTheFirstDayEarnTheMultiplier) {
    LaunchWith(5000);
    const auto& today = player->UtcNow().Date().ToString("yyyy-MM-dd");
    player->Wait(0.1F);
    EXPECT_EQ(Prefs().GetString("Brevanor.Idle.D0.DateTime"), today);
    // Two purchases in the same frame count as one upgrade. The two calls of Buy below make it two
    // and then three, and the third earns the multiplier.
    Building(0, 0, 0).doIdleBuyStructureUpgrade(true);
    Building(0, 0, 1).doIdleBuyStructureUpgrade(true);
    player->Frame();
    EXPECT_EQ(Game().idleDay0UpgradeTimes().Value, 1);
    Buy(Building(0, 0, 0));
    EXPECT_FALSE(Game().hasIdleMultipliers());
    Buy(Building(0, 0, 0));
    ASSERT_TRUE(Game().hasIdleMultipliers());
    EXPECT_EQ(Game().idleMultipliers().Value, 1.5F);
    // The multiplier reaches a building at its next level: 40 × 1.5.
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Building(0, 0, 0).idleCurrencyGain().Value, 60);
    EXPECT_EQ(Prefs().GetInt("Brevanor.Idle.D0.Upgrade"), 4);
    Quit();

    // On the next day the multiplier and the gain of 60 are kept, but a further purchase no longer
    // counts: the number stays at 4.
    options.StartTime = options.StartTime.AddDays(1);
    LaunchWith(5000);
    ASSERT_TRUE(Game().hasIdleMultipliers());
    EXPECT_EQ(Building(0, 0, 0).idleCurrencyGain().Value, 60);
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Game().idleDay0UpgradeTimes().Value, 4);
}

// The day cannot be read, so it is replaced by a date long past. Were today written in its place,
// a damaged store would give the player a second first day.
TEST_F(IdleWorldTest, ADamagedFirstDayIsNamedAndCountsAsPassed) {
    stored["Brevanor.Idle.D0.DateTime"] = std::string("yesterday");
    stored["Brevanor.Idle.D0.Upgrade"] = std::int64_t{2};
    LaunchWith(5000);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Brevanor.Idle.D0.DateTime")));
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Game().idleDay0UpgradeTimes().Value, 2);
    EXPECT_EQ(Prefs().GetString("Brevanor.Idle.D0.DateTime"), "2000-01-01");
}

TEST_F(IdleWorldTest, ARemoteMultiplierThatIsNoNumberAboveZeroKeepsTheDesignersValue) {
    UseDataFolder();
    // The quoted values are JSON strings that read as numbers. 1e300 is finite as a double but
    // beyond the range of a float, so it ends with the infinite ones; 0 and -2 are numbers but not
    // above zero.
    for (const char* value : {"\"nan\"", "\"inf\"", "0", "-2", "\"1e300\""}) {
        dataFolder.Write(
            "remote-config.json",
            fmt::format(R"({{"Idle_IdleTimerIncomeMultiplier": {}, "Idle_Day0UpgradeRequirement": 7}})",
                        value));
        LaunchWith(0);
        EXPECT_EQ(Contexts::sharedInstance().config.idle().IdleTimerIncomeMultiplier(), 1.5F) << value;
        // The second key of the same file still applies, so a refused value costs nothing but
        // itself.
        EXPECT_EQ(Contexts::sharedInstance().config.idle().Day0UpgradeRequirement(), 7) << value;
        Quit();
    }
    dataFolder.Write("remote-config.json", R"({"Idle_IdleTimerIncomeMultiplier": 2.5})");
    LaunchWith(0);
    EXPECT_EQ(Contexts::sharedInstance().config.idle().IdleTimerIncomeMultiplier(), 2.5F);
}

TEST_F(IdleWorldTest, OneReminderFollowsTheEarliestCollectAMinuteAwayOrMore) {
    LaunchWith(500);
    player->Wait(0.1F);
    // Areas that earn nothing count as well: every area started its cooldown just now.
    const engine::DateTime start = Area(0, 0).idleLastCollected().Value;
    ASSERT_THAT(Scheduled(), Not(IsEmpty()));
    EXPECT_EQ(Scheduled().back(), fmt::format("150 {}", start.AddSeconds(60).ToString()));
    Game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    // The first building's five seconds are too short for a reminder, and the next one is a minute away.
    EXPECT_EQ(Scheduled().back(), fmt::format("150 {}", start.AddSeconds(60).ToString()));
    EXPECT_THAT(Events("notifications", "cancel"), Not(IsEmpty()));
}

// A kill lands between two frames, after the first one's changes were committed: the worst moment is just
// after the frame that paid, before the next one.
TEST_F(IdleWorldTest, NothingIsLostOrPaidTwiceWhenTheGameIsKilledOrQuits) {
    UseDataFolder();
    LaunchToLevel();
    Game().ReplaceCurrency(500);
    Game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    Kill();
    LaunchToLevel();
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 1);
    EXPECT_EQ(Game().currency().Value, 480);

    // Killed right after the frame of a collect: the coins, still on their way to the counter, and the new
    // cooldown were stored together at the end of that frame.
    player->Wait(61);
    Collect(Area(0, 0));
    Kill();
    LaunchToLevel();
    player->Wait(0.1F);
    // 480 and the collected 10. A lost payment would leave 480, and an area still ready would let
    // the same 10 be collected twice.
    EXPECT_EQ(Game().currency().Value, 490);
    EXPECT_FALSE(Area(0, 0).isIdleAreaReadyToCollect());
    EXPECT_EQ(Contexts::sharedInstance().gameState.totalIdleCollect().Value, 10);

    Buy(Building(0, 0, 0));
    Quit();
    LaunchToLevel();
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 2);
    // The second level costs 35, so 490 becomes 455; this time the game ends by a regular quit.
    EXPECT_EQ(Game().currency().Value, 455);
}

TEST_F(IdleWorldTest, AKilledChestModeCollectOrChestKeepsItsStarsAndItsCooldownTogether) {
    UseDataFolder();
    ConfigureIdle(R"({"UseChestSystem": true})");
    LaunchToLevel();
    Game().ReplaceCurrency(500);
    Game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    player->Wait(5.1F);
    Collect(Area(0, 0));
    Kill();
    LaunchToLevel();
    player->Wait(0.1F);
    EXPECT_EQ(Game().idleStar().Value, 10);
    EXPECT_FALSE(Area(0, 0).isIdleAreaReadyToCollect());
    EXPECT_EQ(Contexts::sharedInstance().gameState.totalIdleCollect().Value, 10);

    // The world's status screen checks the stars again when it opens.
    OpenWorld();
    // Five more than the first chest needs, so that the remainder shows whether the stars and the
    // count were stored together: 5 stars and one chest, not 105 with one or 5 with none.
    Game().ReplaceIdleStar(105);
    player->Wait(2);
    ClaimChest();
    // ClaimChest has run one frame after its changes, and that frame is all the time the store
    // gets before the kill.
    Kill();
    LaunchToLevel();
    EXPECT_EQ(Game().idleStar().Value, 5);
    EXPECT_EQ(Game().idleClaimedBoxCount().Value, 1);
}

} // namespace
} // namespace Tolvane
