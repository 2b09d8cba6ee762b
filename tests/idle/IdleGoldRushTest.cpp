// The gold rush in the running game, on a set clock: when it is offered, its intro, its start, its end and
// its cadence.
#include "idle/goldrush/IdleGoldRush.h"
#include "app/time/TimeService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "idle/IdleTest.h"
#include "idle/goldrush/IdleGoldRushBubbleView.h"
#include "idle/goldrush/IdleGoldRushUiView.h"
#include "journeys/Legible.h"
#include "model/config/IdleConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {

using namespace testing;

// Plays the gold rush at two levels. One fixture runs it on small popup templates and answers the
// intro through IdleGoldRush's own calls, which keeps timing and stored state apart from the
// screens. The other taps through the shipped world, with its buttons, videos, bubbles and
// countdown. Both keep the store across launches, and the step under this key carries the player's
// answer from one launch to the next: 1 and 2 after declines in two launches, 3 once a rush was
// accepted. Settings and progress have to be in place before the launch that should see them.
constexpr const char* StepKey = "Idle.GoldRush.TutorailStep";

class IdleGoldRushTest : public IdleTest {
protected:
    IdleGoldRushTest() {
        // The templates give both popups a view, which IsShown asks for, but no buttons. That is
        // why Accept and Decline call the rush directly instead of tapping.
        for (const char* name : {IdleGoldRush::StatusScreen, IdleGoldRush::IntroPopup}) {
            assets.Write(fmt::format("templates/{}.xml", name), "<Rect><UnityView/></Rect>");
        }
        // Ten levels meet the minimum in Rush exactly, so the default setup sits on the edge where
        // the offer begins.
        StoreProgress(10, 10);
        Rush(R"({"UpgradedIdleRequirement": 0})");
    }

    /// The rush's settings, over an offer from 10 levels that lasts 60 seconds with a bubble every 2.
    void Rush(std::string_view changes) {
        nlohmann::json rush = nlohmann::json::parse(
            R"({"EnableIdleGoldRush": true, "MinLevelForIdleGoldRush": 10, "UpgradedIdleRequirement": 0,
                "IdleGoldRushDurationSeconds": 60, "IdleGoldRushSpawnCooldown": 2})");
        // A merge patch replaces the keys it names and keeps the rest: {"UpgradedIdleRequirement":
        // 2} changes the requirement and leaves the 60 seconds, the 2 second cooldown and the
        // minimum of 10 levels as they are.
        rush.merge_patch(nlohmann::json::parse(changes));
        ConfigureIdle(rush.dump());
    }

    // Asks for a view as well as an entity, so it is stricter than Intro(), which finds the popup
    // as soon as its entity exists. Entities marked destroyed may still be in the group and are
    // passed over.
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
        // The empty entity converts to false, so callers can test the result directly.
        return {};
    }
    // The fallback of -1 tells a step that was never stored from a stored 0.
    static std::int64_t StoredStep() { return Prefs().GetInt(StepKey, -1); }

    void Accept() {
        // A failed ASSERT leaves this helper, not the test that called it. It does keep an empty
        // entity from being passed on.
        ASSERT_TRUE(Intro());
        IdleGoldRush::Accept(Contexts::sharedInstance(), Intro());
        // The frame lets the game's systems act on the answer before the test looks at the state.
        player->Frame();
    }
    void Decline() {
        ASSERT_TRUE(Intro());
        IdleGoldRush::Decline(Contexts::sharedInstance(), Intro());
        player->Frame();
    }
    // What the first run stored is kept, so steps and progress carry over while the state of the
    // running game starts afresh.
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
    // Both limits are inclusive: 9 levels fall short of 10 and 10 suffice, 1 bought level falls
    // short of 2 and 2 suffice. The bought levels matter separately from the completed ones, as
    // the third case has enough of the latter and is still refused.
    const std::vector<Case> cases{{9, 0, 0, false}, {10, 0, 0, true}, {10, 2, 1, false}, {10, 2, 2, true}};
    for (const auto& [completed, requirement, bought, enabled] : cases) {
        SCOPED_TRACE(fmt::format("{} levels, {} required, {} bought", completed, requirement, bought));
        // Clearing first drops the levels bought in the previous case, which would otherwise count
        // towards this one. The progress has to be stored again afterwards.
        stored.clear();
        StoreProgress(completed, completed);
        Rush(fmt::format(R"({{"UpgradedIdleRequirement": {}}})", requirement));
        LaunchWith(10000);
        for (int level = 0; level < bought; ++level) {
            // The same building is bought every time, so the requirement counts levels bought, not
            // different buildings.
            Buy(Building(0, 0, 0));
        }
        // Checked before the world opens: the offer depends on progress alone, while its status
        // screen comes with the world.
        EXPECT_EQ(Game().isIdleGoldRushEnabled(), enabled);
        OpenWorld();
        EXPECT_EQ(IsShown(IdleGoldRush::StatusScreen), enabled);
        Quit();
    }
}

TEST_F(IdleGoldRushTest, TheIntroOpensASecondAfterTheWorldOnlyIfTheWorldIsStillOpen) {
    LaunchWith(0);
    OpenWorld();
    // The two waits bracket the second: nothing after 0.8 seconds, the intro after 1.1.
    player->Wait(0.8F);
    EXPECT_FALSE(Intro());
    player->Wait(0.3F);
    EXPECT_TRUE(IsShown(IdleGoldRush::IntroPopup));

    // Leaving within the second, or coming back with the intro still open, opens no intro over the level.
    Intro().isDestroyed(true);
    // The open and close that follow leave no time for the second to pass inside the world. The
    // 1.5 seconds outside it would bring up the intro if the delay kept running after the world
    // had closed.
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
    // The same entity shows that the first intro was kept rather than replaced, and the count
    // below shows that no second one was laid over it.
    EXPECT_EQ(Intro(), first);
    int intros = 0;
    for (const GameEntity entity : Game().GetGroup(GameMatcher::Asset())) {
        intros += entity.asset().Value == IdleGoldRush::IntroPopup && !entity.isDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(intros, 1);
}

TEST_F(IdleGoldRushTest, TheIntroWaitsWhileTheCameraIsHeldAndComesASecondAfterItIsLetGo) {
    LaunchWith(0);
    OpenWorld();
    player->Wait(0.5F);
    // The camera is held half a second into the delay. By the end of the next wait 2 seconds have
    // passed since the world opened, so the hold alone keeps the intro away.
    Game().ReplaceIdleCameraTargetPosition(engine::Vec3(0), 1, true);
    player->Wait(1.5F);
    EXPECT_FALSE(Intro());
    Game().RemoveIdleCameraTargetPosition();
    // The delay starts over on release. Had it resumed with the half second that was left, the
    // intro would already be here after 0.8 seconds.
    player->Wait(0.8F);
    EXPECT_FALSE(Intro());
    player->Wait(0.3F);
    EXPECT_TRUE(IsShown(IdleGoldRush::IntroPopup));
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
    // Opening the world again in the same launch brings no intro after a decline, although the
    // stored step is still 1. The next launch may ask once more.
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
    // Two declines silence the intro that opens by itself, not the rush: it stays enabled and the
    // status screen still offers it.
    EXPECT_TRUE(Game().isIdleGoldRushEnabled());
    OpenWorld();
    player->Wait(1.1F);
    EXPECT_FALSE(Intro());
    EXPECT_TRUE(IsShown(IdleGoldRush::StatusScreen));
}

TEST_F(IdleGoldRushTest, ARushEndsAtItsWholeSecondsOnTheWallClockOnceARunAndReportsWhatItSpawned) {
    // The coins are for the building bought after the rush has ended.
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
    // The cooldown of 2 seconds has run for about half a second, so about 1.5 should remain. The
    // bounds allow for the frames in between.
    EXPECT_GT(Game().idleGoldRushSpawnBubbleCooldown().Value, 1.0F);
    EXPECT_LT(Game().idleGoldRushSpawnBubbleCooldown().Value, 2.0F);

    // Measuring what has already passed makes the move land 59.5 seconds after the start, however
    // long the waits above took. The rush is still on there, and 0.6 more brings it to 60.1, past
    // its 60 seconds.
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
    // A single element means that the end was reported once. The bubble counts are 0 because none
    // could spawn here, and the 60.1 seconds are reported as 60.
    EXPECT_THAT(Reported("firebase", "idle_frenzy_end",
                         {"bubbles_showed", "bubbles_clicked", "coins_collected", "total_seconds"}),
                ElementsAre("0 0 0 60"));

    // A purchase can switch the offer on, as the table of cases above shows. After a finished rush
    // it must not do so again within the same run.
    Buy(Building(0, 0, 0));
    EXPECT_FALSE(Game().isIdleGoldRushEnabled());
    // That the rush has finished is not carried into the next launch, and the stored step of 3
    // does not stop the offer either.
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
    // An ad stamped one second before the start belongs to the time before the rush and must leave
    // the start where it is.
    app.ReplaceLastAdDuration(start.AddSeconds(-1), 30);
    player->Frame();
    EXPECT_EQ(Game().idleGoldRushStartTime().Value, start);
    // The rush is lengthened by moving its start forward. Of 15.9 seconds the whole 15 count, so
    // the end moves from 60 to 75 seconds after the original start.
    app.ReplaceLastAdDuration(start.AddSeconds(5), 15.9F);
    player->Frame();
    EXPECT_EQ(Game().idleGoldRushStartTime().Value, start.AddSeconds(15));

    // 100 seconds are well past the lengthened end, so the ad on screen is all that holds the rush
    // open. It ends in the first frame after the ad has gone.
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
    // The wait outlasts the intro's delay of one second, so where the intro is due it is open on
    // return, about 0.2 seconds old.
    void OpenWorld() { Play("tap \"Brevanor MainMenu/IdleWorldButton/Button\"\nwait 1.2"); }
    /// Through the intro's button and a video watched to its end.
    void StartRush() {
        Play("tap \"IdleGoldRushIntroPopup/StartButton\"");
        WatchVideo();
    }
    // Bubbles without a view yet are left out, since ViewOf and PointOf need one. Those already
    // fading or bursting are still included until they are destroyed. The tests take back() as the
    // newest, so they depend on the order in which the group returns its entities.
    static std::vector<GameEntity> Bubbles() {
        std::vector<GameEntity> bubbles;
        for (const GameEntity bubble : Game().GetEntities(GameMatcher::IdleGoldRushBubbleValue())) {
            if (!bubble.isDestroyed() && bubble.hasView()) {
                bubbles.push_back(bubble);
            }
        }
        return bubbles;
    }
    static engine::GameObject& ViewOf(GameEntity bubble) { return bubble.view().Value->gameObject(); }
    static engine::Vec2 PointOf(GameEntity bubble) {
        return Drive::WindowRect(*ViewOf(bubble).Find("Node/Button")).Center();
    }
    static int Coins() { return Game().currency().Value; }
    // The number of bubbles caught, then the coins they paid. The component is absent until there
    // is something to count, which reads as a pair of zeros.
    static std::pair<int, int> Collected() {
        return Game().hasIdleGoldRushCollectedBubble()
                   ? std::pair{Game().idleGoldRushCollectedBubble().Amount,
                               Game().idleGoldRushCollectedBubble().CurrencyReceived}
                   : std::pair{0, 0};
    }
    // Tests remember this count and wait for it to rise, which marks a new bubble even when an
    // older one vanishes at the same moment.
    static int Spawned() {
        return Game().hasidleGoldRushSpawnBubblesAmount() ? Game().idleGoldRushSpawnBubblesAmount().Value : 0;
    }

    // Empty both when the label does not exist and when it is inactive, so an empty result means
    // that no countdown is on show.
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
    // About 27.95 of the 30 seconds remain, which reads 0:28. A countdown cut down to whole
    // seconds would already read 0:27.
    Play("wait 2.05");
    EXPECT_EQ(Timer(), "0:28");
    player->MoveClock(30);
    Play("wait 0.1");
    // The whole screen has left the scene. Being merely inactive would not be enough, since the
    // search finds inactive objects too.
    EXPECT_EQ(engine::FindAmong(engine::Scene::Current().Roots(), "IdleGoldRushUi"), nullptr);
}

TEST(IdleGoldRushCountdownTest, ShowsMinutesAndTwoDigitSeconds) {
    // 125 is 2 times 60 plus 5. The minutes are not padded and the seconds are, and 60 has to roll
    // over to 1:00.
    for (const auto& [seconds, text] : {std::pair{125, "2:05"}, {5, "0:05"}, {60, "1:00"}, {0, "0:00"}}) {
        EXPECT_EQ(IdleGoldRushUiView::FormatRemaining(seconds), text) << seconds;
    }
}

TEST_F(IdleGoldRushScreenTest, TheIntroStartsTheRushOnlyForAWatchedVideoAndItsWayOutWaitsThreeSeconds) {
    LaunchToMenu();
    OpenWorld();
    ASSERT_TRUE(Intro());
    const char* const cancel = "IdleGoldRushIntroPopup/CancelButton";
    // Looked up through the popup's view, because a search for something tappable finds nothing
    // while the button is still waiting.
    engine::GameObject* const button = Intro().view().Value->gameObject().Find("CancelButton");
    ASSERT_NE(button, nullptr);
    // A tap before its time does nothing.
    player->TapAt(Drive::WindowRect(*button).Center());
    // The intro is about 0.2 seconds old here, so this makes about 2.7 seconds, just short of
    // three, and the next wait about 3.5.
    Play("wait 2.5");
    EXPECT_TRUE(Intro());
    EXPECT_EQ(Drive::FindTappable(cancel), nullptr);
    Play("wait 0.8");
    EXPECT_NE(Drive::FindTappable(cancel), nullptr);
    EXPECT_EQ(button->RequireComponent<engine::CanvasGroup>().Alpha(), 1);
    // Neither the early tap nor the waiting has counted as a decline.
    EXPECT_EQ(Prefs().GetInt(StepKey), 0);

    Play("tap \"IdleGoldRushIntroPopup/StartButton\"");
    CloseVideo();
    SetAds(platform::SdkMode::Fails);
    Play("tap \"IdleGoldRushIntroPopup/StartButton\"\ntap \"NoAdsPopup/OkButton\"\nwait 0.5");
    EXPECT_TRUE(Intro()) << "a video that was closed early or failed starts nothing";
    EXPECT_FALSE(Game().isIdleGoldRushActive());
    SetAds(platform::SdkMode::Works);
    Play("wait 5");

    StartRush();
    Play("wait 0.5");
    EXPECT_FALSE(Intro());
    EXPECT_TRUE(Game().isIdleGoldRushActive());
    EXPECT_EQ(Prefs().GetInt(StepKey), 3);
    EXPECT_EQ(Timer(), "0:30");
}

TEST_F(IdleGoldRushScreenTest, TheIntroWaitsUntilTheCameraHasShownANewlyUnlockedIslandAndBeenLetGo) {
    // The second island unlocks with these levels, and the world flies to it as it opens.
    StoreProgress(30, 30);
    LaunchToMenu();
    OpenWorld();
    const GameEntity island = Game().GetEntityWithIdleIsland(1);
    // Makes sure that the island has yet to be shown. If it had been, the checks for a missing
    // intro would prove nothing about the camera.
    ASSERT_FALSE(island.isIdleIslandUnlockSeen());
    EXPECT_FALSE(Intro()) << "over the island's unlock";
    ASSERT_TRUE(player->RunUntil([island] { return island.isIdleIslandUnlockSeen(); }));
    EXPECT_FALSE(Intro());
    // The intro's second runs from the moment the camera is let go, not from the opening of the
    // world, which is longer ago than that already.
    Play("wait 1.2");
    EXPECT_TRUE(Intro());
}

TEST_F(IdleGoldRushScreenTest, ABubbleInViewPaysItsValueToOneTapAndOneLeftAloneFadesAndPaysNothing) {
    LaunchToMenu();
    OpenWorld();
    StartRush();
    ASSERT_THAT(Bubbles(), SizeIs(1)) << "the first bubble comes at once";
    const GameEntity tapped = Bubbles().front();
    Play("wait 0.3"); // while it grows in
    const engine::Camera& camera = *Game().idleWorldCamera().Value;
    // Drawn nearer the camera than its place, on the same line of sight, so that no roof comes over it.
    const engine::Vec3 at = ViewOf(tapped).transform().Position();
    // In viewport points x and y run from 0 to 1 across the picture and z is the distance from the
    // camera. Equal x and y with a smaller z therefore mean the same line of sight, drawn at least
    // 10 units nearer.
    const engine::Vec3 seen = camera.WorldToViewportPoint(tapped.position3().Value);
    const engine::Vec3 drawn = camera.WorldToViewportPoint(at);
    EXPECT_NEAR(drawn.x, seen.x, 1e-4F);
    EXPECT_NEAR(drawn.y, seen.y, 1e-4F);
    EXPECT_LT(drawn.z, seen.z - 10);
    EXPECT_THAT(seen.x, AllOf(Gt(0.1F), Lt(0.9F)));
    EXPECT_THAT(seen.y, AllOf(Gt(0.0F), Lt(1.0F)));
    const int value = tapped.idleGoldRushBubbleValue().Value;
    EXPECT_THAT(value, AnyOf(5, 10, 20));
    const auto& view = ViewOf(tapped).RequireComponent<IdleGoldRushBubbleView>();
    EXPECT_EQ(view.Icon->GetSprite(), value == 5 ? view.Value5 : value == 10 ? view.Value10 : view.Value20);
    // Without a difference between the sprites the check above could pass with the wrong picture.
    EXPECT_NE(view.Value5, view.Value20);

    // Three presses, two of them in one frame, pay once.
    const int before = Coins();
    const engine::Vec2 point = PointOf(tapped);
    using Kind = platform::WindowEvent::Kind;
    // Send queues no frame of its own, so both presses reach the game together. The point was
    // taken beforehand, as the view goes away once the bubble is caught.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp}) {
        player->Send({.Type = kind, .X = point.x, .Y = point.y});
    }
    player->TapAt(point);
    Play("wait 0.5");
    EXPECT_FALSE(tapped) << "it vanishes within half a second";
    EXPECT_EQ(Coins(), before + value);
    EXPECT_EQ(Collected(), std::pair(1, value));
    // The reported balance already includes the bubble's value.
    EXPECT_THAT(Reported("firebase", "currency_receive", {"location", "amount", "balance", "currency_type"}),
                Contains(fmt::format("idle_collect_frenzy {} {} SoftCurrency", value, before + value)));

    // The next bubble, left alone, fades when its time is up.
    const int spawned = Spawned();
    ASSERT_TRUE(player->RunUntil([spawned] { return Spawned() > spawned; }));
    const GameEntity alone = Bubbles().back();
    // The checks sit a tenth of a second on either side of the configured lifetime. When it is up
    // the bubble is first marked and fades, and the entity is gone within the following half
    // second.
    const float lifetime = Contexts::sharedInstance().config.idle().IdleGoldRushBubbleDisappearTime();
    player->Wait(lifetime - 0.1F);
    EXPECT_TRUE(alone && !alone.isIdleGoldRushBubbleDestroy());
    player->Wait(0.2F);
    EXPECT_TRUE(alone && alone.isIdleGoldRushBubbleDestroy());
    player->Wait(0.5F);
    EXPECT_FALSE(alone);
    EXPECT_EQ(Coins(), before + value);
    EXPECT_EQ(Collected(), std::pair(1, value));
}

TEST_F(IdleGoldRushScreenTest, ATapAnywhereOnABubbleTakesItAndNoneReachesTheAreaBeneath) {
    LaunchToMenu();
    OpenWorld();
    StartRush();
    ASSERT_THAT(Bubbles(), SizeIs(1));
    const GameEntity bubble = Bubbles().front();
    // Over the first area, where a tap that fell through would choose it and open the build panel.
    const engine::Vec3 area = engine::FindAmong(engine::Scene::Current().Roots(), "Islands/Island-1/Area 1")
                                  ->transform()
                                  .Position();
    // Moving the bubble puts its tap target over the area, so a tap that is not taken would show
    // up as a selected area.
    bubble.ReplacePosition3({area.x, 5, area.z});
    Play("wait 0.3");
    const int before = Coins();
    const int value = bubble.idleGoldRushBubbleValue().Value;
    // On its bar of time, below the bubble itself; then again while it bursts.
    const engine::Vec2 bar = Drive::WindowRect(*ViewOf(bubble).Find("Node/Timer")).Center();
    player->TapAt(bar);
    // Short enough that the burst is still playing when the second tap lands. The bubble has been
    // paid by then but must still take the tap.
    Play("wait 0.1");
    player->TapAt(bar);
    Play("wait 0.6");
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Coins(), before + value);
    EXPECT_FALSE(Game().hasIdleAreaSelected()) << "the tap reached the area beneath";
    EXPECT_FALSE(Drive::IsShown("IdleBuildUi/Panel/Items/Content/IdleBuildingUi"));

    // One whose time is up takes the tap too while it fades, and pays nothing.
    const int spawned = Spawned();
    ASSERT_TRUE(player->RunUntil([spawned] { return Spawned() > spawned; }));
    const GameEntity fading = Bubbles().back();
    fading.ReplacePosition3({area.x, 5, area.z});
    // The entity is tested before its flag is read, because it may be gone by the time the
    // condition is asked.
    ASSERT_TRUE(player->RunUntil([fading] { return fading && fading.isIdleGoldRushBubbleDestroy(); }));
    player->TapAt(PointOf(fading));
    Play("wait 0.6");
    EXPECT_FALSE(Game().hasIdleAreaSelected()) << "the tap reached the area beneath";
    EXPECT_EQ(Coins(), before + value);
}

class IdleGoldRushScreenByLanguageTest : public IdleGoldRushScreenTest,
                                         public testing::WithParamInterface<std::string> {};

TEST_P(IdleGoldRushScreenByLanguageTest, TheRushShowsItsTimeUnderTheBarInEveryLanguageAndShape) {
    InEachShape(options, GetParam(), [&] {
        // The body runs once for every shape, so it starts from a cleared store and quits at its
        // end to let the next launch pick up the new options.
        stored.clear();
        StoreProgress(6, 6);
        LaunchToMenu();
        OpenWorld();
        StartRush();
        Play("wait 1.05");
        EXPECT_EQ(Timer(), "0:29");
        const engine::Rect pill = Drive::WindowRect(*Drive::FindShown("IdleGoldRushUi/Running"));
        const engine::Rect label = Drive::WindowRect(*Drive::FindShown("IdleGoldRushUi/Running/Timer"));
        const engine::Rect close = Drive::WindowRect(*Drive::FindShown("IdleUi/CloseButton"));
        // The intersection equals the label just when the label lies wholly inside the pill.
        // Window y grows downwards, so the next check places the pill below the close button.
        EXPECT_TRUE(pill.Intersection(label) == label) << "the time stands out of its pill";
        EXPECT_GE(pill.Min.y, close.Max.y) << "the time is under the top bar's buttons";
        EXPECT_GE(pill.Min.x, 0);
        ExpectLegible(*player, "IdleGoldRushUi");
        Quit();
    });
}

INSTANTIATE_TEST_SUITE_P(, IdleGoldRushScreenByLanguageTest, testing::ValuesIn(ShippedLanguages()),
                         NameOfLanguage);

TEST_F(IdleGoldRushScreenTest, EveryBubbleShowsWholeBelowTheCountdownAboveTheBuildPanelAndClearOfTheOthers) {
    // With an area chosen the panel leaves the world its least room, and the picture has risen into the bars.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The size is read at launch, so it is set before LaunchToMenu and the game quits at the
        // end of the round.
        options.Width = width;
        options.Height = height;
        stored.clear();
        StoreProgress(6, 6);
        LaunchToMenu();
        OpenWorld();
        StartRush();
        Play("tap \"Islands/Island-1/Area 1\"\nwait 2");
        const float countdown = Drive::WindowRect(*Drive::FindShown("IdleGoldRushUi/Running")).Max.y;
        const float panel = Drive::WindowRect(*Drive::FindShown("IdleBuildUi/Panel")).Min.y;
        for (int bubble = 0; bubble < 8; ++bubble) {
            const int spawned = Spawned();
            // The count alone is not enough: a bubble may be counted before it has a view, and
            // back() needs a list that is not empty.
            ASSERT_TRUE(player->RunUntil([spawned] { return Spawned() > spawned && Bubbles().size() > 0; }));
            player->Frame();
            const GameEntity newest = Bubbles().back();
            const engine::Rect shown = Drive::WindowRect(ViewOf(newest));
            EXPECT_GE(shown.Min.y, countdown) << "a bubble under the countdown or the top bar";
            EXPECT_LE(shown.Max.y, panel) << "a bubble under the panel";
            EXPECT_GE(shown.Min.x, 0);
            EXPECT_LE(shown.Max.x, float(width));
            for (const GameEntity other : Bubbles()) {
                // Within a pixel, where the two edges are measured apart.
                const engine::Rect both = shown.Intersection(Drive::WindowRect(ViewOf(other)));
                // Two bubbles overlap when their common area exceeds a pixel both ways. A strip 40
                // wide and 0.6 high passes, one of 40 by 3 fails. The newest is also in the list
                // and is not compared with itself.
                EXPECT_TRUE(other == newest || both.Width() <= 1 || both.Height() <= 1)
                    << "a bubble over another";
            }
        }
        Quit();
    }
}

TEST_F(IdleGoldRushScreenTest, TheRushsEndFadesItsBubblesAndLeavingTheWorldTakesThemAtOnce) {
    LaunchToMenu();
    OpenWorld();
    StartRush();
    Play("wait 2.2");
    const std::vector<GameEntity> shown = Bubbles();
    ASSERT_THAT(shown, SizeIs(Ge(2)));
    const int coins = Coins();
    // Moves the clock past the rush's 30 seconds in one step, so the bubbles fade because the rush
    // is over and not because their own time is up.
    player->MoveClock(30);
    player->Frame();
    for (const GameEntity bubble : shown) {
        EXPECT_TRUE(bubble.isIdleGoldRushBubbleDestroy());
    }
    Play("wait 0.6");
    EXPECT_THAT(Bubbles(), IsEmpty());
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(
        Reported("firebase", "idle_frenzy_end", {"bubbles_showed", "bubbles_clicked", "coins_collected"}),
        ElementsAre(fmt::format("{} 0 0", Spawned())));

    // In the next launch the intro comes only from the button, and leaving the world ends every bubble.
    Quit();
    LaunchToMenu();
    OpenWorld();
    // The first launch stored step 3, so the intro no longer opens by itself and has to be reached
    // through the offer button.
    EXPECT_FALSE(Intro());
    Play("tap \"IdleGoldRushUi/Offer\"\nwait 0.5");
    StartRush();
    Play("wait 1.5");
    ASSERT_THAT(Bubbles(), Not(IsEmpty()));
    Play("tap \"IdleUi/CloseButton\"");
    // No wait comes before this check: leaving the world removes the bubbles without the fade that
    // the end of a rush gives them.
    EXPECT_THAT(Bubbles(), IsEmpty());
    const int spawned = Spawned();
    Play("wait 3");
    EXPECT_TRUE(Game().isIdleGoldRushActive()) << "the rush runs on outside the world";
    EXPECT_EQ(Spawned(), spawned);
}

TEST_F(IdleGoldRushScreenTest, ASpawnRangeOutOfSightSkipsItsBubblesAndTheCadenceGoesOn) {
    // The offset puts every spawn place far outside the camera's view.
    Configure("Idle Config", R"({"IdleGoldBubbleSpawnOffset": [100000, 0, 0]})");
    LaunchToMenu();
    OpenWorld();
    StartRush();
    Play("wait 2.5");
    EXPECT_TRUE(Game().isIdleGoldRushActive());
    EXPECT_THAT(Bubbles(), IsEmpty());
    EXPECT_EQ(Spawned(), 0);
    // The cooldown was started again after the first bubble was skipped. Skipped bubbles are not
    // counted as spawned.
    EXPECT_GT(Game().idleGoldRushSpawnBubbleCooldown().Value, 0);
}

TEST_F(IdleGoldRushScreenTest, AQuitOrAKillDuringTheRushKeepsWhatWasCaughtOnceAndEndsTheRush) {
    for (const bool kill : {false, true}) {
        // Closing with no further frame, after one frame and during the burst covers the moments
        // at which the payment could be shown but not yet stored, or be stored twice.
        for (const int frames : {0, 1, 20}) {
            SCOPED_TRACE(fmt::format("{} {} frames after a catch", kill ? "killed" : "quit", frames));
            stored.clear();
            StoreProgress(6, 6);
            LaunchToMenu();
            OpenWorld();
            StartRush();
            Play("wait 0.3");
            ASSERT_THAT(Bubbles(), Not(IsEmpty()));
            const GameEntity bubble = Bubbles().front();
            const int value = bubble.idleGoldRushBubbleValue().Value;
            const int before = Coins();
            player->TapAt(PointOf(bubble));
            for (int frame = 0; frame < frames; ++frame) {
                player->Frame();
            }
            kill ? Kill() : Quit();
            // Read from the store itself after the game has gone. The exact sum rules out both a
            // lost catch and one paid twice, and the next launch has to start from the same
            // balance.
            EXPECT_EQ(std::get<std::int64_t>(stored.at("Game.Currency")), before + value);
            EXPECT_EQ(std::get<std::int64_t>(stored.at(StepKey)), 3);

            LaunchToMenu();
            EXPECT_EQ(Coins(), before + value);
            EXPECT_FALSE(Game().isIdleGoldRushActive());
            EXPECT_TRUE(Game().isIdleGoldRushEnabled()) << "offered again, from the button";
            Quit();
        }
    }
}

} // namespace
} // namespace Tolvane
