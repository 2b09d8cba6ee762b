// The idle world's chest popup, played through taps: what its roll pays, and that the stars go with the
// reward, once, whatever the player does or the game suffers in between.
#include "levels/FlowTest.h"

#include <cstdio>

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* Chest = "IdleBoxPopUp";
constexpr const char* OpenButton = "Brevanor MainMenu/IdleWorldButton/Button";
constexpr const char* Defaults = "BallDefault, PinDefault, ThemeDefault, TrailDefault, WallDefault";
constexpr const char* BoxSkins =
    "WallIce, WallPipes, WallHerbal, WallClassy, WallSnake, WallFire, WallLaser, WallDiamond, WallRainbow";

/// The shipped world in chest mode, far enough into the game, with the first chest's stars saved up.
class IdleChestTest : public FlowTest {
protected:
    IdleChestTest() {
        StoreProgress(6, 6);
        stored["Game.Currency"] = std::int64_t{500};
        stored["Idle.Stars"] = std::int64_t{100};
        UseWeights(100, 0, 0);
    }

    void UseWeights(int coins, int pieces, int skins) const {
        Configure("Idle Config", fmt::format(R"({{"UseChestSystem": true, "IdleChestCoinPercentage": {},
            "IdleChestPuzzlePiecePercentage": {}, "IdleChestWallSkinPercentage": {},
            "FallbackCoinsMin": 10, "FallbackCoinsMax": 11}})",
                                             coins, pieces, skins));
    }
    void OpenWorldToChest() {
        LaunchToMenu();
        Play(fmt::format("tap \"{}\"", OpenButton));
        player->Until(Chest);
    }
    /// Opens the chest and waits until its reward has been shown.
    void OpenChest() { Play("tap \"GetGiftButton\"\nwait 4"); }
    void CloseChest() { Play("tap \"BoxButton\"\nwait 1.2"); }
    static int Chests() {
        int count = 0;
        for (const GameEntity entity : Game().GetEntities(GameMatcher::Asset())) {
            count += entity.asset().Value == Chest && !entity.isDestroyed();
        }
        return count;
    }
    /// The stored stars and chest count.
    static std::string Stored() {
        return fmt::format("{} {}", Prefs().GetInt("Idle.Stars", -1), Prefs().GetInt("Idle.BoxCount", -1));
    }
    /// The same, as a killed game left them.
    std::string Left() const {
        const auto read = [this](const char* key) {
            const auto found = stored.find(key);
            return found == stored.end() ? std::int64_t{-1} : std::get<std::int64_t>(found->second);
        };
        return fmt::format("{} {}", read("Idle.Stars"), read("Idle.BoxCount"));
    }
};

struct RollCase {
    std::string name;
    int coins, pieces, skins;
    std::string unlocked;
    /// The coin balance after the chest, the skin selected for walls, and the place a piece was won at.
    std::string paid;

    friend void PrintTo(const RollCase& test, std::ostream* out) { *out << test.name; }
};

class IdleChestRollTest : public IdleChestTest, public WithParamInterface<RollCase> {};

TEST_P(IdleChestRollTest, PaysOneRewardAndTakesTheStarsWithIt) {
    const RollCase& test = GetParam();
    UseWeights(test.coins, test.pieces, test.skins);
    stored["Brevanor.Skin.Unlocked"] = test.unlocked;
    OpenWorldToChest();
    EXPECT_TRUE(Game().isIdleCollectAllBlock());
    OpenChest();
    // Stored with the reveal, before the popup is closed.
    EXPECT_EQ(Stored(), "0 1");
    const std::string piece =
        Game().hasPuzzlePieceUnlockTracking() ? Game().puzzlePieceUnlockTracking().UnlockLocation : "-";
    EXPECT_EQ(fmt::format("{} {} {}", Game().currency().Value,
                          Game().GetEntityWithSkinSelected("Wall").skinSelected().Id, piece),
              test.paid);
    EXPECT_EQ(Drive::IsShown("PuzzlePopup"), piece != "-");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleChestRollTest,
    Values(
        // A range of one coin pays its minimum.
        RollCase{"Coins", 100, 0, 0, Defaults, "510 WallDefault -"},
        // Weights of nothing draw 0, which falls in the skin band: the first box skin in order, worn at once.
        RollCase{"NoWeightsGiveTheFirstBoxSkin", 0, 0, 0, Defaults, "500 WallIce -"},
        RollCase{"TheNextBoxSkinInOrder", 0, 0, 100, fmt::format("{}, WallIce", Defaults), "500 WallPipes -"},
        // With every box skin owned the skin band falls back to a piece.
        RollCase{"OwnedSkinsGiveAPiece", 0, 0, 100, fmt::format("{}, {}", Defaults, BoxSkins),
                 "500 WallDefault idle_gift_box"},
        RollCase{"Piece", 0, 100, 0, Defaults, "500 WallDefault idle_gift_box"}),
    [](const TestParamInfo<RollCase>& info) { return info.param.name; });

TEST_F(IdleChestTest, AKillBeforeOrAfterTheRevealNeitherLosesTheChestNorPaysItTwice) {
    OpenWorldToChest();
    player->Wait(2);
    Kill();
    EXPECT_EQ(Left(), "100 0") << "nothing was paid, so nothing is charged";

    OpenWorldToChest();
    OpenChest();
    Kill();
    EXPECT_EQ(Left(), "0 1");
    LaunchToMenu();
    EXPECT_EQ(Game().currency().Value, 510);
    Play(fmt::format("tap \"{}\"\nwait 4", OpenButton));
    EXPECT_EQ(Chests(), 0);
}

TEST_F(IdleChestTest, APieceWonJustBeforeAKillIsOfferedAtTheNextStartAndClaimedOnce) {
    UseWeights(0, 100, 0);
    OpenWorldToChest();
    Play("tap \"GetGiftButton\"");
    for (int frame = 0; frame < 600 && Prefs().GetInt("Idle.Stars", -1) != 0; ++frame) {
        player->Frame();
    }
    ASSERT_FALSE(Drive::IsShown("PuzzlePopup")) << "the kill comes before the puzzle popup claims the piece";
    Kill();
    EXPECT_EQ(Left(), "0 1");
    const auto due = stored.find("Idle.ChestPiece");
    ASSERT_NE(due, stored.end());
    const std::string piece = std::get<std::string>(due->second);
    int pack = -1;
    int puzzle = -1;
    int index = -1;
    ASSERT_EQ(std::sscanf(piece.c_str(), "%d_%d_%d", &pack, &puzzle, &index), 3) << piece;

    LaunchToMenu();
    player->Until("PuzzlePopup");
    player->Wait(0.5F);
    const GameEntity owner = Game().GetEntityWithPuzzleIndex(pack, puzzle);
    ASSERT_TRUE(owner);
    EXPECT_THAT(owner.puzzleState().Value, Contains(index));
    EXPECT_EQ(Game().puzzlePieceUnlockTracking().UnlockLocation, "idle_gift_box");
    EXPECT_EQ(Prefs().GetString("Idle.ChestPiece", "-"), "");

    Kill();
    LaunchToMenu();
    player->Wait(2);
    EXPECT_FALSE(Drive::IsShown("PuzzlePopup")) << "a claimed piece is not offered twice";
    EXPECT_EQ(Left(), "0 1");
}

TEST_F(IdleChestTest, AStoredChestPieceThatNamesNoPieceIsDroppedAtTheStart) {
    for (const char* rubbish : {"rubbish", "0_0", "99_0_1", "0_0_1x"}) {
        stored["Idle.ChestPiece"] = std::string(rubbish);
        LaunchToMenu();
        player->Wait(1);
        EXPECT_FALSE(Drive::IsShown("PuzzlePopup")) << rubbish;
        EXPECT_EQ(Prefs().GetString("Idle.ChestPiece", "-"), "") << rubbish;
        Kill();
    }
}

TEST_F(IdleChestTest, TheBackKeyCannotCloseItAndLaterLeavesTheChestUnpaidForTheNextVisit) {
    OpenWorldToChest();
    Play("wait 2\nback\nwait 1");
    EXPECT_EQ(Chests(), 1);
    EXPECT_TRUE(Game().isIdleCollectAllBlock());

    Play("tap \"LoseGiftButton\"\nwait 1.5");
    EXPECT_EQ(Chests(), 0);
    EXPECT_FALSE(Game().isIdleCollectAllBlock());
    EXPECT_EQ(Stored(), "100 0");
    EXPECT_EQ(Game().currency().Value, 500);

    Play("tap \"IdleUi/CloseButton\"\nwait 2");
    Play(fmt::format("tap \"{}\"", OpenButton));
    player->Until(Chest);
    OpenChest();
    EXPECT_EQ(Stored(), "0 1");
}

TEST_F(IdleChestTest, StarsForASecondChestOpenItOnlyOnceTheFirstHasGone) {
    stored["Idle.Stars"] = std::int64_t{230};
    OpenWorldToChest();
    OpenChest();
    EXPECT_EQ(Stored(), "130 1");
    player->Wait(5);
    EXPECT_EQ(Chests(), 1) << "the second chest waits behind the first";

    CloseChest();
    EXPECT_EQ(Chests(), 0);
    EXPECT_FALSE(Game().isIdleCollectAllBlock());
    player->Until(Chest, 2);
    OpenChest();
    EXPECT_EQ(Stored(), "20 2");
    EXPECT_EQ(Game().currency().Value, 520);
}

} // namespace
} // namespace Tolvane
