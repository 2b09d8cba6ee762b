// Which file a level is read from, what is made of it, and which popup ends it.
#include "engine/scene/Time.h"
#include "game/PuzzleTest.h"
#include "roots/brevanor/CustomLevelProvider.h"
#include "ui/views/ViewGameContextExtension.h"

#include <set>

using namespace Tolvane;
using engine::Vec3;

namespace {

class LevelProviderTest : public PuzzleTest {
protected:
    // Needs a launched game, as the provider is taken from its context. The cast to a reference
    // throws std::bad_cast if another kind of provider is in use, so a wrong set-up fails at once.
    static CustomLevelProvider& Provider() {
        return dynamic_cast<CustomLevelProvider&>(*Game().levelProvider().Value);
    }

    /// Writes a level that is told from the others by the x of its basket.
    void WriteMarked(const std::string& name, int mark, std::string_view more = "") const {
        // The extra fields are put in before "Balls", so whatever is passed as `more` has to end
        // with a comma.
        assets.Write("BrevanorLevels/Fixtures/" + name + ".json",
                     fmt::format(R"({{"Basket": {{"x": {}}}, "Bounds": {{"x": 1, "y": 9000}}, {}
                                    "Balls": [{{"Position": {{"x": 50}}, "Radius": 1}}]}})",
                                 mark, more));
    }

    /// Levels marked 0 to 3, and the challenges 10 to 12, of which the second has a long variant, 21.
    void LaunchMarked(bool withChallenges = true) {
        // These files give a limit without a type, which is read as a time of 45.
        for (const int mark : {0, 1, 2, 3, 10, 12}) {
            WriteMarked(std::to_string(mark), mark, R"("ChallengeOption": {"Value": 45},)");
        }
        // File 11 has no limit of its own. A limit of 12 moves or a basket at 21 can therefore
        // come only from the long variant.
        WriteMarked("11", 11);
        WriteMarked("11_Long", 21, R"("ChallengeOption": {"ChallengeType": 1, "Value": 12},)");
        UseLevels({"0", "1", "2", "3"},
                  withChallenges ? std::vector<std::string>{"10", "11", "12"} : std::vector<std::string>{},
                  {"2", "3"});
        LaunchToLevel();
    }

    // Starts the level as the game would and reads the basket of what was loaded, so the result
    // names the file and not the number that was asked for.
    int MarkOfLevel(int number) {
        StartLevel(number);
        return static_cast<int>(Level().Basket.x);
    }
};

TEST_F(LevelProviderTest, GeneratesTheCountTheWeightAndTheBounds) {
    LaunchToLevel();
    // The clean-up comes first so that the balls of one call are not counted in the next. The
    // bounds are read back from the game, where the provider puts them.
    const auto generate = [](LevelDataContainer level) {
        Provider().CleanUp();
        Provider().GenerateLevel(std::make_shared<LevelDataContainer>(std::move(level)));
        return Game().levelBounds().Value;
    };
    const std::vector<Ball> balls{{.Radius = 1}, {.Radius = 1, .Enabled = true}, {.Radius = 0.55F}};

    // The first corner is minus half the size: 21 by 30 gives -10 and -15, the half of 21 losing
    // its fraction. The second vector is the same for this small level, but lies 200 and 100
    // further on for the level of 250 by 200 below.
    EXPECT_EQ(generate({.Balls = balls, .Bounds = {21, 30}}), (engine::Bounds{{-10, -15, 1}, {-10, -15, 1}}));
    // All three balls count, though only one of them is marked as enabled.
    EXPECT_THAT(Count(), testing::Pair(0, 3));
    EXPECT_FLOAT_EQ(Game().brevanorBallWeight().Value, 4.35F);

    EXPECT_EQ(generate({.Balls = balls, .Spikes = {{}}, .isLongLevel = true, .Bounds = {250, 200}}),
              (engine::Bounds{{-125, -100, 1}, {75, 0, 1}}));
    // A level without balls gets a weight at the very top of the float range or beyond it, not
    // zero.
    EXPECT_GT(Game().brevanorBallWeight().Value, 1e38F);
    EXPECT_TRUE(Game().longLevel().Value);

    // The long level's flag must be taken back by the next level that is not long. With no balls
    // to wait for, this one is won almost at once.
    generate({.Bounds = {100, 600}});
    player->Wait(0.1F);
    EXPECT_FALSE(Game().longLevel().Value);
    EXPECT_EQ(Outcome(), "won");
}

TEST_F(LevelProviderTest, AChallengeTakesItsLongVariantItsLimitAndOtherwiseAnyButTheLast) {
    LaunchMarked();
    EXPECT_EQ(Game().levelCount().Value, 4);
    EXPECT_EQ(Game().challengeCount().Value, 3);

    const GameEntity challenge = Game().CreateEntity();
    Provider().InitializeChallenge(challenge, 1);
    EXPECT_EQ(challenge.challengeType().Value, "Moves");
    EXPECT_EQ(challenge.challengeMoves().Value, 12);
    // The physics step is shared by the whole engine, and reading a challenge sets it: 0.028 after
    // the long variant, then 0.02 again after index 2. A step left over from the challenge before
    // would change how the next one plays.
    EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.028F);
    Provider().InitializeChallenge(challenge, 2);
    EXPECT_EQ(challenge.challengeType().Value, "Time");
    EXPECT_EQ(challenge.challengeTime().Value, 45);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), 0.02F);

    std::set<float> drawn;
    for (int draw = 0; draw < 40; ++draw) {
        // Numbers from 3 to 42 lie past the three challenges, so a file is drawn at random. Only
        // 10 and 21 may come up: 12 is the last in the list, and 11 gives way to its long variant.
        // With two equal chances, 40 draws all but rule out that one is missed.
        Provider().CreateChallenge(3 + draw);
        drawn.insert(Level().Basket.x);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(10, 21));
}

/// The game reads every challenge's limit as it starts, the list's files side by side at the first; each
/// limit still comes from its own file, a damaged file is named at its own challenge, and a file that has
/// changed since is read again.
TEST_F(LevelProviderTest, EachChallengesLimitComesFromItsOwnFileAndADamagedOneIsNamedAtItsChallenge) {
    LaunchMarked();
    WriteMarked("11_Long", 21, R"("ChallengeOption": {"Value": 1000000000},)");
    WriteMarked("12", 12, R"("ChallengeOption": {"ChallengeType": 1, "Value": 7},)");
    // The game's own provider read the limits during the launch, before the two files above were
    // changed. A new one with the same names has read nothing yet.
    CustomLevelProvider fresh(Contexts::sharedInstance());
    fresh.ChallengeLevelFileNames = Provider().ChallengeLevelFileNames;
    const GameEntity challenge = Game().CreateEntity();

    // Index 2 is asked for first, although the damaged file belongs to index 1. The damage must
    // not spoil this call, nor the one for index 0 after the error.
    fresh.InitializeChallenge(challenge, 2);
    EXPECT_EQ(challenge.challengeType().Value, "Moves");
    EXPECT_EQ(challenge.challengeMoves().Value, 7);
    EXPECT_ERROR(fresh.InitializeChallenge(challenge, 1), "11_Long.json: ChallengeOption.Value: 1000000000");
    fresh.InitializeChallenge(challenge, 0);
    EXPECT_EQ(challenge.challengeType().Value, "Time");
    EXPECT_EQ(challenge.challengeTime().Value, 45);

    WriteMarked("11_Long", 21, R"("ChallengeOption": {"ChallengeType": 1, "Value": 12},)");
    // The same provider is asked again after the repair, so a failed reading must not be kept as
    // the answer.
    fresh.InitializeChallenge(challenge, 1);
    EXPECT_EQ(challenge.challengeType().Value, "Moves");
    EXPECT_EQ(challenge.challengeMoves().Value, 12);
}

TEST_F(LevelProviderTest, AHarderLevelReplacesItsSlotUnlessTheRecordNamesNoFile) {
    // A level's own mark equals its index, so a mark that differs shows a replacement. The start
    // of 2 counts from one and means index 1. With an interval of 2, index 1 takes file 3 and
    // index 3 takes file 0. With an interval of 1, "[3]" runs out after index 1, and in "[4, -1,
    // 0]" the first two name no file, so only index 3 changes. An interval of 0 replaces the start
    // alone.
    const struct {
        int Interval;
        const char* Ids;
        std::vector<int> Marks;
    } cases[] = {{2, "[3, 0]", {0, 3, 2, 0}},
                 {1, "[3]", {0, 3, 2, 3}},
                 {1, "[4, -1, 0]", {0, 1, 2, 0}},
                 {0, "[3, 0]", {0, 3, 2, 3}}};
    for (const auto& each : cases) {
        Configure(
            "Brevanor LevelConfig",
            fmt::format(
                R"({{"EnableHarderLevel": true, "HarderLevelChallengeRequirement": 0, "HarderLevelStart": 2,
                                  "HarderLevelInterval": {}, "HarderLevelId": {}, "HarderLevelDifficulty": [7]}})",
                each.Interval, each.Ids));
        LaunchMarked();
        EXPECT_EQ((std::vector{MarkOfLevel(0), MarkOfLevel(1), MarkOfLevel(2), MarkOfLevel(3)}), each.Marks)
            << each.Ids;
        // Ends this app before the next round writes another record and launches again.
        player.reset();
    }
}

TEST_F(LevelProviderTest, AStarLevelIsAChallengeIfThereIsOne) {
    Configure("Brevanor Config", R"({"StarLevelChallenge": true})");
    for (const bool withChallenges : {true, false}) {
        LaunchMarked(withChallenges);
        Game().isPlayingStarLevel(true);
        Game().ReplaceTotalStarLevels(2);
        // Two star levels so far lead to the challenge at index 2, marked 12, even though it is
        // the last. With no challenges the level asked for is played, marked 1.
        EXPECT_EQ(MarkOfLevel(1), withChallenges ? 12 : 1);
        player.reset();
    }
}

TEST_F(LevelProviderTest, ThePopupFollowsFromTheKindOfLevelAndTheRewardThatIsDue) {
    constexpr const char* FadeScreen = "EventLevelsFadeScreen";
    const auto asIs = [] {};
    // A piece needs both the flag and an entity that stands for it, so both are made here.
    const auto withPiece = [] {
        Game().isPuzzlePieceReady(true);
        Game().CreateEntity().isBrevanorPuzzlePiece(true);
    };
    const auto withChest = [] { Game().isChestReady(true); };
    const auto onLastEvent = [] { Game().ReplaceCurrentLevel(1); };
    // The order of precedence shows in the rows: in a normal level a due chest or an active star
    // level comes before the gift box, but a challenge won with a chest due still ends in its own
    // popup.
    const struct {
        const char* Type;
        bool IsWon;
        bool HasGiftBox;
        std::function<void()> SetUp;
        std::string View;
    } cases[] = {{"Normal", true, true, asIs, "Brevanor LevelCompleteGiftPopup"},
                 {"Normal", true, true, [] { Game().isStarLevelActivated(true); },
                  "Brevanor LevelCompleteStarLevelGiftPopup"},
                 {"Normal", true, true, withChest, "ChestsPopup"},
                 {"Normal", true, false, withPiece, "PuzzlePopup"},
                 {"Challenge", true, true, withChest, "ChallengeCompletePopup"},
                 {"Challenge", false, false, asIs, "Brevanor ChallengeFailPopup"},
                 {"Event", false, false, asIs, "EventLevelsFailPopup"},
                 {"Event", true, false, asIs, FadeScreen},
                 {"Event", true, false, onLastEvent, "EventLevelsCompletePopup"}};
    for (const auto& each : cases) {
        // Small stand-alone templates are enough, since only the name of the view that opens
        // matters. The fade screen is no popup and gets a plain view with a size.
        assets.Write(fmt::format("templates/{}.xml", each.View),
                     each.View == FadeScreen ? "<Rect size='9 9'><UnityView/></Rect>"
                                             : "<Rect extends='Ui/Popup'><ModalUiPopup/></Rect>");
        Configure("Brevanor Config", fmt::format(R"({{"EnableGiftBox": {}}})", each.HasGiftBox));
        LaunchMarked();
        Game().ReplaceLevelType(each.Type);
        // Runs after the launch, because it changes entities and flags that only a running game
        // has.
        each.SetUp();
        each.IsWon ? Provider().OnLevelComplete(0) : Provider().OnLevelFailed(0);
        // Until throws when the view does not come in time; caught here, it fails one row and lets
        // the others run.
        EXPECT_NO_THROW(player->Until(each.View, 5));
        player.reset();
    }
}

TEST_F(LevelProviderTest, ReadyChestsWaitWhileAPuzzlePieceTakesTheWinsPopup) {
    // The chests open at once, so the piece's popup, which takes the place of a delayed one, would stand
    // beside them.
    for (const char* popup : {"PuzzlePopup", "ChestsPopup"}) {
        assets.Write(fmt::format("templates/{}.xml", popup),
                     "<Rect extends='Ui/Popup'><ModalUiPopup/></Rect>");
    }
    Configure("Brevanor Config", R"({"EnableGiftBox": true})");
    LaunchMarked();
    Game().ReplaceLevelType("Normal");
    Game().isChestReady(true);
    Game().isPuzzlePieceReady(true);
    Game().CreateEntity().isBrevanorPuzzlePiece(true);
    Provider().OnLevelComplete(0);
    EXPECT_NO_THROW(player->Until("PuzzlePopup", 5));
    // Checked while the piece's popup is up, since the fault to catch is two popups open together.
    EXPECT_FALSE(ViewGameContextExtension::IsOpen(Game(), "ChestsPopup"));
}

TEST_F(LevelProviderTest, ADamagedIndexIsNamedOnceAndCostsThePlayerNothing) {
    // A lone bracket is JSON that breaks off, so the index cannot be read and the game has no list
    // of levels.
    assets.Write("BrevanorLevels/_names.json", "[");
    stored["Brevanor.CompletedLevels"] = 7;
    stored["Brevanor.HighestLevel"] = 7;
    Launch();
    EXPECT_ERROR(player->Wait(20), "BrevanorLevels/_names.json");
    EXPECT_EQ(log.TakeUnhandledErrors().size(), 1U);
    // The game runs on and quits normally, which gives it the chance to store its progress. Had it
    // fitted the 7 completed levels to an empty list, the smaller number would be stored now.
    player->Wait(5);
    Quit();
    // Ten levels leave room for the stored 7, so the numbers below are not limited by the length
    // of the list.
    UseLevels(std::vector<std::string>(10, "TwoPins"));
    LaunchToLevel();
    EXPECT_EQ(Game().completedLevels().Value, 7);
    EXPECT_EQ(Game().highestLevel().Value, 7);
}

TEST_F(LevelProviderTest, TheLargestSizesThatALevelMayHaveNeitherCrashNorHang) {
    // Extremes stand side by side: a ball of radius 0.1 next to one of 50, and a border across
    // 20000 units in each direction. Work that grows with the extent divided by the smallest size
    // would show here as a hang.
    assets.Write("BrevanorLevels/Fixtures/Absurd.json", R"({"Bounds": {"x": 240000, "y": 240000},
        "Balls": [{"Radius": 0.1}, {"Radius": 50, "Position": {"y": 200}}, {"Radius": 1, "Position": {"x": 1e4}}],
        "Border": [{"Points": [{"x": -1e4, "y": -1e4}, {"x": 1e4, "y": 1e4}]}], "Rotators": [{"Radius": 50}],
        "Spikes": [{"Bounds": {"x": 1000, "y": 1000, "z": 1000}}], "Bombs": [{"Radius": 0.1}],
        "Finish": {"Position": {"y": -1e4}, "Bounds": {"x": 1000, "y": 1000, "z": 1000}}})");
    Open("Absurd");
    player->Wait(3);
    // No ball is dropped from the level's data, not even the one placed at 1e4, far from the
    // others.
    EXPECT_EQ(Level().Balls.size(), 3U);
}

} // namespace
