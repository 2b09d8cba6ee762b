// The idle world's model: building it, the four ways to upgrade, income, experience and what is stored.
#include "idle/IdleService.h"
#include "idle/IdleTest.h"
#include "idle/areas/AreaSystems.h"
#include "idle/world/IdleWorldBuilding.h"
#include "model/values/IdleWorldConfig.h"

namespace Tolvane {
namespace {

using namespace testing;

// Checks the idle world's rules by playing a small configured world in the running game, with some
// direct calls to the rounding, income and service functions. A played test fills stored values or
// configuration, launches, puts a request on an entity, runs a frame, then reads entities,
// preferences and reported events. Stored values and configuration have to be in place before the
// launch, because the world is built from them as the game starts. PricesOf turns a building's
// level table into one line of text, so that a whole price curve is compared at once.
class IdleModelTest : public IdleTest {
protected:
    /// "cost/gain" of each level of a building.
    static std::string PricesOf(GameEntity building) {
        std::vector<std::string> levels;
        for (const auto& level : building.idleStructureConfigs().Value) {
            // The cast is to a reference, so an entry of another config type throws std::bad_cast
            // rather than printing wrong numbers.
            const auto& config = dynamic_cast<const IdleBuildingLevelConfig&>(*level);
            levels.push_back(fmt::format("{}/{}", config.CurrencyCosts, config.CurrencyGain));
        }
        return fmt::format("{}", fmt::join(levels, " "));
    }
};

TEST_F(IdleModelTest, TheWorldIsBuiltWithBalancedPricesAndGains) {
    LaunchWith(0);
    // Entry n holds the price of reaching level n and the gain at that level. Entry 0 is the
    // unbuilt state, so the first purchase pays the 20 of entry 1 and the second the 35 of entry
    // 2.
    EXPECT_EQ(PricesOf(Building(0, 0, 0)), "20/0 20/10 35/20 36/30 48/40 72/50 108/60");
    EXPECT_EQ(PricesOf(Building(0, 1, 0)), "50/0 50/15 48/30");
    EXPECT_EQ(PricesOf(Building(1, 0, 0)), "200/0 200/20 70/40");
    // Seven entries give a top level of 6, because the table starts with the unbuilt level 0.
    EXPECT_EQ(Building(0, 0, 0).idleStructureMaxLevel().Value, 6);
    EXPECT_EQ(Decoration(0, 0, 0).idleAdCosts().Value, 1);
    EXPECT_EQ(Upgrade(0, 0, 0).idleLevelCosts().Value, 1);
    // The area on island 1 is configured with an empty decoration list, and the lookup answers
    // with an empty set.
    EXPECT_TRUE(Game().GetEntitiesWithIdleDecoration(1, 0).empty());
    // A fresh player's first building costs the first level's price, and nothing is built or earned.
    EXPECT_EQ(Building(0, 0, 0).idleCurrencyCosts().Value, 20);
    EXPECT_EQ(Area(0, 0).idleAreaCurrencyGain().Value, 0);
    EXPECT_EQ(Game().idleLevel().Value, 0);
    EXPECT_EQ(Game().idleExperience().Value, 0);
}

TEST_F(IdleModelTest, RoundingFollowsSinglePrecisionWithHalvesToEven) {
    // The second argument is the step to round to. 9 in steps of 2 is 4.5 steps, which goes to the
    // even 4 and so to 8; rounding halves up would give 5 and 10 here.
    EXPECT_EQ(IdleInitializeIslandsSystem::MRound(4.5F, 1), 4);
    EXPECT_EQ(IdleInitializeIslandsSystem::MRound(9, 2), 8);
    // A bonus level is worth 5 percent: ten levels make 3 into 4.5, which rounds to 4, and 5 into
    // 7.5, which rounds to 8. One level on 30 is 31.5 on paper and would round to the even 32, but
    // 1.05 in single precision lies slightly lower, so the result is 31.
    const std::vector<std::tuple<int, int, int>> incomes{
        {0, 10, 10}, {1, 30, 31}, {1, 10, 10}, {10, 3, 4}, {10, 5, 8}};
    for (const auto& [bonus, base, income] : incomes) {
        EXPECT_EQ(IdleAreaCurrencyGainSystem::Income(bonus, base), income) << bonus << " " << base;
    }
}

TEST_F(IdleModelTest, TheServiceRulesMatchTheirTables) {
    LaunchWith(0);
    // The values fit a start of 100 multiplied by 1.5 for each level and rounded to tens: 100,
    // 150, 225 and 337.5. The half in 225 goes to the even 220. Rounding comes last, since 220
    // times 1.5 would give 330 and not 340.
    EXPECT_THAT((std::vector{IdleService::GetRequiredExperienceForLevel(0),
                             IdleService::GetRequiredExperienceForLevel(1),
                             IdleService::GetRequiredExperienceForLevel(2),
                             IdleService::GetRequiredExperienceForLevel(3)}),
                ElementsAre(100, 150, 220, 340));
    const std::vector<std::pair<int, int>> chests{{0, 100},  {1, 110},  {2, 120},  {5, 150},  {6, 160},
                                                  {10, 200}, {11, 220}, {13, 250}, {20, 390}, {34, 1000}};
    for (const auto& [chest, stars] : chests) {
        EXPECT_EQ(IdleService::GetRequiredStarForChest(chest), stars) << chest;
    }
    // Island, area, level of building 0, and the seconds.
    const std::vector<std::array<int, 4>> cooldowns{
        {0, 0, 5, 60},   {0, 0, 6, 120},  {0, 0, 10, 60}, {0, 0, 14, 300}, {0, 1, 11, 600},
        {0, 2, 10, 600}, {0, 3, 9, 3600}, {1, 0, 7, 300}, {1, 4, 1, 0},    {0, -1, 1, 0}};
    // The last two rows name places that the world does not have, area 4 on an island with one
    // area and area -1. They answer 0 seconds.
    for (const auto& [island, area, level, seconds] : cooldowns) {
        EXPECT_EQ(IdleService::GetCollectCooldownSeconds(island, area, level), seconds)
            << island << " " << area << " " << level;
    }
    EXPECT_EQ(IdleService::GetNotificationId(3), 8003);
    EXPECT_THAT(IdleService::GetAreaName(2), AllOf(Not(IsEmpty()), Ne("IdleArea2")));
    // An index without a name of its own gives back its key, which is why the line before checks
    // that area 2 does not.
    EXPECT_EQ(IdleService::GetAreaName(99), "IdleArea99");
}

TEST_F(IdleModelTest, CoinsBuildAndTheWholeChainSettlesInOneFrame) {
    LaunchWith(500);
    const GameEntity building = Building(0, 0, 0);
    Buy(building);
    EXPECT_EQ(LevelOf(building), 1);
    EXPECT_EQ(Game().currency().Value, 480);
    EXPECT_EQ(building.idleCurrencyCosts().Value, 35);
    EXPECT_EQ(Area(0, 0).idleAreaCurrencyGain().Value, 10);
    EXPECT_EQ(Game().idleExperience().Value, 10);
    // The frame that handles a request also clears it, so one request cannot buy again in the next
    // frame.
    EXPECT_FALSE(building.doIdleBuyStructureUpgrade());
    EXPECT_TRUE(Game().isIdleInterstitialReady());
    // The key is island, area and building. The level is already stored after the frame of the
    // purchase, with no quit needed.
    EXPECT_EQ(Prefs().GetInt("Game.Idle.Building.0-0-0.Level"), 1);
    EXPECT_EQ(Prefs().GetInt("Game.Currency"), 480);
    EXPECT_THAT(
        Reported("firebase", "currency_spend", {"location", "amount", "balance", "details", "currency_type"}),
        ElementsAre("idle_upgrade 20 480 0_0_0 SoftCurrency"));
    EXPECT_THAT(Events("facebook", "idle_upgrade_building"), SizeIs(1));

    // Enough experience for the first idle level comes with the building's tenth level's worth.
    for (int level = 2; level <= 6; ++level) {
        // The six levels cost 20 + 35 + 36 + 48 + 72 + 108 = 319 coins together, so 500 is enough
        // for the whole table.
        Buy(building);
    }
    EXPECT_EQ(LevelOf(building), 6);
    EXPECT_TRUE(building.isIdleStructureMaxed());
    EXPECT_FALSE(building.isIdleStructureUpgradable());
    // 181 coins are left, more than the last price of 108, so it is the top level and not the
    // balance that refuses this request.
    Buy(building);
    EXPECT_EQ(LevelOf(building), 6);
    EXPECT_EQ(Game().idleLevel().Value, 0);
    // Six levels at 10 experience each make 60, still short of the 100 that idle level 0 asks for.
    // The refused seventh request adds nothing.
    EXPECT_EQ(Game().idleExperience().Value, 60);
}

TEST_F(IdleModelTest, TwoRequestsInOneFrameNeverSpendMoreThanTheBalance) {
    LaunchWith(60);
    player->Wait(0.1F);
    Building(0, 0, 0).doIdleBuyStructureUpgrade(true);
    // Both requests are set before the frame runs, so they are handled in the same one. The prices
    // of 20 and 50 each fit into 60 coins, but not together: after the first, 40 are left and the
    // second must be refused. Checking both against the balance at the start of the frame would
    // overspend.
    Building(0, 1, 0).doIdleBuyStructureUpgrade(true);
    player->Frame();
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 1);
    EXPECT_EQ(LevelOf(Building(0, 1, 0)), 0);
    EXPECT_EQ(Game().currency().Value, 40);
}

// A kill right after the frame of a purchase keeps what it added to the coins or hammers ever spent: they are
// stored with the balance, whether the world's systems charge it, which come after the balances' in the
// frame, or a button between frames, as on the skin screen.
TEST_F(IdleModelTest, APurchaseIsStoredWithWhatItAddsToTheSpentCountsInItsFrame) {
    struct Case {
        const char* Name;
        bool InHammers;
        std::function<void()> Spend;
        int CoinsSpent;
        int HammersSpent;
    };
    // The lambdas look up the building when they run, after the launch, because each case starts a
    // new game with its own entities.
    const std::vector<Case> cases{
        {"a building for coins", false, [this] { Buy(Building(0, 0, 0)); }, 20, 0},
        {"a building for hammers", true, [this] { Buy(Building(0, 0, 0)); }, 0, 2},
        {"a button's purchase", false,
         [this] {
             Game().ReplaceCurrency(Game().currency().Value - 7);
             Game().ReplaceHammer(Game().hammer().Value - 3);
             player->Frame();
         },
         7, 3},
    };
    // The game writes into the stored values while it runs, so each case starts from this copy and
    // not from what the previous one spent.
    const platform::PreferenceValues start = stored;
    for (const Case& spend : cases) {
        SCOPED_TRACE(spend.Name);
        stored = start;
        stored["Game.Hammer"] = std::int64_t{50};
        // The empty object matters as well: it switches hammers off again for the case that
        // follows the hammer one.
        Configure("Brevanor Config", spend.InHammers ? R"({"EnableHammer": true})" : "{}");
        LaunchWith(500);
        player->Wait(0.1F);
        spend.Spend();
        Kill();
        // LaunchWith would write 500 coins over the stored balance and hide a loss, so the second
        // launch leaves the stored values as the kill left them.
        LaunchToLevel();
        EXPECT_EQ(Game().currency().Value, 500 - spend.CoinsSpent);
        EXPECT_EQ(Game().totalCurrencySpent().Value, spend.CoinsSpent);
        EXPECT_EQ(Game().hammer().Value, 50 - spend.HammersSpent);
        EXPECT_EQ(Game().totalHammerSpent().Value, spend.HammersSpent);
        Quit();
    }
}

TEST_F(IdleModelTest, HammersPayATenthOfTheCoinsRoundedUp) {
    Configure("Brevanor Config", R"({"EnableHammer": true})");
    stored["Game.Hammer"] = std::int64_t{50};
    LaunchWith(500);
    const GameEntity building = Building(0, 0, 0);
    // A price of 20 coins becomes 2 hammers, and the next one of 35 becomes 3.5, rounded up to 4.
    // Together they take 6 of the 50 hammers and none of the coins.
    EXPECT_EQ(building.idleCurrencyCosts().Value, 2);
    Buy(building);
    Buy(building);
    EXPECT_EQ(LevelOf(building), 2);
    EXPECT_EQ(Game().hammer().Value, 44);
    EXPECT_EQ(Game().currency().Value, 500);
    EXPECT_THAT(Reported("firebase", "currency_spend", {"amount", "currency_type"}),
                ElementsAre("2 hammer", "4 hammer"));
}

TEST_F(IdleModelTest, OneVideoRaisesADecorationOneLevelAndLiftsTheIslandsIncome) {
    LaunchWith(500);
    Buy(Building(0, 0, 0));
    const GameEntity decoration = Decoration(0, 0, 0);
    // Counts one watched video. The decoration costs one, so the count reaches the price, the
    // level rises and the count goes back to 0.
    decoration.ReplaceIdleStructureAdsWatched(decoration.idleStructureAdsWatched().Value + 1);
    player->Wait(0.5F);
    EXPECT_EQ(LevelOf(decoration), 1);
    EXPECT_EQ(decoration.idleStructureAdsWatched().Value, 0);
    EXPECT_EQ(Prefs().GetInt("Game.Idle.Decoration.0-0.AdsWatched"), 0);
    EXPECT_EQ(Prefs().GetInt("Game.Idle.Decoration.0-0-0.Level"), 1);
    // 10 coins with one bonus level: 10.5, which rounds to the even 10.
    EXPECT_EQ(Area(0, 0).idleAreaCurrencyGain().Value, 10);
    Buy(Upgrade(0, 0, 0));
    EXPECT_EQ(LevelOf(Upgrade(0, 0, 0)), 1);
    // The decoration and the island upgrade now give two bonus levels, 10 percent in all: 10 coins
    // become 11.
    EXPECT_EQ(Area(0, 0).idleAreaCurrencyGain().Value, 11);
    // Only the building was paid in coins, 500 - 20; the video and the island upgrade leave the
    // balance alone.
    EXPECT_EQ(Game().currency().Value, 480);
    EXPECT_THAT(Events("facebook", "idle_upgrade_decoration"), SizeIs(1));
    EXPECT_THAT(Events("facebook", "idle_upgrade_island"), SizeIs(1));
}

TEST_F(IdleModelTest, TheFirstBuildingIsReadyAfterFiveSecondsAndCollectingPaysAndRestarts) {
    LaunchWith(500);
    const GameEntity area = Area(0, 0);
    // Set before the purchase, because the cooldown that starts with the first building has to see
    // it. Without it the area would wait its normal 60 seconds.
    Game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    EXPECT_EQ(area.idleCollectTime().Value - area.idleLastCollected().Value,
              engine::TimeSpan::FromSeconds(5));
    player->Wait(4.9F);
    EXPECT_FALSE(area.isIdleAreaReadyToCollect());
    player->Wait(0.2F);
    Collect(area);
    player->Wait(0.1F);
    // 500 coins, less 20 for the building, plus 10 collected.
    EXPECT_EQ(Game().currency().Value, 490);
    EXPECT_EQ(Game().idleCollectCurrency().Value, 10);
    EXPECT_EQ(Contexts::sharedInstance().gameState.totalIdleCollect().Value, 10);
    // The short first cooldown applies once; after the collect the area is back at the 60 seconds
    // of its level.
    EXPECT_EQ(area.idleCollectTime().Value - area.idleLastCollected().Value,
              engine::TimeSpan::FromSeconds(60));
    EXPECT_FALSE(area.isIdleAreaReadyToCollect());
    EXPECT_EQ(Prefs().GetString("Game.Idle.Area.0.LastCollected"),
              std::to_string(area.idleLastCollected().Value.Ticks()));
    EXPECT_EQ(Prefs().GetInt("Game.TotalIdleCollect"), 10);
    EXPECT_THAT(Reported("firebase", "currency_receive", {"location", "amount", "details", "currency_type"}),
                Contains("idle 10 0_0 SoftCurrency"));
}

TEST_F(IdleModelTest, EachIslandKeepsItsOwnCollectMomentAndAnOldKeySeedsIt) {
    const engine::DateTime old(2026, 1, 4, 12);
    // The key without an island is that of area 0 on island 0. Island 1 has nothing under its own
    // key 1-0, so its area 0 starts from this moment too. The next key, with a 1, belongs to area
    // 1 of island 0 and not to island 1.
    stored["Game.Idle.Area.0.LastCollected"] = std::to_string(old.Ticks());
    stored["Game.Idle.Area.1.LastCollected"] = std::string("not a moment");
    LaunchWith(0);
    EXPECT_EQ(Area(0, 0).idleLastCollected().Value, old);
    EXPECT_EQ(Area(1, 0).idleLastCollected().Value, old);
    EXPECT_EQ(Area(0, 1).idleLastCollected().Value, engine::DateTime::FromTicks(0))
        << "a moment that does not read makes the area ready as soon as it earns";
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("Game.Idle.Area.1.LastCollected")));
    player->Wait(0.1F);
    EXPECT_EQ(Prefs().GetString("Game.Idle.Area.1-0.LastCollected"), std::to_string(old.Ticks()));
    // The old key stays, since island 0 goes on using it. Old building keys, in contrast, are
    // removed once their level is moved.
    EXPECT_EQ(Prefs().GetString("Game.Idle.Area.0.LastCollected"), std::to_string(old.Ticks()));
}

TEST_F(IdleModelTest, AMomentThatNoClockReachesMakesTheAreaReadyAsSoonAsItEarns) {
    const std::int64_t last = engine::DateTime::MaxTicks;
    // Past the clock's last date, at it (so that the cooldown would end past it), and no moment at all.
    for (const std::string& moment : {std::to_string(last + 1), std::to_string(last), std::string("soon")}) {
        SCOPED_TRACE(moment);
        // A built level gives the area an income; an area that earns nothing would not become
        // ready.
        stored["Game.Idle.Building.0-0-0.Level"] = std::int64_t{1};
        stored["Game.Idle.Area.0.LastCollected"] = moment;
        // Sets the coins back to 0 on each pass, so the 10 checked below come from this pass's
        // collect alone.
        LaunchWith(0);
        player->Wait(0.1F);
        EXPECT_TRUE(Area(0, 0).isIdleAreaReadyToCollect());
        EXPECT_THAT(Reported("notifications", "schedule", {"due_utc"}), Each(Not(StartsWith("9999-"))));
        Collect(Area(0, 0));
        player->Wait(0.1F);
        EXPECT_EQ(Game().currency().Value, 10);
        Quit();
    }
}

TEST_F(IdleModelTest, AMultiplierThatMakesACooldownOutlastTheClockCountsAsOne) {
    stored["Game.Idle.Building.0-0-0.Level"] = std::int64_t{1};
    LaunchWith(0);
    // 60 seconds times 9.2e18 is about 5.5e20 seconds, more than a signed 64-bit number holds. The
    // multiplier is then dropped with a warning and the plain 60 seconds remain.
    Game().ReplaceIdleMultipliers(9.2e18F);
    const GameEntity area = Area(0, 0);
    area.ReplaceIdleLastCollected(player->UtcNow());
    player->Frame();
    EXPECT_EQ(area.idleCollectTime().Value - area.idleLastCollected().Value,
              engine::TimeSpan::FromSeconds(60));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr("outlast the clock")));
}

TEST_F(IdleModelTest, StoredLevelsComeBackMovedFromOldKeysAndGiveTheirExperience) {
    // The two-part key is the old form, area and building on island 0. It is stored next to a new
    // key with level 1, and the building must still end at 6.
    stored["Game.Idle.Building.0-0.Level"] = std::int64_t{6};
    stored["Game.Idle.Building.0-0-0.Level"] = std::int64_t{1};
    // The table of this building ends at level 2, so 99 counts as 2 for experience and price.
    stored["Game.Idle.Building.1-0-0.Level"] = std::int64_t{99};
    stored["Game.Idle.Building.0-1.Level"] = std::int64_t{2};
    LaunchWith(0);
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 6);
    EXPECT_FALSE(Prefs().HasKey("Game.Idle.Building.0-0.Level"));
    EXPECT_EQ(LevelOf(Building(0, 0, 1)), 2);
    // A level above the table keeps its number and counts as the top level.
    EXPECT_EQ(LevelOf(Building(1, 0, 0)), 99);
    EXPECT_TRUE(Building(1, 0, 0).isIdleStructureMaxed());
    EXPECT_EQ(Building(1, 0, 0).idleCurrencyCosts().Value, 70);
    // 6 × 10 and 2 × 10 on island 0, 2 × 10 on island 1: exactly what idle level 0 needs.
    EXPECT_EQ(Game().idleLevel().Value, 1);
    // The 100 points meet the requirement exactly: that is enough to rise, and nothing carries
    // over.
    EXPECT_EQ(Game().idleExperience().Value, 0);
}

TEST_F(IdleModelTest, ExperienceFromUpgradesRaisesSeveralLevelsInOneFrame) {
    ConfigureIdle(R"({"BuildingExp": [400, 20], "EnableIdleMultipliers": false})");
    LaunchWith(500);
    // One level now gives 400 experience. Level 0 takes 100 of it and level 1 takes 150, which
    // leaves 150, below the 220 that level 2 needs.
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Game().idleLevel().Value, 2);
    EXPECT_EQ(Game().idleExperience().Value, 150);
    // Each level passed is reported by itself, not just the last one reached.
    EXPECT_THAT(Reported("facebook", "idle_level", {"level"}), ElementsAre("1", "2"));
    EXPECT_THAT(Events("firebase", "idle_xp"), IsEmpty());
}

TEST_F(IdleModelTest, ABrokenConfigurationIsRefusedWithItsName) {
    // The shortened lists are the errors here: one area multiplier, for example, cannot serve the
    // two areas of the first island.
    const std::vector<std::pair<std::string, std::string>> broken{
        {R"({"ExperienceStart": 0})", "ExperienceStart"},
        {R"({"ExperienceBase": [50, 0]})", "ExperienceBase"},
        {R"({"AreaMultiplier": [1]})", "AreaMultiplier"},
        {R"({"NewIdleCooldownInSeconds": [60]})", "NewIdleCooldownInSeconds"},
    };
    for (const auto& [json, named] : broken) {
        ConfigureIdle(json);
        // A plain launch, because the configuration is refused while frames run. The error then
        // comes from the wait inside EXPECT_THROW.
        Launch();
        EXPECT_THROW(
            {
                try {
                    player->Wait(1);
                } catch (const std::exception& error) {
                    EXPECT_THAT(error.what(), AllOf(HasSubstr("Idle Config"), HasSubstr(named)));
                    // Thrown again after its text is checked, since EXPECT_THROW has to see the
                    // exception too.
                    throw;
                }
            },
            std::exception)
            << named;
        log.TakeUnhandledErrors();
        Kill();
    }
}

} // namespace
} // namespace Tolvane
