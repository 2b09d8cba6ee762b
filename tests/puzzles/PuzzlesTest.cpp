// The packs and the pieces the player owns, the experiment, and which piece is offered next.
#include "puzzles/PicturePuzzleTest.h"
#include "puzzles/rewards/PuzzleService.h"

#include <fmt/ranges.h>

namespace Tolvane {
namespace {

using namespace testing;
using Pieces = std::vector<int>;

// --- Drawing a missing piece ---

struct MissingCase {
    // Piece indices run from 0 to count - 1.
    int count;
    Pieces owned;
    // Each index the draw may give. The choice is random, so one run checks only that its result
    // is in this set; -1 by itself means that nothing is missing.
    std::set<int> results;
    // What the owned list must be after the call: the same entries in ascending order, those
    // beyond the count included.
    Pieces sorted;
};

class RandomExceptListTest : public TestWithParam<MissingCase> {};

TEST_P(RandomExceptListTest, DrawsOnlyMissingPiecesBelowTheCount) {
    const MissingCase& test = GetParam();
    // A copy, because the parameter is const and the call sorts the list it is handed.
    Pieces owned = test.owned;
    const int piece = PuzzleService::RandomExceptList(test.count, owned);
    EXPECT_THAT(test.results, Contains(piece));
    EXPECT_EQ(owned, test.sorted) << "sorted in place";
}

// Owned entries count only if they lie below the count. Owning 9, 7 and 1 of four pieces leaves 0,
// 2 and 3 to draw, since only the 1 fills a place; subtracting the list's length from the count
// would wrongly leave one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomExceptListTest,
    Values(MissingCase{9, {5, 1, 2}, {0, 3, 4, 6, 7, 8}, {1, 2, 5}}, MissingCase{4, {3, 0}, {1, 2}, {0, 3}},
           MissingCase{4, {0, 1, 2, 3}, {-1}, {0, 1, 2, 3}}, MissingCase{4, {}, {0, 1, 2, 3}, {}},
           // A four-piece picture with the nine indices of a larger one, and indices beyond the count.
           MissingCase{4, {8, 7, 6, 5, 4, 3, 2, 1, 0}, {-1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
           MissingCase{4, {9, 7, 1}, {0, 2, 3}, {1, 7, 9}}),
    [](const TestParamInfo<MissingCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, hence the joined
        // list: a count of 4 with 3 and 0 owned becomes Of4Owning3_0, and an empty list Of4Owning.
        return fmt::format("Of{}Owning{}", info.param.count, fmt::join(info.param.owned, "_"));
    });

// --- Through the running game ---

TEST_F(PicturePuzzleTest, StoredPiecesAreReadAsSetsAndACompletePuzzleStaysComplete) {
    // The 7 comes back below as the first claim level of puzzles that hold pieces but have no
    // claim level stored, while 1-0 keeps its stored 2.
    StoreProgress(7, 7);
    stored[StateKey(0, 1)] = R"({"items":[3,1,2,0]})";
    stored[StateKey(0, 2)] = R"({"items":[1]})";
    // The flag outranks the list: 0-2 stores only piece 1, yet must read as all four. In the same
    // way 1-1, whose list cannot be parsed, is filled with all nine.
    stored["Brevanor.Puzzle.Pack0.Puzzle2.Complete"] = std::int64_t{1};
    stored[StateKey(0, 3)] = "not json";
    // The repeated 3 and the negative index are dropped with a warning, which leaves 0 and 3.
    stored[StateKey(1, 0)] = R"({"items":[3,-1,3,0]})";
    stored["Brevanor.Puzzle.Claimed.Last.Puzzle.1.0"] = std::int64_t{2};
    stored[StateKey(1, 1)] = "{";
    stored["Brevanor.Puzzle.Pack1.Puzzle1.Complete"] = std::int64_t{1};
    // Four entries for a picture of four pieces, but 3 is missing, so comparing sizes alone would
    // wrongly complete it.
    stored[StateKey(2, 0)] = R"({"items":[0,1,2,9]})";
    Start();
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), Contains(HasSubstr(StateKey(0, 3))));
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr(StateKey(1, 0))));
    log.TakeUnhandledErrors();

    struct Expected {
        int pack, puzzle;
        Pieces state;
        bool complete;
        // Stays -1 as long as the puzzle holds no piece.
        int firstClaim;
    };
    for (const Expected& puzzle : std::vector<Expected>{{0, 0, {}, false, -1},
                                                        {0, 1, {0, 1, 2, 3}, true, 7},
                                                        {0, 2, {0, 1, 2, 3}, true, 7},
                                                        {0, 3, {}, false, -1},
                                                        {1, 0, {0, 3}, false, 2},
                                                        {1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, 7},
                                                        // A piece beyond the count fills nothing.
                                                        {2, 0, {0, 1, 2, 9}, false, 7}}) {
        const std::string name = fmt::format("{}-{}", puzzle.pack, puzzle.puzzle);
        const GameEntity entity = Puzzle(puzzle.pack, puzzle.puzzle);
        EXPECT_EQ(entity.puzzleState().Value, puzzle.state) << name;
        EXPECT_EQ(entity.isPuzzleCompleted(), puzzle.complete) << name;
        EXPECT_EQ(entity.puzzlePackFirstClaimLevel().Level, puzzle.firstClaim) << name;
        // A full list without a flag, as 0-1 has, must gain the flag; an unfinished puzzle must
        // have no such key at all, not a zero.
        EXPECT_EQ(Stored(fmt::format("Brevanor.Puzzle.Pack{}.Puzzle{}.Complete", puzzle.pack, puzzle.puzzle)),
                  puzzle.complete ? "1" : "absent")
            << name;
    }
    EXPECT_EQ(Stored(StateKey(0, 0)), R"({"items":[]})") << "every state is written at the first frame";
    EXPECT_EQ(Stored(StateKey(1, 0)), R"({"items":[0,3]})");

    // A piece claimed out of order is stored in order, and survives a kill in the next frame.
    Claim(1, 0, 1);
    Kill();
    EXPECT_EQ(std::get<std::string>(stored[StateKey(1, 0)]), R"({"items":[0,1,3]})");
}

TEST_F(PicturePuzzleTest, TheSequenceHeadGivesOnePieceThenTheNextName) {
    // The blank after the comma belongs to neither name: what is left after the first claim is
    // stored as 0-1 without it.
    config["PuzzleUnlockSequence"] = "3-0, 0-1";
    Start();
    EXPECT_THAT(Offer(), MatchesRegex("3-0 [0-3] level_complete"));
    // The piece within the puzzle is drawn at random, so the claim takes it from the pending
    // offer.
    Claim(3, 0, Game().puzzlePieceReward().Piece);
    EXPECT_EQ(Stored("Brevanor.Puzzle.UnlockSequence"), "0-1");
    EXPECT_THAT(Offer(), MatchesRegex("0-1 [0-3] level_complete")) << "a fresh offer follows each claim";

    // Once stored, the designer's sequence is no longer read.
    Quit();
    config["PuzzleUnlockSequence"] = "2-0";
    Start();
    EXPECT_EQ(Game().puzzleUnlockSequence().Value, std::vector<std::string>{"0-1"});
}

TEST_F(PicturePuzzleTest, AHeadThatNamesNoPuzzleGivesARandomPiece) {
    // Neither an unknown name nor one in other letters matches; the random choice then avoids the last
    // claim's pack and index, (0, 0) at first, and the museum, which leaves only 1-1.
    for (const char* sequence : {"nope, 3-0", "3-O"}) {
        // The valid 3-0 behind the unknown head is not used in its place, and the second sequence
        // ends in the letter O, not a zero.
        config["PuzzleUnlockSequence"] = sequence;
        Start();
        EXPECT_THAT(Offer(), MatchesRegex("1-1 [0-8] level_complete")) << sequence;
        Kill();
        // Otherwise the second pass would start from the stored sequence instead of the one just
        // configured.
        stored.clear();
    }
}

TEST_F(PicturePuzzleTest, RandomPiecesAvoidTheLastClaimAndFallBackToTheFirstOpenPuzzle) {
    // Pack and index are ruled out separately: all of pack 1 goes, and so does index 3 in the
    // other packs, which is why 0-3 is missing from the draws below.
    stored["Brevanor.Puzzle.Claimed.Last.Puzzle"] = R"({"PackIndex":1,"PuzzleIndex":3})";
    stored[StateKey(2, 0)] = R"({"items":[0,1,2,3]})";
    Start();
    std::set<std::string> drawn;
    // Enough draws to see all four candidates: with even odds, a given one is missed with a chance
    // of 0.75 to the 40th, about 1 in 100,000.
    for (int draw = 0; draw < 40; ++draw) {
        const PuzzleReward reward = PuzzleService::GetRandomReward();
        drawn.insert(fmt::format("{}-{}", reward.Puzzle->PackIndex, reward.Puzzle->PuzzleIndex));
    }
    // Not pack 1, not index 3, not the museum, not the full 2-0.
    EXPECT_THAT(drawn, UnorderedElementsAre("0-0", "0-1", "0-2", "3-0"));

    // With every candidate full, the first open puzzle in pack order, the museum's too.
    Quit();
    // 0-3 has to be full as well, although the last claim already bars it from the draw: the
    // fallback ignores that claim and would take it ahead of 1-0.
    for (const auto& [pack, puzzle] :
         std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 0}}) {
        stored[StateKey(pack, puzzle)] = R"({"items":[0,1,2,3]})";
    }
    Start();
    EXPECT_EQ(PuzzleService::GetRandomReward().Puzzle, (PuzzleIndexData{1, 0}));
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        Puzzle(1, puzzle).ReplacePuzzleState({0, 1, 2, 3, 4, 5, 6, 7, 8});
    }
    // Lets the running game take in the changed states before the next draw.
    player->Frame();
    EXPECT_EQ(PuzzleService::GetRandomReward().Puzzle, (PuzzleIndexData{4, 0}));
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        Puzzle(4, puzzle).ReplacePuzzleState({0, 1, 2, 3});
    }
    player->Frame();
    // With no open puzzle left the reward is empty, and a box offer is refused without touching
    // the offer that is already pending.
    EXPECT_FALSE(PuzzleService::GetRandomReward());
    EXPECT_FALSE(PuzzleService::OfferBoxPiece("gift_box", "rewarded"));
    EXPECT_THAT(Offer(), EndsWith("level_complete"))
        << "the level's offer stands while its piece lies in the cup";
}

TEST_F(PicturePuzzleTest, PiecesAreOfferedOnTheIntervalLevels) {
    // Start 2 and interval 3 give levels 2, 5, 8 and so on, so completed counts of 1 and 4 lead to
    // an offer, and 0 and 2 do not.
    config["PieceCollectStart"] = 2;
    config["PieceCollectStartInterval"] = 3;
    // The level being started is the completed count plus one.
    for (const auto& [completed, offered] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {4, true}}) {
        StoreProgress(completed, completed);
        Start();
        EXPECT_EQ(Offer() != "none", offered) << "level " << completed + 1;
        Kill();
    }
}

TEST_F(PicturePuzzleTest, ABoxPieceIsWithdrawnAtTheNextLevelAlsoWithThePuzzlesOff) {
    // The switch stops the offers that levels make, not those of a box, so the withdrawal has to
    // work while it is off.
    config["PuzzleFeatureEnabled"] = false;
    Start();
    EXPECT_EQ(Offer(), "none");
    ASSERT_TRUE(PuzzleService::OfferBoxPiece("gift_box", "rewarded"));
    EXPECT_THAT(Offer(), EndsWith("gift_box"));
    EXPECT_TRUE(Game().isPuzzleSkipLevelComplete());
    StartLevel(1);
    EXPECT_EQ(Offer(), "none");
}

// --- The experiment ---

struct ExperimentCase {
    const char* name;
    // The status kept from an earlier session as its number, here 1 for NotValid and 2 for
    // Enabled; empty for a player who has none yet.
    std::optional<int> stored;
    bool ownsPiece;
    bool lessPictures;
    bool lessPieces;
    ExpStatus status;
    // The first pack's puzzles as name and piece count, in sorted order.
    std::vector<std::string> pack0;

    // GoogleTest finds this by argument lookup and prints the case's name on a failure instead of
    // the struct's raw bytes.
    friend void PrintTo(const ExperimentCase& test, std::ostream* out) { *out << test.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the fixture's own.
class PuzzleExperimentTest : public PicturePuzzleTest, public WithParamInterface<ExperimentCase> {};

TEST_P(PuzzleExperimentTest, EnrolsOnlyPlayersWithoutPiecesAndReshapesTheFirstPack) {
    const ExperimentCase& test = GetParam();
    if (test.stored) {
        stored["Brevanor.Puzzle.ExpEnabled"] = std::int64_t{*test.stored};
    }
    // A piece in pack 3 is enough to keep the player out, although only pack 0 is reshaped.
    if (test.ownsPiece) {
        stored[StateKey(3, 0)] = R"({"items":[2]})";
    }
    config["EnableLessPuzzlePictures"] = test.lessPictures;
    config["EnableLessPuzzlePieces"] = test.lessPieces;
    Start();
    EXPECT_EQ(Game().puzzleExpStatus().Value, test.status);
    EXPECT_EQ(Prefs().GetInt("Brevanor.Puzzle.ExpEnabled", -1), static_cast<int>(test.status));
    std::vector<std::string> pack0;
    for (const GameEntity puzzle : Game().GetEntitiesWithPuzzleIndex(0)) {
        pack0.push_back(
            fmt::format("{} {}", puzzle.puzzleData().Value->Name, puzzle.puzzleData().Value->Pieces.size()));
    }
    // The index lookup promises no order, so the names are sorted before they are compared.
    std::ranges::sort(pack0);
    EXPECT_EQ(pack0, test.pack0);
    // The pack's own data must shrink along with the puzzle entities, or the two would disagree on
    // the pack's size.
    EXPECT_EQ(Game().GetEntityWithPuzzlePack(0).puzzlePackData().Value->Puzzles.size(), test.pack0.size());
}

// Pack 0 as the fixture sets it up, expected wherever the experiment leaves it alone.
const std::vector<std::string> Configured{"0-0 4", "0-1 4", "0-2 4", "0-3 4"};

// Status and shape are separate. Fewer pictures drops the last puzzle, smaller ones swap in the e-
// pack, and both together take that pack's first three. A stored status wins over the flags: the
// enrolled player stays Enabled with both flags off and sees the configured pack, and NotValid
// stays even without any piece owned.
INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleExperimentTest,
    Values(ExperimentCase{"Off", {}, false, false, false, ExpStatus::None, Configured},
           ExperimentCase{
               "FewerPictures", {}, false, true, false, ExpStatus::Enabled, {"0-0 4", "0-1 4", "0-2 4"}},
           ExperimentCase{"SmallerPictures",
                          {},
                          false,
                          false,
                          true,
                          ExpStatus::Enabled,
                          {"e-0 2", "e-1 2", "e-2 2", "e-3 2"}},
           ExperimentCase{"Both", {}, false, true, true, ExpStatus::Enabled, {"e-0 2", "e-1 2", "e-2 2"}},
           ExperimentCase{"OwnsAPiece", {}, true, true, true, ExpStatus::NotValid, Configured},
           ExperimentCase{"EnrolledStaysEnrolled", 2, false, false, false, ExpStatus::Enabled, Configured},
           ExperimentCase{"NotValidStays", 1, false, true, false, ExpStatus::NotValid, Configured}));

TEST_F(PicturePuzzleTest, TheExperimentFillsThePacksInOrder) {
    stored["Brevanor.Puzzle.ExpEnabled"] = std::int64_t{2};
    // Only 0-2 is left open in pack 0, so the result is certain. Outside the experiment the
    // default last claim of (0, 0) would bar that whole pack.
    for (int puzzle = 0; puzzle < 4; ++puzzle) {
        stored[StateKey(0, puzzle)] = puzzle == 2 ? R"({"items":[0]})" : R"({"items":[0,1,2,3]})";
    }
    Start();
    EXPECT_EQ(PuzzleService::GetRandomReward().Puzzle, (PuzzleIndexData{0, 2}))
        << "the last claim does not count";
    Puzzle(0, 2).ReplacePuzzleState({0, 1, 2, 3});
    player->Frame();
    // Only the pack is checked, since pack 1 has more than one open puzzle.
    EXPECT_EQ(PuzzleService::GetRandomReward().Puzzle->PackIndex, 1);
}

// --- Designer data that cannot work ---

TEST_F(PicturePuzzleTest, PacksThatCannotWorkAreRefusedWithTheField) {
    struct Broken {
        std::vector<std::vector<int>> packs;
        nlohmann::json changes;
        // A part of the error text that tells which field was refused.
        const char* named;
    };
    // Kept aside because the loop overwrites the fixture's packs, while the cases that damage
    // another field need them whole.
    const auto shipped = packs;
    const std::vector<Broken> broken{
        {{{4}, {4}, {4}}, nlohmann::json::object(), "PuzzlePacks has 3 packs"},
        {shipped, {{"ExpPuzzlePack", Pack("Small", "e-", {2})}}, "ExpPuzzlePack has 1 puzzles"},
        {shipped, {{"WeekendMuseumPieceSequence", {0, 1}}}, "WeekendMuseumPieceSequence has 2"},
        {shipped, {{"WeekendMuseumPieceSequence", {0, 1, 2, 4}}}, "names piece 4"},
        {{{4}, {4}, {4}, {4}, {4, 9}}, nlohmann::json::object(), "has 9 Pieces"},
        {{{4}, {4}, {0}, {4}, {4}}, nlohmann::json::object(), "has no Pieces"},
    };
    const nlohmann::json designed = config;
    for (const Broken& damage : broken) {
        packs = damage.packs;
        // Starts again from the intact config, so that one case's damage does not carry over into
        // the next.
        config = designed;
        // Replaces whole top-level fields; an empty object changes nothing, for the cases where
        // the packs themselves are at fault.
        config.update(damage.changes);
        Apply();
        Launch();
        try {
            // The refusal surfaces as an exception while the first frames run, so only this wait
            // stands in the try block.
            player->Wait(1);
            // Records the failure without returning, unlike FAIL, so the game is still killed and
            // the remaining cases run.
            ADD_FAILURE() << damage.named << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("Brevanor Config"), HasSubstr(damage.named)));
        }
        log.TakeUnhandledErrors();
        Kill();
    }
}

} // namespace
} // namespace Tolvane
