/*
 * Runs the event levels' feature by hand, without a level provider or any views, to check its
 * rewards, ranks, timer and play records. The fixture sets up the services, two small configs and
 * the entities the feature works on, and Start then builds the feature from them. From there a
 * test changes components in the shared game context, calls Execute as a frame would, and reads
 * the result back from the context or from UserData. Configs and stored values therefore have to
 * be in place before Start.
 */
#include "app/assets/Assets.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/assets/Resources.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/EventLevelsConfig.h"
#include "platform/Platform.h"
#include "puzzles/events/EventLevelsFeature.h"
#include "puzzles/events/EventLevelsRewardConfig.h"
#include "support/EngineTest.h"
#include "ui/modals/ModalService.h"

#include <fstream>

namespace Tolvane {
namespace {

using testing::ElementsAre;

// The rank cases below are built on these limits of 10, 20 and 30 seconds.
constexpr char Config[] = R"({
  "GoldRequiredTimesInSeconds": 10, "SilverRequiredTimesInSeconds": 20, "BronzeRequiredTimesInSeconds": 30,
  "EventStartTime": "2026-12-01,10:00", "EventEndTime": "2027-01-31,22:00"})";
constexpr char Rewards[] = R"({"Rewards": [{"Type": {"Value": "Theme"}}, {"Type": {"Value": "Pin"}},
                                          {"Type": {"Value": "Trail"}}]})";

// A base rather than a member of the fixture, because bases are built in the order they are
// listed: the platform exists before EngineTest is constructed and outlives its destruction.
struct WithPlatform {
    platform::Platform device{{}};
};

class EventLevels : protected WithPlatform, public EngineTest {
protected:
    // Stops short of building the feature, so that a test can still store claims or write other
    // configs before it calls Start.
    EventLevels() {
        TimeService::SetInstance(std::make_unique<TimeService>(std::make_unique<UnityTimeProvider>()));
        ModalService::SetInstance(std::make_unique<ModalService>(contexts));
        assets.Write("config/Brevanor EventLevelsConfig.json", Config);
        assets.Write("config/Brevanor EventLevelsRewardConfig.json", Rewards);
        const AppEntity module = contexts.app.CreateEntity();
        module.AddGame("Brevanor", nullptr);
        module.isActiveGame(true);
        // Starts out empty, so the single blocker counted in the rank test can only have been
        // added after this.
        contexts.game.ReplaceDefaultGameUiBlockers({});
        // Where the feature lays its progress bar; no view system makes it here.
        const GameEntity canvas = contexts.game.CreateEntity();
        canvas.isGameCanvas(true);
        canvas.AddView({});
    }

    // The one Execute takes the feature through its first frame, so a test finds the outcome of
    // that frame when Start returns.
    void Start() {
        feature = std::make_unique<Brevanor::EventLevelsFeature>(contexts);
        feature->Initialize();
        feature->Execute();
    }

    /// Plays an event level for some frames, as the start of a level leaves the game.
    void Play(int level, int frames) {
        // Type and level are set once, before the first frame. Each round then moves the engine's
        // clock first and lets the feature see the new time after it; 60 rounds come to about one
        // second.
        contexts.game.ReplaceLevelType(LevelTypes::Event);
        contexts.game.ReplaceCurrentLevel(level);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            feature->Execute();
        }
    }

    float Timer() const { return contexts.game.eventLevelsTimer().Value; }

    Contexts& contexts = Contexts::sharedInstance();
    // Null until Start. As a member it is destroyed before the EngineTest and platform bases it
    // runs on.
    std::unique_ptr<Brevanor::EventLevelsFeature> feature;
};

TEST_F(EventLevels, EachRankHasItsRewardAndItsStoredClaim) {
    // Rank 0 has nothing stored, rank 1 has the valid mark and rank 2 a number that is neither 0
    // nor 1.
    UserData::Write("Brevanor.EventLevels.Rewards.1.Claimed", 1);
    UserData::Write("Brevanor.EventLevels.Rewards.2.Claimed", 7);
    Start();
    std::vector<std::string> rewards;
    for (int rank = 0; rank < 3; ++rank) {
        const GameEntity reward = contexts.game.GetEntityWithEventLevelsReward(rank);
        rewards.push_back(reward.eventLevelsReward().Value->SkinType() +
                          (reward.isEventLevelsRewardClaimed() ? " claimed" : ""));
    }
    EXPECT_THAT(rewards, ElementsAre("Theme", "Pin claimed", "Trail")) << "only 1 reads as claimed";
    // Ranks run from 0 to 2, so looking up 3 finds no live entity.
    EXPECT_FALSE(contexts.game.GetEntityWithEventLevelsReward(3).isEnabled());

    // Now the other way, from the entities to storage, with one claim set and one taken back. The
    // defaults given to Read, 0 and 5, differ from the values expected, so a missing key cannot
    // pass for a written one.
    contexts.game.GetEntityWithEventLevelsReward(0).isEventLevelsRewardClaimed(true);
    contexts.game.GetEntityWithEventLevelsReward(1).isEventLevelsRewardClaimed(false);
    feature->Execute();
    EXPECT_EQ(UserData::Read("Brevanor.EventLevels.Rewards.0.Claimed", 0), 1);
    EXPECT_EQ(UserData::Read("Brevanor.EventLevels.Rewards.1.Claimed", 5), 0);
}

TEST_F(EventLevels, TheRankFollowsTheTimeAndEqualityReachesItOnlyInEventLevels) {
    Start();
    contexts.game.ReplaceLevelType(LevelTypes::Event);
    // Far beyond bronze before any rank was reached: the component stays absent, and
    // EventLevelsRankOf answers 3 for that.
    contexts.game.ReplaceEventLevelsTimer(400);
    feature->Execute();
    EXPECT_FALSE(contexts.game.hasEventLevelsRank()) << "a run that starts slower than bronze ranks none";
    EXPECT_EQ(EventLevelsRankOf(contexts.game), 3);

    // A limit belongs to the better rank: 10 is still gold and 10.5 is silver. The times also jump
    // back, from 30.1 to 5, so the rank has to follow the present time and not merely fall.
    const std::vector<std::pair<float, int>> cases = {{0, 0},  {10, 0},    {10.5F, 1}, {20, 1}, {29.9F, 2},
                                                      {30, 2}, {30.1F, 3}, {5, 0},     {400, 3}};
    for (const auto& [time, rank] : cases) {
        contexts.game.ReplaceEventLevelsTimer(time);
        feature->Execute();
        EXPECT_EQ(EventLevelsRankOf(contexts.game), rank) << time << " s";
    }
    contexts.game.ReplaceEventLevelsTimer(1);
    feature->Execute();
    EXPECT_EQ(contexts.game.defaultGameUiBlockers().Value.size(), 1U) << "the default HUD is hidden";
    contexts.game.ReplaceLevelType(LevelTypes::Normal);
    feature->Execute();
    EXPECT_FALSE(contexts.game.hasEventLevelsRank()) << "a normal level has no rank";
    EXPECT_TRUE(contexts.game.defaultGameUiBlockers().Value.empty()) << "and shows the default HUD";
}

TEST_F(EventLevels, TheTimerRunsOnlyWhileALevelIsInPlay) {
    Start();
    contexts.game.ReplaceEventLevelsTimer(0);
    Play(0, 60);
    EXPECT_NEAR(Timer(), 1, 0.05F);

    // Each entry names a state that must hold the timer and can switch it on and off again, so
    // that the next one is tested alone.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> covers = {
        {"complete", [&](bool on) { contexts.game.isLevelComplete(on); }},
        {"failed", [&](bool on) { contexts.game.isLevelFailed(on); }},
        {"paused", [&](bool on) { contexts.gameState.isPause(on); }},
        {"popup",
         [&](bool on) {
             if (on) {
                 contexts.game.CreateEntity().AddModalCategory(ModalCategory::Popup);
             } else {
                 // Removes the popup by its category, as the entity made above is not kept.
                 for (GameEntity modal : contexts.game.GetGroup(GameMatcher::ModalCategory()).GetEntities()) {
                     modal.Destroy();
                 }
             }
         }},
    };
    for (const auto& [name, cover] : covers) {
        const float before = Timer();
        // Set before the first frame, and compared exactly below, since not even one frame may add
        // time.
        cover(true);
        Play(1, 30);
        EXPECT_EQ(Timer(), before) << name;
        cover(false);
    }
    // Half a second on top of the first full one; the 120 covered frames in between added nothing.
    Play(1, 30);
    EXPECT_NEAR(Timer(), 1.5F, 0.05F) << "the run's time goes on over the next level";
}

TEST_F(EventLevels, EachEventLevelKeepsItsOwnPlayRecord) {
    Start();
    // Level 2 comes up twice with level 5 in between, so its second visit must pick up the stored
    // count and raise it from 1 to 2, while level 5 stays at 1.
    for (const int level : {2, 5, 2}) {
        contexts.game.ReplaceLevelType(LevelTypes::Event);
        contexts.game.ReplaceCurrentLevel(level);
        LevelService::InitializeEventLevelMetaData(level);
        PlayRecord::Edit(contexts.game, [](LevelMetaData& record) { ++record.Retries; });
        feature->Execute();
    }
    EXPECT_THAT(UserData::Read("Brevanor.Level.Event.2.MetaData", ""), testing::HasSubstr("\"Retries\":2"));
    EXPECT_THAT(UserData::Read("Brevanor.Level.Event.5.MetaData", ""), testing::HasSubstr("\"Retries\":1"));
    EXPECT_FALSE(UserData::Has("Brevanor.Level.Normal.MetaData"));
}

/// The shipped tuning: the thresholds rise from gold to bronze, each rank pays, and each reward names a skin
/// type.
TEST_F(EventLevels, TheShippedTuningRanksInOrderAndRewardsEveryRank) {
    // Overwrites the fixture's small configs under the same names, which works only ahead of
    // Start.
    for (const char* file :
         {"config/Brevanor EventLevelsConfig.json", "config/Brevanor EventLevelsRewardConfig.json"}) {
        std::ifstream shipped(engine::Resources::ProgramFolder() / "assets" / file);
        assets.Write(file, std::string(std::istreambuf_iterator<char>(shipped), {}));
    }
    Start();
    const IEventLevelsConfig& config = *contexts.config.eventLevelsConfig().value;
    // The limits must differ, not just be in order: with gold and silver both at 20, a time of 20
    // would be gold and 20.1 already bronze, leaving silver out of reach.
    EXPECT_LT(0, config.GoldRequiredTimesInSeconds());
    EXPECT_LT(config.GoldRequiredTimesInSeconds(), config.SilverRequiredTimesInSeconds());
    EXPECT_LT(config.SilverRequiredTimesInSeconds(), config.BronzeRequiredTimesInSeconds());
    for (int rank = 0; rank < 3; ++rank) {
        // The fallback is paid for a first claim when no skin can be given, the repeat sum for
        // later claims, so a zero in either would leave a player with nothing.
        EXPECT_GT(LevelService::GetEventLevelFallbackCurrency(rank), 0) << rank;
        EXPECT_GT(LevelService::GetEventLevelRepeatCurrency(rank), 0) << rank;
    }
    EXPECT_LT(LevelService::GetEventStartTime(), LevelService::GetEventEndTime());
    const auto& rewards = contexts.config.eventLevelsRewardConfig().value->GetRewards();
    // One reward for each rank, 0 to 2.
    ASSERT_EQ(rewards.size(), 3U);
    for (const auto& reward : rewards) {
        EXPECT_THAT(reward->SkinType(), testing::AnyOf("Placeable", "Pin", "Theme", "Trail", "Wall"));
    }
}

} // namespace
} // namespace Tolvane
