/*
 * Checks how skins are loaded from a JSON catalogue, unlocked, priced, selected and stored, by
 * driving a real SkinFeature frame by frame on a simulated clock. A base fixture prepares the
 * services, a catalogue and an active game; two derived fixtures swap in their own catalogue and
 * add helpers for unlocking or for the progress bar. Tests write assets and saved keys first, then
 * call Start, change entities, and run Execute before looking at derived components or stored
 * values. State passes between runs only through UserData, the assets and the clock, because
 * Restart rebuilds the contexts and the feature. Several tests depend on which frame a change is
 * stored in, so the number of Execute calls matters.
 */
#include "analytics/TrackingService.h"
#include "app/assets/Assets.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "model/config/BrevanorConfig.h"
#include "platform/Platform.h"
#include "skins/SkinFeature.h"
#include "skins/SkinProgressSystems.h"
#include "skins/SkinService.h"
#include "skins/SkinUnlockSystems.h"
#include "support/EngineTest.h"
#include "ui/looks/Looks.h"

#include <climits>

namespace Tolvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

// The values are picked for their edge cases: a and c share order 7 to expose how ties are sorted,
// and p is listed before q although q has the lower order. An entry without UnlockType counts as
// Money and one without UnlockOrder sorts as 0, which is why d and off come ahead of a in the
// sorted queries.
constexpr char Catalogue[] = R"({
  "MarbleSkins": [{"Id": "a", "UnlockOrder": 7}, {"Id": "b", "UnlockedByDefault": true, "UnlockOrder": 9},
                  {"Id": "c", "UnlockOrder": 7}, {"Id": "d", "UnlockType": "Level"},
                  {"Id": "off", "UnlockType": "Disabled"}],
  "PinSkins": [{"Id": "p", "UnlockOrder": 5}, {"Id": "q", "UnlockOrder": 2}],
  "ThemeSkins": [], "TrailSkins": [], "WallSkins": []})";

// Keeps the order of the list, so ElementsAre on the result checks the sorting as well as the
// content.
Ids IdsOf(const SkinList<>& skins) {
    Ids ids;
    for (const auto& skin : skins) {
        ids.push_back(skin->Id);
    }
    return ids;
}

// A separate base because bases are constructed in the order they are listed: the platform exists
// before EngineTest is set up and is destroyed after it. As a member of Skins it would be created
// too late for that.
struct WithPlatform {
    platform::Platform device{{}};
};

// Prepares everything up to, but not including, the first Start. Tests and derived constructors
// can therefore still replace assets and saved values that the feature is to read.
class Skins : protected WithPlatform, public EngineTest {
protected:
    Skins() {
        engine::Clock::Simulate(FirstStart());
        TimeService::SetInstance(std::make_unique<TimeService>(std::make_unique<UnityTimeProvider>()));
        assets.Write("config/Brevanor SkinsConfig.json", Catalogue);
        TrackingService::SetInstance(
            std::make_unique<TrackingService>(contexts, std::vector<std::unique_ptr<ITracker>>()));
        Launch();
    }

    void Start() {
        feature->Initialize();
        feature->Execute();
    }

    /// Ends the run without another frame, as a killed app does, and starts again on what was stored.
    void Restart() {
        // The feature goes before the contexts are reset, since it was built on them. Dropping it
        // without an Execute is what loses changes that were not stored yet.
        feature.reset();
        contexts.Reset();
        Launch();
        Start();
    }

    // Static so that it needs no fixture state; the constructor sets the clock from it, and timed
    // tests express their moments as offsets from it.
    static engine::DateTime FirstStart() { return {2026, 3, 1, 9, 0, 0}; }

    // The fallback "absent" tells a key that was never written, or was removed, from one that
    // holds some text.
    static std::string Stored(const char* key) { return UserData::Read(key, "absent"); }
    GameEntity Skin(const char* id) { return contexts.game.GetEntityWithSkinId(id); }

    // Shared state that the fixture only refers to. It is declared before feature, so it is bound
    // before Launch uses it in the constructor body.
    Contexts& contexts = Contexts::sharedInstance();
    std::unique_ptr<Brevanor::SkinFeature> feature;

private:
    // Builds the state of a fresh process: one active game module and no completed levels.
    // Completed levels are not restored here, so a test that restarts must set them again before a
    // level skin can unlock.
    void Launch() {
        const AppEntity module = contexts.app.CreateEntity();
        module.AddGame("Brevanor", nullptr);
        module.isActiveGame(true);
        contexts.game.ReplaceCompletedLevels(0);
        feature = std::make_unique<Brevanor::SkinFeature>(contexts);
    }
};

TEST_F(Skins, AFirstStartSelectsAnOwnedSkinOfEachTypeOrElseItsFirst) {
    Start();
    EXPECT_THAT(SkinService::GetSkinTypes(), ElementsAre("Placeable", "Pin"));
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "b");
    EXPECT_EQ(Stored("Brevanor.Skin.Seen"), "b");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Placeable"), "b");
    // No pin is owned, so the first one in the catalogue is selected, which is p. DefaultSkin
    // below goes by unlock order instead and answers q, because 2 is lower than 5.
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Pin"), "p");
    EXPECT_EQ(Stored("Brevanor.Skin.PreviousSelected.Pin"), "p");
    EXPECT_EQ(SkinService::DefaultSkin("Pin")->Id, "q")
        << "without a skin to start with, the first for coins";
    EXPECT_EQ(SkinService::DefaultSkin("Placeable")->Id, "b");
    EXPECT_EQ(SkinService::DefaultSkin("Theme"), nullptr);
}

TEST_F(Skins, StoredStateComesBackAndUnknownIdsSurviveChanges) {
    UserData::Write("Brevanor.Skin.Unlocked", "a, gone");
    // A disabled skin is not accepted as the stored selection, so the owned a takes its place,
    // whereas the locked q is accepted for pins.
    UserData::Write("Brevanor.Skin.Selected.Placeable", "off");
    UserData::Write("Brevanor.Skin.Selected.Pin", "q");
    UserData::Write("Brevanor.Skin.PreviousSelected.Pin", "p");
    Start();
    EXPECT_EQ(Looks::Selected<Brevanor::PlaceableSkinData>()->Id, "a");
    EXPECT_EQ(Looks::Selected<Brevanor::PinSkinData>()->Id, "q") << "owned or not";
    EXPECT_EQ(Stored("Brevanor.Skin.PreviousSelected.Pin"), "q") << "the change has been reported";

    Skin("a").isSkinUnlocked(false);
    Skin("c").isSkinUnlocked(true);
    Skin("d").isSkinUnlockable(true);
    // The selection is moved along with ownership, all before a single Execute, so that one frame
    // has to store three different changes.
    contexts.game.GetEntityWithSkinSelected("Placeable").ReplaceSkinSelected("Placeable", "c");
    feature->Execute();
    // The id gone is in no catalogue, yet it is written back, so skins from a save are not dropped
    // when the catalogue lacks them. It stands first, followed by b, owned by default, and the
    // newly unlocked c.
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "gone, b, c");
    EXPECT_EQ(Stored("Brevanor.Skin.Unlockable"), "d");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Placeable"), "c");
}

TEST_F(Skins, QueriesSortByUnlockOrderAndKeepTiesInPlace) {
    using enum SkinUnlockType;
    Start();
    Skin("c").isSkinUnlockable(true);
    const auto notPassedUp = [](GameEntity skin) { return !skin.isSkinUnlockable(); };

    // Orders 2, 5, 7, 7 across both types. The owned b is left out, and a stays ahead of c because
    // the tie keeps catalogue order.
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Money)), ElementsAre("q", "p", "a", "c"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Money, notPassedUp)), ElementsAre("q", "p", "a"));
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins("Placeable", Money)), ElementsAre("a", "c"));
    // Without an unlock type this overload goes by the predicate alone: the owned b is listed too,
    // and only c is dropped because it was passed up. The orders are 0, 0, 7, 9.
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins("Placeable", notPassedUp)),
                ElementsAre("d", "off", "a", "b"));
    // With a list of ids, ties follow that list and not the catalogue, so c precedes a here. The
    // unknown x, the owned b and the level skin d drop out.
    EXPECT_THAT(IdsOf(SkinService::GetLockedSkins(Ids{"c", "x", "b", "d", "a", "p"}, Money)),
                ElementsAre("p", "c", "a"));
    EXPECT_THAT(IdsOf(SkinService::GetUnlockedSkins("Placeable", Money)), ElementsAre("b"));
    EXPECT_THAT(IdsOf(SkinService::GetAllSkinsByType(Money)), ElementsAre("q", "p", "a", "c", "b"));
}

TEST_F(Skins, TheRemoteOrderOverridesTheSkinsThatItNamesExactly) {
    // Positions in the comma-separated text become the orders, and empty entries count: c is 0,
    // the gap 1, a is 2. The repeated c at 3 does not replace its first position, and " p" with
    // its leading space matches no id, so p keeps 5. The unnamed b keeps 9.
    assets.Write("config/Brevanor SkinConfig.json", R"({"SkinUnlockOrder": "c,,a,c, p"})");
    Start();
    for (const auto& [id, order] : {std::pair{"c", 0}, {"a", 2}, {"p", 5}, {"b", 9}}) {
        EXPECT_EQ(Skin(id).skinUnlockOrder().Value, order) << id;
        // The order is held both on the entity and in the skin data, and an override must reach
        // both or sorting and lookups could disagree.
        EXPECT_EQ(Skin(id).skinData().Value->UnlockOrder, order) << id;
    }
}

TEST_F(Skins, AnOldSaveIsMergedWithoutLosingAnythingNewer) {
    // Keys that start with Game hold the older save and those that start with Brevanor the current
    // one. Both are filled so that each kind of value shows its own rule: lists are united, an
    // existing selection wins, and a missing one is taken from the old save.
    for (const auto& [key, value] : {std::pair{"Game.Skin.Unlocked", "a, b"},
                                     {"Brevanor.Skin.Unlocked", "b, c"},
                                     {"Game.Skin.Unlockable", "d"},
                                     {"Game.Skin.Progress.PreviousSkin", "d"},
                                     {"Game.Skin.Progress.CurrentSkin", "a"},
                                     {"Game.Skin.Selected.Pin", "q"},
                                     {"Game.Skin.Selected.Placeable", "a"},
                                     {"Brevanor.Skin.Selected.Placeable", "c"}}) {
        UserData::Write(key, value);
    }
    UserData::Write("Game.Skin.Progress", 40);
    UserData::Write("Brevanor.Skin.Progress", 25);
    Start();

    // Of 40 and 25 the larger value ends up under the current key, and the old key is removed so
    // that it cannot be merged again.
    EXPECT_EQ(UserData::Read("Brevanor.Skin.Progress", 0), 40);
    EXPECT_FALSE(UserData::Has("Game.Skin.Progress"));
    for (const auto& [key, value] : {std::pair{"Brevanor.Skin.Unlocked", "a, b, c"},
                                     {"Game.Skin.Unlocked", "absent"},
                                     {"Brevanor.Skin.Progress.PreviousSkin", "d"},
                                     {"Brevanor.Skin.Progress.CurrentSkin", "absent"},
                                     {"Game.Skin.Progress.CurrentSkin", "absent"},
                                     {"Brevanor.Skin.Selected.Pin", "q"},
                                     {"Game.Skin.Selected.Pin", "q"},
                                     {"Brevanor.Skin.Selected.Placeable", "c"}}) {
        EXPECT_EQ(Stored(key), value) << key;
    }
}

TEST_F(Skins, ProgressSkinsStayWhereTheyAreWithoutAnOldListOfPassedUpSkins) {
    // Unlike in the merge above, no old Unlockable list is stored, and then the old progress id is
    // neither moved nor removed.
    UserData::Write("Game.Skin.Progress.CurrentSkin", "d");
    Start();
    EXPECT_EQ(Stored("Game.Skin.Progress.CurrentSkin"), "d");
    EXPECT_EQ(Stored("Brevanor.Skin.Progress.CurrentSkin"), "absent");
}

/// Skins that unlock by themselves, that coins buy and that the puzzles give.
constexpr char Unlocking[] = R"({
  "MarbleSkins": [{"Id": "ball", "UnlockedByDefault": true}, {"Id": "l5", "UnlockType": "Level", "UnlockOrder": 5},
                  {"Id": "l6", "UnlockType": "Level", "UnlockOrder": 6},
                  {"Id": "g2", "UnlockType": "Goal", "UnlockOrder": 2},
                  {"Id": "hour", "UnlockType": "Time", "UnlockOrder": 3600},
                  {"Id": "m1", "UnlockOrder": 1}, {"Id": "m2", "UnlockOrder": 2}, {"Id": "m3", "UnlockOrder": 3},
                  {"Id": "piece", "UnlockType": "Puzzle"}, {"Id": "picture", "UnlockType": "Puzzle"}],
  "PinSkins": [{"Id": "pin", "UnlockedByDefault": true}, {"Id": "pm"}],
  "ThemeSkins": [], "TrailSkins": [], "WallSkins": []})";

// Replaces the catalogue after the base constructor has built the feature, which is in time
// because the tests call Start later. In this catalogue UnlockOrder doubles as the threshold: a
// level for l5, a quest count for g2, seconds for hour.
class SkinUnlocks : public Skins {
protected:
    SkinUnlocks() { assets.Write("config/Brevanor SkinsConfig.json", Unlocking); }

    // Both components are replaced before the frame runs, so the systems see the new count of
    // completed levels together with the level start. Replacing the current level is the trigger,
    // even when the number stays the same.
    void StartLevel(int completed) {
        contexts.game.ReplaceCompletedLevels(completed);
        contexts.game.ReplaceCurrentLevel(completed);
        feature->Execute();
    }

    // Sets an absolute moment counted from the first start, not a step from the current time, so
    // calls do not add up.
    void At(engine::TimeSpan sinceFirstStart) {
        engine::Clock::Simulate(FirstStart() + sinceFirstStart);
        feature->Execute();
    }

    bool Owned(const char* id) { return Skin(id).isSkinUnlocked(); }
    int Cost(const char* type) { return contexts.game.GetEntityWithSkinCost(type).skinCost().Value; }

    /// The ball price with the default ball owned, then after each further coin ball.
    std::vector<int> CostsAsCoinBallsAreBought() {
        std::vector<int> costs{Cost("Placeable")};
        for (const char* id : {"m1", "m2", "m3"}) {
            Skin(id).isSkinUnlocked(true);
            feature->Execute();
            costs.push_back(Cost("Placeable"));
        }
        return costs;
    }
};

TEST_F(SkinUnlocks, LevelAndQuestSkinsUnlockAtTheNextLevelStartOnceTheirThresholdIsReached) {
    Start();
    contexts.game.ReplaceCompletedLevels(5);
    feature->Execute();
    EXPECT_FALSE(Owned("l5")) << "no level has started";

    StartLevel(5);
    EXPECT_TRUE(Owned("l5"));
    EXPECT_FALSE(Owned("l6"));
    EXPECT_FALSE(Owned("g2")) << "nothing counts quests";

    // One completed quest is still below the 2 that g2 asks for, so another level start changes
    // nothing.
    contexts.game.ReplaceTotalQuestsCompleted(1, 0);
    StartLevel(5);
    EXPECT_FALSE(Owned("g2"));
    contexts.game.ReplaceTotalQuestsCompleted(2, 1);
    StartLevel(6);
    EXPECT_TRUE(Owned("l6"));
    EXPECT_TRUE(Owned("g2"));
    // Unlocks made in one frame reach the saved list in the next. The list follows the order in
    // which skins were gained, so pin comes before l5 although the catalogue has it last.
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "ball, pin, l5, l6, g2");
}

TEST_F(SkinUnlocks, ATimedSkinWaitsFromTheFirstStartAcrossRestarts) {
    const std::string moment = std::to_string(FirstStart().AddHours(1).Ticks());
    Start();
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.UnlockTime.hour"), moment);

    // Starting again at 9:30 would give 10:30 if the wait were counted anew, while the stored
    // moment stays at 10:00.
    engine::Clock::Simulate(FirstStart().AddMinutes(30));
    Restart();
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.UnlockTime.hour"), moment) << "a later start keeps the moment";

    // The bound is inclusive: one second short the skin is locked, and at exactly 3600 seconds it
    // is owned.
    At(engine::TimeSpan::FromSeconds(3599));
    EXPECT_FALSE(Owned("hour"));
    At(engine::TimeSpan::FromSeconds(3600));
    EXPECT_TRUE(Owned("hour"));
}

TEST_F(SkinUnlocks, AStoredUnlockTimeThatIsNoMomentUnlocksTheSkinAtOnce) {
    // Covers text, a negative number, a number that fits in 64 bits but is still no valid moment,
    // and one too large for 64 bits. None may throw during start, and each ends up stored as 0.
    for (const char* stored : {"soon", "-1", "3155378976000000000", "99999999999999999999", ""}) {
        UserData::Write("Brevanor.Skin.UnlockTime.hour", stored);
        ASSERT_NO_THROW(Restart()) << stored;
        EXPECT_TRUE(Owned("hour")) << stored;
        feature->Execute();
        EXPECT_EQ(Stored("Brevanor.Skin.UnlockTime.hour"), "0") << stored;
        // Overwrites the owned list saved by this round. Otherwise the next round would find hour
        // owned from the save and prove nothing about its stored time.
        UserData::Write("Brevanor.Skin.Unlocked", "");
    }
}

TEST_F(SkinUnlocks, AnUnlockThatAKillCutsShortIsGivenOnceAfterTheRestart) {
    Start();
    contexts.game.ReplaceCompletedLevels(6);
    contexts.game.ReplaceCurrentLevel(6);
    engine::Clock::Simulate(FirstStart().AddHours(2));
    feature->Execute();
    ASSERT_TRUE(Owned("l6") && Owned("hour"));
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "ball, pin") << "killed before the owned list is stored";

    // The clock still stands two hours on, so hour unlocks again at once. l6 needs a level start,
    // and Launch has put the completed levels back to 0.
    Restart();
    EXPECT_TRUE(Owned("hour")) << "the time has passed";
    EXPECT_FALSE(Owned("l6")) << "until the next level starts";
    StartLevel(6);
    feature->Execute();
    // The second restart loads skins that are now stored, and the final list shows that each id
    // appears once even though two of them were granted twice.
    Restart();
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "ball, pin, hour, l5, l6");
}

TEST_F(SkinUnlocks, ATableOfPricesGivesItsLastPriceForEveryFurtherCoinSkin) {
    assets.Write("config/Brevanor SkinConfig.json", R"({"SpecificThemeCost": [100, 200, 400]})");
    Start();
    // The default ball counts as an owned coin skin, so one owned skin picks the first price, 100.
    // With three and four owned, both read 400, the last entry.
    EXPECT_THAT(CostsAsCoinBallsAreBought(), ElementsAre(100, 200, 400, 400));
}

TEST_F(SkinUnlocks, WithoutATableEachCoinSkinRaisesThePriceByTheSameStep) {
    assets.Write("config/Brevanor SkinConfig.json",
                 R"({"SpecificThemeCost": [], "BaseThemeCost": 500, "ThemeCostIncrease": 250})");
    Start();
    // The price is the base plus one step for each owned coin skin after the first: with four
    // owned, 500 + 3 * 250 = 1250.
    EXPECT_THAT(CostsAsCoinBallsAreBought(), ElementsAre(500, 750, 1000, 1250));
    EXPECT_EQ(Cost("Pin"), 500) << "each type has its own price";
}

TEST_F(SkinUnlocks, ATypeWithoutAnOwnedCoinSkinIsOneStepBelowTheBasePrice) {
    assets.Write("config/Brevanor SkinConfig.json",
                 R"({"SpecificThemeCost": [], "BaseThemeCost": 500, "ThemeCostIncrease": 250})");
    Start();
    Skin("ball").isSkinUnlocked(false);
    feature->Execute();
    // With no coin skin owned the same formula goes one step below the base: 500 - 250 = 250. The
    // pin type still owns one, so it stays at 500.
    EXPECT_EQ(Cost("Placeable"), 250);
    EXPECT_EQ(Cost("Pin"), 500);
}

TEST_F(SkinUnlocks, ExtremeRemoteStepsSaturateThePrice) {
    assets.Write(
        "config/Brevanor SkinConfig.json",
        R"({"SpecificThemeCost": [], "BaseThemeCost": 2147483647, "ThemeCostIncrease": -2147483648})");
    Start();
    Skin("ball").isSkinUnlocked(false);
    feature->Execute();
    // Base minus step is 2147483647 + 2147483648 = 4294967295, which does not fit in an int, so
    // the price must be limited to INT_MAX instead of wrapping to a negative one.
    EXPECT_EQ(Cost("Placeable"), INT_MAX) << "the step below the base price saturates";
    EXPECT_EQ(Cost("Pin"), INT_MAX);
}

TEST_F(SkinUnlocks, ThePurchaseBadgeFollowsTheCoinBalanceOnly) {
    assets.Write("config/Brevanor SkinConfig.json", R"({"SpecificThemeCost": [100]})");
    Start();
    std::vector<std::string> badges;
    const auto badged = [&] {
        badges.clear();
        for (const GameEntity entity : contexts.game.GetGroup(GameMatcher::CanPurchaseTheme())) {
            // An entity marked as destroyed may still be in the group, so it must not be counted
            // as a badge.
            if (!entity.isDestroyed()) {
                badges.push_back(entity.canPurchaseTheme().Value);
            }
        }
        // Sorted so that the checks do not depend on the order of the group.
        std::ranges::sort(badges);
        return badges;
    };
    contexts.game.ReplaceCurrency(99);
    feature->Execute();
    EXPECT_THAT(badged(), ElementsAre());
    contexts.game.ReplaceCurrency(100);
    feature->Execute();
    EXPECT_THAT(badged(), ElementsAre("Pin", "Placeable"));

    // Both pins are owned now and nothing is left to buy, but the badge is worked out again only
    // when the balance changes, which the switch to 150 brings about.
    Skin("pm").isSkinUnlocked(true);
    feature->Execute();
    EXPECT_THAT(badged(), ElementsAre("Pin", "Placeable")) << "a gift leaves the coins as they were";
    contexts.game.ReplaceCurrency(150);
    feature->Execute();
    EXPECT_THAT(badged(), ElementsAre("Placeable"));
    EXPECT_EQ(contexts.game.GetEntityWithCanPurchaseTheme("Placeable").canPurchaseTheme().Value, "Placeable");
}

TEST_F(SkinUnlocks, TheUnseenBadgeComparesHowManyAreOwnedAndSeen) {
    UserData::Write("Brevanor.Skin.Unlocked", "m1, m2");
    Start();
    const auto unseen = [&](const char* type) {
        const GameEntity entity = contexts.game.GetEntityWithUnseenThemes(type);
        return entity && !entity.isDestroyed();
    };
    EXPECT_TRUE(unseen("Placeable"));
    EXPECT_FALSE(unseen("Pin"));
    // Three balls are owned (ball, m1, m2) and only ball is seen at first. Seeing m1 makes it two
    // of three; seeing the locked l5 makes it three of three and clears the badge, though m2 was
    // never seen.
    Skin("m1").isSkinSeen(true);
    feature->Execute();
    EXPECT_TRUE(unseen("Placeable"));
    Skin("l5").isSkinSeen(true);
    feature->Execute();
    EXPECT_FALSE(unseen("Placeable")) << "a seen skin that is not owned counts too";
}

TEST_F(SkinUnlocks, WithoutPuzzlesAnOwnedPuzzleSkinIsKeptAndTheOthersGo) {
    auto config = std::make_shared<ScriptableBrevanorConfig>();
    contexts.config.SetBrevanorConfig(config);
    UserData::Write("Brevanor.Skin.Unlocked", "piece");
    Start();
    HidePuzzleUnlockableSkinsSystem hide(contexts);
    hide.Initialize();
    // Only the entity's unlock type changes. The shared skin data keeps Puzzle, so code that reads
    // the type gets a different answer depending on which of the two it asks.
    EXPECT_EQ(Skin("piece").skinUnlockType().Value, SkinUnlockType::Money);
    EXPECT_EQ(Skin("piece").skinData().Value->UnlockType, SkinUnlockType::Puzzle);
    EXPECT_TRUE(Skin("picture").isDestroyed());
}

/// Three skins earned on the level-end bar, and a skin of another kind.
constexpr char Progressing[] = R"({
  "MarbleSkins": [{"Id": "ball", "UnlockedByDefault": true}, {"Id": "first", "UnlockType": "Progress", "UnlockOrder": 1},
                  {"Id": "second", "UnlockType": "Progress", "UnlockOrder": 2},
                  {"Id": "third", "UnlockType": "Progress", "UnlockOrder": 3}, {"Id": "coins"}],
  "PinSkins": [], "ThemeSkins": [], "TrailSkins": [], "WallSkins": []})";

// Fixes the bar's step at exactly 20 by giving equal bounds, so that five levels fill an empty bar
// and the expected values need no randomness.
class ProgressSkins : public Skins {
protected:
    ProgressSkins() {
        assets.Write("config/Brevanor SkinsConfig.json", Progressing);
        assets.Write("config/Brevanor SkinConfig.json", R"({"MinProgress": 20, "MaxProgress": 20})");
        contexts.config.ReplaceBrevanorConfig(
            Assets::Require<ScriptableBrevanorConfig>(true, "Brevanor Config"));
    }

    // Not a plain query: the choice is kept as the current skin, so further calls return the same
    // one until the bar is reset.
    std::string Offer() {
        const std::shared_ptr<SkinData> skin = SkinProgressTrack::ChooseSkin(contexts);
        return skin ? skin->Id : "none";
    }

    /// Plays the bar until it is full, as the popup does after each level.
    std::shared_ptr<SkinData> FillBar() {
        std::shared_ptr<SkinData> skin = SkinProgressTrack::ChooseSkin(contexts);
        // The bar's animation lasts for frames.
        feature->Execute();
        while (SkinProgressTrack::Advance(contexts).NewProgress < 100) {
            feature->Execute();
            EXPECT_EQ(SkinProgressTrack::ChooseSkin(contexts), skin) << "the same skin until the bar is full";
        }
        feature->Execute();
        SkinProgressTrack::Fill(contexts, *skin);
        feature->Execute();
        return skin;
    }

    int Progress() { return contexts.game.skinProgress().Value; }
};

TEST_F(ProgressSkins, StoredProgressComesBackOnlyForSkinsThatFit) {
    struct Case {
        const char* current;
        const char* previous;
        bool currentBack;
        bool previousBack;
    };
    for (const auto& [current, previous, currentBack, previousBack] :
         {Case{"second", "coins", true, true}, Case{"coins", "gone", false, false},
          Case{"", "", false, false}}) {
        UserData::Write("Brevanor.Skin.Progress", 40);
        UserData::Write("Brevanor.Skin.Progress.CurrentSkin", current);
        UserData::Write("Brevanor.Skin.Progress.PreviousSkin", previous);
        Restart();
        EXPECT_EQ(Progress(), 40);
        EXPECT_EQ(contexts.game.hasSkinProgressCurrentSkin(), currentBack) << current;
        EXPECT_EQ(contexts.game.hasSkinProgressPreviousSkin(), previousBack) << previous;
        EXPECT_EQ(Stored("Brevanor.Skin.Progress.CurrentSkin"), current) << "an ignored id is left stored";
    }
}

TEST_F(ProgressSkins, TheBarGainsItsStepUpToAFullBar) {
    Start();
    EXPECT_EQ(Offer(), "first");
    for (const int expected : {20, 40, 60, 80, 100}) {
        EXPECT_EQ(SkinProgressTrack::Advance(contexts).NewProgress, expected);
    }
    contexts.game.ReplaceSkinProgress(95);
    EXPECT_EQ(SkinProgressTrack::Advance(contexts).NewProgress, 100) << "not 115";
    feature->Execute();
    EXPECT_EQ(UserData::Read("Brevanor.Skin.Progress", -1), 100);
    EXPECT_EQ(Stored("Brevanor.Skin.Progress.CurrentSkin"), "first");
}

TEST_F(ProgressSkins, ExtremeStoredBarsAndRemoteStepsFillTheBarAtMost) {
    Start();
    // Adding 20 to INT_MAX, or INT_MAX to 95, would overflow an int. The sum must be limited
    // before it can wrap, and both cases end at 100.
    for (const auto& [stored, config] : std::vector<std::pair<int, const char*>>{
             {INT_MAX, R"({"MinProgress": 20, "MaxProgress": 20})"},
             {95, R"({"MinProgress": 2147483647, "MaxProgress": 2147483647})"}}) {
        assets.Write("config/Brevanor SkinConfig.json", config);
        UserData::Write("Brevanor.Skin.Progress", stored);
        Restart();
        EXPECT_EQ(SkinProgressTrack::Advance(contexts).NewProgress, 100) << stored << " " << config;
    }
}

TEST_F(ProgressSkins, ARangeThatRunsBackwardsGivesItsMinimum) {
    assets.Write("config/Brevanor SkinConfig.json", R"({"MinProgress": 30, "MaxProgress": 10})");
    Start();
    // With a minimum of 30 above a maximum of 10, the step is 30 and the bar goes from 0 to 30.
    EXPECT_EQ(SkinProgressTrack::Advance(contexts).NewProgress, 30);
}

TEST_F(ProgressSkins, TheFirstFullBarIsFreeAndLaterOnesAskForAVideoOrLetTheSkinGo) {
    Start();
    const std::shared_ptr<SkinData> first = FillBar();
    ASSERT_TRUE(SkinProgressTrack::IsFree(contexts));
    SkinProgressTrack::TakeForFree(contexts, *first);
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.Unlocked"), "ball, first");
    EXPECT_EQ(Stored("Brevanor.Skin.Selected.Placeable"), "first");
    EXPECT_EQ(UserData::Read("Brevanor.Skin.Progress", -1), 0);
    EXPECT_EQ(Stored("Brevanor.Skin.Progress.CurrentSkin"), "");
    EXPECT_EQ(Stored("Brevanor.Skin.Progress.PreviousSkin"), "first");
    // The gift index counts the free skin just taken, and from 1 on IsFree answers false.
    EXPECT_EQ(contexts.game.giftIndex().Value, 1);
    EXPECT_FALSE(SkinProgressTrack::IsFree(contexts));

    const std::shared_ptr<SkinData> second = FillBar();
    EXPECT_EQ(second->Id, "second");
    SkinProgressTrack::LetGo(contexts, *second);
    feature->Execute();
    EXPECT_EQ(Stored("Brevanor.Skin.Unlockable"), "second");
    EXPECT_EQ(Offer(), "third") << "a skin never let go comes first";
}

TEST_F(ProgressSkins, LetGoSkinsComeBackAtRandomAndTheLastFilledOnlyWhileStillLocked) {
    UserData::Write("Brevanor.Skin.Unlockable", "first, second, third");
    UserData::Write("Brevanor.Skin.Progress.PreviousSkin", "third");
    Start();
    std::set<std::string> offers;
    // Each Reset forces a new draw. If first and second are equally likely, the chance that 40
    // draws miss one of them is 2 in 2^40. The set sorts the ids, so the order of the draws does
    // not matter.
    for (int draw = 0; draw < 40; ++draw) {
        offers.insert(Offer());
        SkinProgressTrack::Reset(contexts);
    }
    EXPECT_THAT(offers, ElementsAre("first", "second")) << "never the last filled one";

    Skin("first").isSkinUnlocked(true);
    Skin("second").isSkinUnlocked(true);
    // The last filled skin is held back only while others are available, so third is offered once
    // first and second are owned.
    EXPECT_EQ(Offer(), "third") << "the only locked one left";

    SkinProgressTrack::Reset(contexts);
    Skin("third").isSkinUnlocked(true);
    contexts.game.ReplaceSkinProgress(60);
    EXPECT_EQ(Offer(), "none") << "won meanwhile";
    EXPECT_EQ(Progress(), 60);
}

TEST_F(ProgressSkins, AKillAtAFullBarOrDuringTheTakingNeitherLosesNorDoublesTheSkin) {
    UserData::Write("Brevanor.Skin.Progress", 80);
    Start();
    // From 80 a single step of 20 fills the bar, so the loop in FillBar ends on its first check.
    const std::shared_ptr<SkinData> first = FillBar();
    Restart();
    EXPECT_EQ(Offer(), "first") << "the stored id brings the full bar back";
    EXPECT_EQ(Progress(), 100);

    // All three calls change memory only, and the restart comes before a frame. The save therefore
    // still describes a full bar with first locked, and the skin can be taken again.
    SkinProgressTrack::Fill(contexts, *first);
    SkinProgressTrack::Take(contexts, *first);
    SkinProgressTrack::Reset(contexts);
    Restart(); // before the frame that stores the reward
    EXPECT_FALSE(Skin("first").isSkinUnlocked());
    EXPECT_EQ(Offer(), "first");

    SkinProgressTrack::Fill(contexts, *first);
    SkinProgressTrack::Take(contexts, *first);
    SkinProgressTrack::Reset(contexts);
    // This one frame stores the unlock, the selection and the emptied bar together, so after the
    // restart the skin is owned and the next offer is second.
    feature->Execute();
    Restart();
    EXPECT_TRUE(Skin("first").isSkinUnlocked());
    EXPECT_EQ(Looks::Selected<Brevanor::PlaceableSkinData>()->Id, "first");
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Offer(), "second");
}

} // namespace
} // namespace Tolvane
