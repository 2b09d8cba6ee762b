// A month of play on the shipped islands: ten levels a day, the world visited three times a day.
#include "journeys/GameTest.h"
#include "model/Contexts.h"

#include <map>

namespace Tolvane {
namespace {

using namespace testing;

constexpr int Days = 30;
constexpr int LevelsPerDay = 10;
/// The mean of a level's coins, without the video that multiplies them.
constexpr int CoinsPerLevel = 30;
/// Morning, noon and evening; the night is the rest of the day.
constexpr std::array<double, 3> HoursBetweenVisits{4, 6, 14};

class IdleBalanceTest : public GameTest {
protected:
    IdleBalanceTest() {
        assets.Write("templates/Idle World Scene.xml", "<Object/>");
        // The world as bought with coins; with hammers on, its buildings cost hammers instead.
        ConfigureForFixture("Brevanor Config", R"({"EnableHammer": false})");
    }

    static GameContext& Game() { return Contexts::sharedInstance().game; }

    /// What the build panel lets the player buy: the cheapest building that the coins cover.
    static GameEntity CheapestBuilding() {
        GameEntity cheapest;
        for (const GameEntity building : Game().GetEntities(GameMatcher::IdleCurrencyCosts())) {
            if (building.isIdleStructureUpgradable() && building.isIdleStructureUnlockable() &&
                (!cheapest || building.idleCurrencyCosts().Value < cheapest.idleCurrencyCosts().Value)) {
                cheapest = building;
            }
        }
        return cheapest;
    }

    /// One rewarded video for the first open decoration or island upgrade, as a player might watch.
    void WatchOneVideo() {
        for (const GameEntity structure : Game().GetEntities(GameMatcher::IdleStructureNextConfig())) {
            if (!structure.isIdleStructureUpgradable() || !structure.isIdleStructureUnlockable() ||
                structure.isIdleStructureLocked()) {
                continue;
            }
            if (structure.hasIdleDecoration()) {
                structure.ReplaceIdleStructureAdsWatched(structure.idleStructureAdsWatched().Value + 1);
                player->Frame();
                return;
            }
            if (structure.hasIdleIslandUpgrade()) {
                structure.doIdleBuyStructureUpgrade(true);
                player->Frame();
                return;
            }
        }
    }

    /// Collects every ready area, and buys buildings while the coins last. Returns the purchases.
    int Visit() {
        for (const GameEntity area : Game().GetEntities(GameMatcher::IdleAreaReadyToCollect())) {
            area.doIdleAreaCollect(true);
        }
        player->Frame();
        player->Frame();
        int bought = 0;
        for (GameEntity next = CheapestBuilding();
             next && next.idleCurrencyCosts().Value <= Game().currency().Value; next = CheapestBuilding()) {
            const int island = next.idleBuilding().IslandIndex;
            firstBuilt.try_emplace(island, day);
            next.doIdleBuyStructureUpgrade(true);
            player->Frame();
            ++bought;
        }
        WatchOneVideo();
        player->Frame();
        return bought;
    }

    int day = 0;
    std::map<int, int> firstBuilt;
};

TEST_F(IdleBalanceTest, AMonthOfPlayAlwaysHasTheNextPurchaseInSightAndALaterIsland) {
    LaunchToLevel();
    Game().isIdleFirstCooldown(true);
    int daysWithoutPurchase = 0;
    int longestWait = 0;
    for (day = 1; day <= Days; ++day) {
        int bought = 0;
        for (const double hours : HoursBetweenVisits) {
            Game().ReplaceCurrency(Game().currency().Value + LevelsPerDay * CoinsPerLevel / 3);
            Game().ReplaceCompletedLevels(Game().completedLevels().Value + LevelsPerDay / 3);
            bought += Visit();
            player->MoveClock(hours * 3600);
        }
        daysWithoutPurchase = bought == 0 ? daysWithoutPurchase + 1 : 0;
        longestWait = std::max(longestWait, daysWithoutPurchase);
        const GameEntity next = CheapestBuilding();
        std::cout << fmt::format(
            "day {:2}: {:2} bought, {:5} coins, next {:5}, idle level {:2}, islands {}\n", day, bought,
            Game().currency().Value, next ? next.idleCurrencyCosts().Value : -1, Game().idleLevel().Value + 1,
            firstBuilt.size());
    }
    EXPECT_LE(longestWait, 1);
    ASSERT_THAT(firstBuilt, SizeIs(3));
    EXPECT_THAT(firstBuilt.at(1), AllOf(Ge(4), Le(10)));
    EXPECT_THAT(firstBuilt.at(2), AllOf(Ge(12), Le(26)));
    // A month is not the end of it.
    EXPECT_TRUE(CheapestBuilding());
}

} // namespace
} // namespace Tolvane
