// The gold rush in the running game, on a set clock: when it is offered, its intro, its start, its end and
// its cadence.
#include "idle/goldrush/IdleGoldRush.h"
#include "app/time/TimeService.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "idle/IdleTest.h"
#include "ui/views/ViewGameContextExtension.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* StepKey = "Idle.GoldRush.TutorailStep";

class IdleGoldRushTest : public IdleTest {
protected:
    IdleGoldRushTest() {
        for (const char* name : {IdleGoldRush::StatusScreen, IdleGoldRush::IntroPopup}) {
            assets.Write(fmt::format("templates/{}.xml", name), "<Rect><UnityView/></Rect>");
        }
        StoreProgress(10, 10);
        Rush(R"({"UpgradedIdleRequirement": 0})");
    }

    /// The rush's settings, over an offer from 10 levels that lasts 60 seconds with a bubble every 2.
    void Rush(std::string_view changes) {
        nlohmann::json rush = nlohmann::json::parse(
            R"({"EnableIdleGoldRush": true, "MinLevelForIdleGoldRush": 10, "UpgradedIdleRequirement": 0,
                "IdleGoldRushDurationSeconds": 60, "IdleGoldRushSpawnCooldown": 2})");
        rush.merge_patch(nlohmann::json::parse(changes));
        ConfigureIdle(rush.dump());
    }

    static bool IsShown(std::string_view asset) {
        for (const GameEntity entity : Game().GetGroup(GameMatcher::Asset())) {
            if (entity.asset().Value == asset && !entity.isDestroyed() && entity.hasView()) {
                return true;
            }
        }
        return false;
    }
    static GameEntity Intro() {
        for (const GameEntity entity : Game().GetGroup(GameMatcher::Asset())) {
            if (entity.asset().Value == IdleGoldRush::IntroPopup && !entity.isDestroyed()) {
                return entity;
            }
        }
        return {};
    }
    static std::int64_t StoredStep() { return Prefs().GetInt(StepKey, -1); }

    void Accept() {
        ASSERT_TRUE(Intro());
        IdleGoldRush::Accept(Contexts::sharedInstance(), Intro());
        player->Frame();
    }
    void Decline() {
        ASSERT_TRUE(Intro());
        IdleGoldRush::Decline(Contexts::sharedInstance(), Intro());
        player->Frame();
    }
    void Relaunch() {
        Quit();
        LaunchWith(0);
    }
};

TEST_F(IdleGoldRushTest, TheOfferNeedsTheLevelsAndTheBuiltLevelsAndComesWithTheWorldScreen) {
    struct Case {
        int completed;
        int requirement;
        int bought;
        bool enabled;
    };
    const std::vector<Case> cases{{9, 0, 0, false}, {10, 0, 0, true}, {10, 2, 1, false}, {10, 2, 2, true}};
    for (const auto& [completed, requirement, bought, enabled] : cases) {
        SCOPED_TRACE(fmt::format("{} levels, {} required, {} bought", completed, requirement, bought));
        stored.clear();
        StoreProgress(completed, completed);
        Rush(fmt::format(R"({{"UpgradedIdleRequirement": {}}})", requirement));
        LaunchWith(10000);
        for (int level = 0; level < bought; ++level) {
            Buy(Building(0, 0, 0));
        }
        EXPECT_EQ(Game().isIdleGoldRushEnabled(), enabled);
        OpenWorld();
        EXPECT_EQ(IsShown(IdleGoldRush::StatusScreen), enabled);
        Quit();
    }
}

TEST_F(IdleGoldRushTest, TheIntroOpensASecondAfterTheWorldOnlyIfTheWorldIsStillOpen) {
    LaunchWith(0);
    OpenWorld();
    player->Wait(0.8F);
    EXPECT_FALSE(Intro());
    player->Wait(0.3F);
    EXPECT_TRUE(IsShown(IdleGoldRush::IntroPopup));

    // Leaving within the second, or coming back with the intro still open, opens no intro over the level.
    Intro().isDestroyed(true);
    CloseWorld();
    OpenWorld();
    CloseWorld();
    player->Wait(1.5F);
    EXPECT_FALSE(Intro());
    OpenWorld();
    player->Wait(1.1F);
    const GameEntity first = Intro();
    ASSERT_TRUE(first);
    CloseWorld();
    OpenWorld();
    player->Wait(1.1F);
    EXPECT_EQ(Intro(), first);
    int intros = 0;
    for (const GameEntity entity : Game().GetGroup(GameMatcher::Asset())) {
        intros += entity.asset().Value == IdleGoldRush::IntroPopup && !entity.isDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(intros, 1);
}

TEST_F(IdleGoldRushTest, TwoDeclinesInTwoLaunchesStopTheIntroAndOnlyTheFirstOfALaunchCounts) {
    LaunchWith(0);
    OpenWorld();
    player->Wait(1.1F);
    Decline();
    EXPECT_EQ(StoredStep(), 1);
    // Reached again through the status screen in the same launch, a decline changes nothing.
    ViewGameContextExtension::CreateAppPopup(Game(), IdleGoldRush::IntroPopup);
    player->Frame();
    Decline();
    EXPECT_EQ(StoredStep(), 1);
    CloseWorld();
    OpenWorld();
    player->Wait(1.1F);
    EXPECT_FALSE(Intro());

    Relaunch();
    OpenWorld();
    player->Wait(1.1F);
    Decline();
    EXPECT_EQ(StoredStep(), 2);

    Relaunch();
    EXPECT_TRUE(Game().isIdleGoldRushEnabled());
    OpenWorld();
    player->Wait(1.1F);
    EXPECT_FALSE(Intro());
    EXPECT_TRUE(IsShown(IdleGoldRush::StatusScreen));
}

TEST_F(IdleGoldRushTest, ARushEndsAtItsWholeSecondsOnTheWallClockOnceARunAndReportsWhatItSpawned) {
    LaunchWith(10000);
    OpenWorld();
    player->Wait(1.1F);
    Accept();
    EXPECT_EQ(StoredStep(), 3);
    EXPECT_TRUE(Game().isIdleGoldRushActive());
    EXPECT_FALSE(IsShown(IdleGoldRush::IntroPopup));

    // Without the world's camera no bubble spawns, but the cadence keeps going.
    player->Wait(0.5F);
    ASSERT_TRUE(Game().hasIdleGoldRushSpawnBubbleCooldown());
    EXPECT_GT(Game().idleGoldRushSpawnBubbleCooldown().Value, 1.0F);
    EXPECT_LT(Game().idleGoldRushSpawnBubbleCooldown().Value, 2.0F);

    const double elapsed =
        (TimeService::Instance().Now() - Game().idleGoldRushStartTime().Value).TotalSeconds();
    player->MoveClock(59.5 - elapsed);
    player->Frame();
    EXPECT_TRUE(Game().isIdleGoldRushActive());
    player->MoveClock(0.6);
    player->Frame();
    EXPECT_FALSE(Game().isIdleGoldRushActive());
    EXPECT_FALSE(Game().isIdleGoldRushEnabled());
    EXPECT_TRUE(Game().isIdleGoldRushFinished());
    EXPECT_FALSE(Game().hasIdleGoldRushStartTime());
    EXPECT_THAT(Reported("firebase", "idle_frenzy_end",
                         {"bubbles_showed", "bubbles_clicked", "coins_collected", "total_seconds"}),
                ElementsAre("0 0 0 60"));

    Buy(Building(0, 0, 0));
    EXPECT_FALSE(Game().isIdleGoldRushEnabled());
    Relaunch();
    EXPECT_TRUE(Game().isIdleGoldRushEnabled());
    EXPECT_FALSE(Game().isIdleGoldRushActive());
}

TEST_F(IdleGoldRushTest, AnAdDuringTheRushLengthensItByItsWholeSecondsAndItsEndWaitsForTheAd) {
    LaunchWith(0);
    OpenWorld();
    player->Wait(1.1F);
    Accept();
    const engine::DateTime start = Game().idleGoldRushStartTime().Value;
    AppContext& app = Contexts::sharedInstance().app;
    app.ReplaceLastAdDuration(start.AddSeconds(-1), 30);
    player->Frame();
    EXPECT_EQ(Game().idleGoldRushStartTime().Value, start);
    app.ReplaceLastAdDuration(start.AddSeconds(5), 15.9F);
    player->Frame();
    EXPECT_EQ(Game().idleGoldRushStartTime().Value, start.AddSeconds(15));

    app.isShowingAd(true);
    player->MoveClock(100);
    player->Frame();
    EXPECT_TRUE(Game().isIdleGoldRushActive());
    app.isShowingAd(false);
    player->Frame();
    EXPECT_FALSE(Game().isIdleGoldRushActive());
}

/// The shipped world, with the rush on offer from the start.
class IdleGoldRushScreenTest : public FlowTest {
protected:
    IdleGoldRushScreenTest() {
        assets.Write(fmt::format("templates/{}.xml", IdleGoldRush::IntroPopup),
                     R"(<Rect extends="Ui/Popup"><ModalUiPopup/></Rect>)");
        ConfigureForFixture("Idle Config", R"({"MinLevelForIdleGoldRush": 0, "UpgradedIdleRequirement": 0})");
        StoreProgress(6, 6);
    }

    static GameEntity Intro() {
        for (const GameEntity entity : Game().GetGroup(GameMatcher::Asset())) {
            if (entity.asset().Value == IdleGoldRush::IntroPopup && !entity.isDestroyed()) {
                return entity;
            }
        }
        return {};
    }
    static std::string Timer() {
        const engine::GameObject* const label =
            engine::FindAmong(engine::Scene::Current().Roots(), "IdleGoldRushUi/Running/Timer");
        return label && label->ActiveInHierarchy() ? label->RequireComponent<engine::Text>().GetText() : "";
    }
};

TEST_F(IdleGoldRushScreenTest, TheButtonOffersTheRushAgainThenTheScreenCountsDownAndGoesWithIt) {
    LaunchToMenu();
    Play("tap \"Brevanor MainMenu/IdleWorldButton/Button\"\nwait 1.5");
    ASSERT_TRUE(Intro());
    IdleGoldRush::Decline(Contexts::sharedInstance(), Intro());
    Play("wait 0.5\ntap \"IdleGoldRushUi/Offer\"\nwait 0.5");
    ASSERT_TRUE(Intro());
    EXPECT_EQ(Timer(), "");

    IdleGoldRush::Accept(Contexts::sharedInstance(), Intro());
    player->Frame();
    EXPECT_EQ(Timer(), "0:30");
    EXPECT_EQ(Drive::FindTappable("IdleGoldRushUi/Offer"), nullptr);
    Play("wait 2.05");
    EXPECT_EQ(Timer(), "0:28");
    player->MoveClock(30);
    Play("wait 0.1");
    EXPECT_EQ(engine::FindAmong(engine::Scene::Current().Roots(), "IdleGoldRushUi"), nullptr);
}

} // namespace
} // namespace Tolvane
