// What each backend is sent, where a tracker derives something or the backends differ.
#include "analytics/TrackingFixture.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/SkinConfig.h"
#include "model/values/SkinData.h"

namespace Tolvane {
namespace {

using namespace testing;

// Calls the tracking service with fixed inputs and compares, as text, what Firebase, Facebook,
// Adjust and the engine's analytics were handed. The constructor boots the fixture, which forgets
// the start-up events, and then sets the game state that the trackers read. Sent clears the
// record, makes one call and returns the events of one service. Those of the other services stay
// readable through Events until the next Forget. Where a whole line is compared, an added, lost or
// renamed parameter breaks the test.
class TrackersTest : public TrackingFixture {
protected:
    TrackersTest() {
        Boot();
        game.SetLevelType("Normal");
        // The fraction must be cut off and not rounded: 100.9 seconds are reported as
        // level_start_ts=100.
        game.SetLevelStartTimestamp(engine::DateTime::UnixEpoch().AddSeconds(100.9));
        game.SetCurrency(40);
    }

    /// The events that one call sends to a service.
    static Lines Sent(std::string_view service, const std::function<void()>& call) {
        Forget();
        call();
        return Events(service);
    }

    // The duration tells the backends apart: Firebase gets the number 1234.5, Facebook and the
    // engine the text 1,234.50, and Adjust the text 1234.
    const LevelMetaData play{.Fails = 2, .Duration = 1234.5f, .Retries = 1, .Hint = true};
};

TEST_F(TrackersTest, APlayedLevelReachesEachBackendInItsOwnForm) {
    // The fixture's clock stands at noon, so a start at 11:58:30 gives the session length of 90
    // seconds that Adjust is sent.
    app.SetSessionStart({2026, 1, 5, 11, 58, 30});
    app.SetTotalSessions(3);
    // Both level numbers count from zero in the call and from one in the events: 4 becomes level
    // 5, and 11 becomes shown level 12.
    Tracking().TrackLevelStart(4, 11, true, "Normal", LevelUnlockType::Progression);
    Tracking().TrackLevelComplete(4, 11, true, play);

    // The version belongs to the kind of event and is no running count: level_start has 2,
    // level_end has 3, and the events of the other tests have 1.
    EXPECT_THAT(
        Events("firebase"),
        ElementsAre(
            "level_start level=12 level_id=5 level_start_ts=100 previous_result='app_start' "
            "progression='Normal' reused='True' version=2",
            "level_end duration=1234.5 hint='True' level=12 level_id=5 level_start_ts=100 meta_data1=0 "
            "meta_data2=0 meta_data3=0 progression='Normal' result='complete' reused='True' version=3"));
    EXPECT_THAT(Events("facebook"), ElementsAre("level_start level='5' reused='True' shown_level='12'",
                                                "level_complete duration='1,234.50' fails='2' hint='True' "
                                                "level='5' retries='1' reused='True' shown_level='12'"));
    // Adjust is told of the completion only; the start of the level must not appear here.
    EXPECT_THAT(
        Events("adjust"),
        ElementsAre("level_complete current_session_length='90' duration='1234' fails='2' hint='True' "
                    "level='5' retries='1' reused='True' shown_level='12' total_sessions='3'"));
    EXPECT_THAT(Events("engine"), ElementsAre("level_start level_index=5 reused=true shown_level=12",
                                              "level_complete duration='1,234.50' fails='2' hint='True' "
                                              "level_index=5 retries='1' reused=true shown_level=12"));
    EXPECT_THAT(
        log.Lines(),
        IsSupersetOf({"TrackLevelStart(5, 12, True, progression)",
                      "TrackLevelComplete(5, 12, True, Fails: 2, Retries: 1, Time: 1,234.50s, Hint: True)"}));
}

TEST_F(TrackersTest, DerivedValuesAndOddSpellings) {
    const AdCallParameters hint{"level_hint", "7"};
    app.SetTotalRewardedVideos(2);
    TrackingService& tracking = Tracking();
    // A row names the service to look at, the call, and all the events that service must get from
    // it. Some values are worked out: a revenue of 1 over 4 impressions gives an ecpm_unit of
    // 0.25. The long value_to_sum is the float 0.1 widened to a double, while Adjust gets the
    // short text 0.1. A button value of nullopt leaves the key out, but an empty string is sent as
    // an empty value. Banner revenue makes two Firebase events out of one call.
    const struct {
        const char* Service;
        std::function<void()> Call;
        Lines Expected;
    } cases[] = {
        {"facebook",
         [&] { tracking.TrackChallengeLevelRestart(0, play); },
         {"challenge_restart duration='1,234.50' fails='2' level='1' retries='0'"}},
        {"facebook",
         [&] { tracking.TrackRewardedVideoClick(hint, "f"); },
         {"AdClick ad_funnel='f' ad_type='rewarded_video' details='7' fb_content_type='level_hint' "
          "value_to_sum=0.10000000149011612"}},
        {"facebook",
         [&] { tracking.TrackIdleUpgradeDecoration(1, 0, 3, 2); },
         {"idle_upgrade_decoration area='1_0' decoration='1_0_3' id='1_0_3_2' island='1' level='2'"}},
        {"facebook",
         [&] { tracking.TrackIdleTutorialComplete(3); },
         {"tutorial_complete tutorial_name='idle_world' tutorial_step=''"}},
        {"facebook",
         [&] { tracking.TrackGiftBox(GiftBoxRewardType::Puzzle, "p", "normal", 1, 9, false); },
         {"gift_box amount=1 level='9' progression='normal' result='decline' reward_id='p' "
          "reward_type='puzzle_piece'"}},
        {"firebase",
         [&] { tracking.TrackInterstitialEcpmRecord(4, 1); },
         {"ecpm_record ad_type='interstital' ecpm_unit=0.25 total_impressions=4 total_revenue=1.0 "
          "version=1"}},
        {"firebase",
         [&] { tracking.TrackBannerRevenue(0.5, "US", "n", "u"); },
         {"ad_revenue_paid adUnitId='u' ad_type='banner' country='US' network='n' revenue=0.5 version=1",
          "ad_impression ad_format='banner' ad_platform='applovin' ad_source='n' ad_unit_name='u' "
          "currency='USD' value=0.5 version=1"}},
        {"firebase",
         [&] { tracking.TrackButtonClicked("b", std::nullopt); },
         {"gui_interaction gui_element='b' version=1"}},
        {"firebase",
         [&] { tracking.TrackButtonClicked("b", ""); },
         {"gui_interaction gui_element='b' value='' version=1"}},
        {"adjust",
         [&] { tracking.TrackAggregatedAdRevenue(0.1f); },
         {"aggregated_ad_revenue currency='USD' partner.currency='USD' partner.revenue='0.1' revenue='0.1'"}},
        {"engine",
         [&] { tracking.TrackLevelRetry(0, 0, false, play); },
         {"level_quit level_index=1 reused=false shown_level=1"}},
        {"engine",
         [&] { tracking.TrackRewardedVideoRevenue(hint, "f", 0.5, "US", "n", "u"); },
         {"ads_metadata ad.revenue=0.5"}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Sent(each.Service, each.Call), each.Expected);
    }

    Forget();
    // The total was set to 2 above, so the 3 in the property already includes the video completed
    // by this call.
    tracking.TrackRewardedVideoComplete(hint, "f", "US", "n", "u");
    tracking.TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus::NotRequired);
    EXPECT_THAT(Properties("firebase"), ElementsAre("total_rewarded=3", "tracking_auth_status=NotRequired"));
}

TEST_F(TrackersTest, TheLevelEndTellsWhatKindOfLevelItWas) {
    // The skipped play is what gives result='skip'. If no event was sent, at(0) throws and the
    // test fails there.
    const auto end = [&] {
        return Sent("firebase", [&] { Tracking().TrackLevelComplete(0, 0, false, {.Skipped = true}); }).at(0);
    };
    contexts.config.SetBrevanorConfig(std::make_shared<ScriptableBrevanorConfig>());
    // The level type is still Normal from the constructor; the star level turns it into
    // boss_normal.
    game.isPlayingStarLevel(true);
    EXPECT_THAT(end(), HasSubstr("progression='boss_normal' result='skip'"));

    // The star flag stays set from here on, so the Event type has to win over it.
    game.ReplaceLevelType("Event");
    game.SetEventLevelsTimer(8.5f);
    EXPECT_THAT(end(), AllOf(HasSubstr("progression='Event'"), HasSubstr("time_used=8.5")));

    game.ReplaceLevelType("Challenge");
    const GameEntity challenge = game.CreateEntity();
    challenge.AddChallengeLevel(0, ChallengeDifficulty::Normal);
    challenge.AddChallengeType("Moves");
    game.SetChallengeRemainingMoves(2);
    // The keys are sorted, which puts the challenge values ahead of duration, where StartsWith can
    // check them together.
    EXPECT_THAT(end(), StartsWith("level_end challenge_moves_left=2 challenge_type='Moves' duration"));
}

TEST_F(TrackersTest, AnUpgradeReportsItsCostOrWarnsOfAMissingStructure) {
    const auto upgrade = [&] { Tracking().TrackIdleUpgradeBuilding(0, 2, 1, 5, "hammer"); };
    // No building exists yet, so Firebase gets no event for want of a cost. Adjust needs none and
    // is still told, as the next line reads from the same call.
    EXPECT_THAT(Sent("firebase", upgrade), IsEmpty());
    EXPECT_THAT(Events("adjust"), ElementsAre(HasSubstr("id='0_2_0_1_5'")));

    const GameEntity building = game.CreateEntity();
    building.AddIdleBuilding(0, 2, 1);
    building.AddIdleCurrencyCosts(30);
    // The cost of 30 comes from the building's entity, and the balance of 40 is the currency set
    // in the constructor.
    EXPECT_THAT(Sent("firebase", upgrade),
                ElementsAre("idle_upgrade area=2 balance=40 cost=30 currency_type='hammer' id='0_2_0' "
                            "island=0 purchase_type='coins' type=0 version=1"));
    // Both upgrades have run by now, so one warning means that only the call without a building
    // gave it.
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), SizeIs(1));
}

TEST_F(TrackersTest, ASkinsCostFollowsHowItWasObtained) {
    struct Skin : SkinData {
        std::string Type() const override { return "Pin"; }
    };
    const auto skin = std::make_shared<Skin>();
    // The same skin has three prices: Money takes the 600 of the cost entity for its type, Buy
    // takes this UnlockOrder of 250, and Chest costs 0.
    skin->UnlockOrder = 250;
    const GameEntity entity = game.CreateEntity();
    entity.AddSkinId("gold");
    entity.AddSkinData(skin);
    game.CreateEntity().AddSkinCost("Pin", 600);
    contexts.config.SetSkinConfig(std::make_shared<PrefabSkinConfig>());

    for (const auto& [type, expected] :
         {std::pair{SkinUnlockType::Money, "cost=600 .* method='random' purchase_type='Money'"},
          {SkinUnlockType::Buy, "cost=250 .* method='specific' purchase_type='Buy'"},
          {SkinUnlockType::Chest, "cost=0 .* method='random' purchase_type='Chest'"}}) {
        // The entity holds this same object through the shared pointer, so a change here reaches
        // the tracker without replacing the component.
        skin->UnlockType = type;
        EXPECT_THAT(Sent("firebase", [] { Tracking().TrackSkinUnlocked("Pin", "gold", 3, "", ""); }),
                    ElementsAre(ContainsRegex(expected)));
    }
}

TEST_F(TrackersTest, ADailyTaskReportsTheDaysProgress) {
    // This is noon UTC on 5 January 2026, the time to which the fixture sets the clock. The 60
    // seconds taken off below come back as total_duration=60.
    constexpr std::int64_t Now = 1767614400;
    game.SetLastDailyQuests(Now - 60);
    game.SetTodaysDailyQuests({{.Collected = true}, {}, {.Collected = true}});
    game.SetDailyQuestState(50, false, false, false);
    EXPECT_THAT(
        Sent("firebase", [] { Tracking().TrackDailyTaskComplete(2, "pins", 15); }),
        ElementsAre(AllOf(HasSubstr("completion_order=2 daily_progress='complete' difficulty_type='hard'"),
                          HasSubstr("first_completion='true'"), HasSubstr("total_duration=60"))));
}

} // namespace
} // namespace Tolvane
