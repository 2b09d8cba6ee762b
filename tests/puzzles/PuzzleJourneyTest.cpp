// The picture puzzles as a player earns them, a kill after every piece: pieces from won levels and from
// reward boxes finish a puzzle and then a pack, which pays its coins once and gives its skin.
#include "puzzles/PicturePuzzleTest.h"
#include "puzzles/rewards/PuzzleService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <set>

namespace Tolvane {
namespace {

using namespace testing;

class PuzzleJourneyTest : public PicturePuzzleTest {
protected:
    static constexpr int CompletionCoins = 40;
    static constexpr int LevelCoins = 25;
    static constexpr const char* Popup = "PuzzlePopup";

    PuzzleJourneyTest() {
        packs = {{4, 4}, {4}, {4}, {4}, {4}};
        rewardSkins[0] = "BallEarth";
        config["PuzzleUnlockCoinReward"] = CompletionCoins;
        UseFixedReward();
        Configure("Brevanor SkinsConfig", Shipped("config/Brevanor SkinsConfig.json"));
        // The other packs are finished, so that every piece goes to the first.
        for (const int pack : {1, 2, 3}) {
            stored[StateKey(pack, 0)] = R"({"items":[0,1,2,3]})";
        }
    }

    /// Every piece of the first pack that is stored, as "puzzle-piece", and whether one is stored twice.
    static std::multiset<std::string> StoredPieces() {
        std::multiset<std::string> pieces;
        for (const int puzzle : {0, 1}) {
            const std::string text = Stored(StateKey(0, puzzle));
            if (text == "absent") {
                continue;
            }
            for (const int piece : nlohmann::json::parse(text)["items"].get<std::vector<int>>()) {
                pieces.insert(fmt::format("{}-{}", puzzle, piece));
            }
        }
        return pieces;
    }

    /// The piece of a won level, claimed in its popup; the game is killed on the popup, or once it has led
    /// on to the level-complete popup, with a pause first as a phone gives one.
    void ClaimFromLevel(bool isKilledOnPopup) {
        if (!Drive::IsShown("Brevanor GameUi/PauseButton")) {
            player->Tap("Brevanor MainMenu/PlayButton");
        }
        Drive::Solve(*player);
        player->Until(Popup);
        player->Wait(3);
        if (!isKilledOnPopup) {
            player->Tap("PuzzlePopup/ContinueButton");
            player->RunUntil([] {
                return Drive::IsShown(CompletePopup) || Drive::IsShown("PuzzleCollectionCompletePopup");
            });
        }
        player->Pause();
        Kill();
        Start();
    }

    /// The piece of a reward box: no level-complete popup follows it. The kill comes without a pause.
    void ClaimFromBox() {
        ASSERT_TRUE(PuzzleService::OfferBoxPiece("gift_box", "rewarded"));
        ViewGameContextExtension::CreateGamePopup(Game(), Popup);
        player->Until(Popup);
        player->Wait(3);
        player->Tap("PuzzlePopup/ContinueButton");
        player->Wait(1);
        Kill();
        Start();
    }

    static int Coins() { return Prefs().GetInt("Game.Currency"); }
};

TEST_F(PuzzleJourneyTest, PiecesFromLevelsAndBoxesFinishAPuzzleAndThenAPackWithItsCoinsAndSkin) {
    Start();
    const int coins = Coins();
    int wins = 0;
    ASSERT_FALSE(Game().GetEntityWithSkinId("BallEarth").isSkinUnlocked());
    for (int claim = 1; claim <= 8; ++claim) {
        SCOPED_TRACE(fmt::format("claim {}", claim));
        if (claim % 3 == 0) {
            ClaimFromBox();
        } else {
            ClaimFromLevel(claim % 2 == 1);
            ++wins;
        }
        const std::multiset<std::string> pieces = StoredPieces();
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(claim)) << "one piece a claim, none lost";
        EXPECT_EQ(std::set<std::string>(pieces.begin(), pieces.end()).size(), pieces.size()) << "none twice";
        const int finished =
            (Puzzle(0, 0).isPuzzleCompleted() ? 1 : 0) + (Puzzle(0, 1).isPuzzleCompleted() ? 1 : 0);
        EXPECT_EQ(Coins(), coins + wins * LevelCoins + finished * CompletionCoins)
            << "each won level and each finished puzzle pays once";
        EXPECT_EQ(Game().GetEntityWithSkinId("BallEarth").isSkinUnlocked(), claim == 8);
    }
    ASSERT_TRUE(PuzzleService::OfferBoxPiece("gift_box", "rewarded"));
    EXPECT_THAT(Offer(), StartsWith("4-0 ")) << "with the four packs done, only the museum's picture is open";
    Kill();
    Start();
    EXPECT_TRUE(Game().GetEntityWithSkinId("BallEarth").isSkinUnlocked()) << "the pack's skin is kept";
    EXPECT_EQ(Coins(), coins + wins * LevelCoins + 2 * CompletionCoins);
}

} // namespace
} // namespace Tolvane
