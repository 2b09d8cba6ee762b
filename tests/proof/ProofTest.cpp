// The proof passes a sound level, and says what is wrong with a broken one.
#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "drive/QuietLog.h"
#include "engine/assets/Resources.h"
#include "levels/proof/Referee.h"
#include "levels/proof/Verify.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace Tolvane;
using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

json Point(float x, float y) {
    return {{"x", x}, {"y", y}, {"z", 0}};
}

json Line(float x1, float y1, float x2, float y2) {
    return {{"Points", {Point(x1, y1), Point(x2, y2)}}};
}

json Pin(int id, float y) {
    json pin = Line(-8, y, 10.5F, y);
    pin["Id"] = id;
    return pin;
}

/// Two coloured balls lie on pin 1 at y = 7, and two grey ones on pin 2 at y = -3.
class ProofTest : public testing::Test {
protected:
    ProofTest() {
        selection.Game.AssetFolders = {testAssets, assets.Path()};
        selection.Names = {"Candidate"};
        selection.Workers = 2;
    }

    bool Passes(const json& candidate, Workshop::ProofDepth depth = Workshop::ProofDepth::Full) {
        assets.Write("BrevanorLevels/Candidate.json", candidate.dump());
        report.str("");
        return Workshop::Verify(selection, depth == Workshop::ProofDepth::Full ? 2 : 1, report, depth);
    }

    const std::filesystem::path testAssets = engine::Resources::ProgramFolder() / "test-assets";
    const json sound = json::parse(std::ifstream(testAssets / "BrevanorLevels/Fixtures/TwoPins.json"));
    Drive::QuietLog quiet;
    Drive::ScratchFolder assets;
    Workshop::Selection selection;
    std::ostringstream report;
};

TEST_F(ProofTest, PassesASoundLevelAndReportsItsDifficulty) {
    EXPECT_TRUE(Passes(sound)) << report.str();
    EXPECT_THAT(report.str(), ContainsRegex("Candidate +2 +4 +2/2 +1/2 +50% +ok"));
}

TEST_F(ProofTest, RejectsABrokenLevelAndSaysWhy) {
    const std::pair<std::function<void(json&)>, std::string> faults[] = {
        {[](json& level) { level["Balls"][2]["Position"]["y"] = -6; }, "left alone: failed: a grey ball"},
        {[](json& level) { level["Balls"][0]["Position"]["x"] = -14; }, "from (-14.0, 8.1) fell out"},
        // The balls are named in order of place by number, so -4.5 before -3.4.
        {[](json& level) { level["Border"].push_back(Line(-8, -5.5F, 8, -5.5F)); },
         "stuck: 4 outside the cup, at (0.0, -4.5), (0.0, -3.4), (1.1,"},
        {[](json& level) { level["Balls"].erase(3), level["Balls"].erase(2); }, "no order of pulls loses"},
        {[](json& level) { std::swap(level["TutorialData"][0], level["TutorialData"][1]); },
         "hint 1 does not start on pin 1"},
        {[](json& level) { level.erase("TutorialData"); }, "no hint lines"},
        {[](json& level) { level["Sticks"].push_back(Pin(3, 12.5F)), level["Sticks"].push_back(Pin(4, 14)); },
         "ring of pin 3 at (11.7, 13.7) takes pin 4"},
        // A ball drops between the left wall and a spike, which shoves it off the one against the other for
        // ever.
        {[](json& level) {
             level["Spikes"] = {{{"Position", Point(-6.2F, 12)}, {"Bounds", Point(2.4F, 3)}}};
             json ball = level["Balls"][0];
             ball["Position"] = Point(-6.9F, 15.4F);
             level["Balls"].push_back(ball);
         },
         "hurried: after pin 1, the balls never come to rest: 1 still move, at (-6."},
        // A ball on pin 1 under a spike is shoved into the pin for as long as the pin stays, then falls with
        // the others, so the hints win.
        {[](json& level) {
             level["Spikes"] = {{{"Position", Point(-5.5F, 9.5F)}, {"Bounds", Point(2.4F, 3)}}};
             json ball = level["Balls"][0];
             ball["Position"] = Point(-5.5F, 7.56F);
             level["Balls"].push_back(ball);
         },
         "thoughtful: won, but after the start, the balls never come to rest: 1 still move, at (-5.5, 8.0)"},
    };
    for (const auto& [damage, reason] : faults) {
        json level = sound;
        damage(level);
        EXPECT_FALSE(Passes(level)) << reason;
        EXPECT_THAT(report.str(), HasSubstr(reason));
    }
}

TEST_F(ProofTest, APlayableProofLeavesTheLevelAloneAndFollowsItsHintsAndMeasuresNothingElse) {
    using enum Workshop::ProofDepth;
    EXPECT_TRUE(Passes(sound, Playable)) << report.str();
    EXPECT_THAT(report.str(), ContainsRegex("Candidate +2 +4 +1/1 +- +ok +-\n"));

    json fallen = sound;
    fallen["Balls"][0]["Position"]["x"] = -14;
    EXPECT_FALSE(Passes(fallen, Playable));
    EXPECT_THAT(report.str(), HasSubstr("from (-14.0, 8.1) fell out"));
    json unattended = sound;
    unattended["Balls"][2]["Position"]["y"] = -6;
    EXPECT_FALSE(Passes(unattended, Playable));
    EXPECT_THAT(report.str(), HasSubstr("left alone: failed: a grey ball"));

    // That every order wins is a matter of the level's difficulty, for the full proof.
    json unlosable = sound;
    unlosable["Balls"].erase(3), unlosable["Balls"].erase(2);
    EXPECT_TRUE(Passes(unlosable, Playable)) << report.str();
    EXPECT_FALSE(Passes(unlosable, Full));
}

TEST_F(ProofTest, TellsWhichHabitsWinAndWhenTheHintsAreOne) {
    EXPECT_TRUE(Passes(sound)) << report.str();
    // Pulling the pin next to the cup first drops the grey balls into it; there is no bomb to leave.
    EXPECT_THAT(report.str(),
                HasSubstr("ok     top-down colour-first, and the hints are top-down, and the hints are "
                          "colour-first\n"));
    // A level that is not in the index has no place in the curve.
    EXPECT_THAT(report.str(), Not(HasSubstr(" wins ")));

    selection.Breathers = {"Candidate"};
    EXPECT_TRUE(Passes(sound)) << report.str();
    EXPECT_THAT(report.str(), HasSubstr("ok     breather, easy on purpose: top-down colour-first,"));
}

TEST_F(ProofTest, WatchesALongLevelsCameraForARingThatItNeverShows) {
    json level = json::parse(std::ifstream(testAssets / "BrevanorLevels/Fixtures/Long.json"));
    // High above the balls, which the camera follows down, so that it leaves the view long before its turn:
    // first under the rows at the top, then off the screen.
    level["Sticks"].push_back(Pin(3, 30));
    level["TutorialData"].push_back(Line(11.7F, 30, 15.7F, 30));
    EXPECT_FALSE(Passes(level));
    EXPECT_THAT(
        report.str(),
        ContainsRegex("framed at 540x1260, hurried: with the camera at [-.0-9]+, the ring of pin 3 is "
                      "(under StarBar|off the screen)"));
}

TEST_F(ProofTest, WatchesALongLevelsCameraForACupThatIsOutOfSightWhenTheFirstBallLands) {
    json level = json::parse(std::ifstream(testAssets / "BrevanorLevels/Fixtures/Long.json"));
    // The small balls of pin 1 land in a cup far below while the big ball still waits on pin 2, and the
    // camera follows that.
    level["Basket"]["y"] = -50;
    level["Finish"]["Position"]["y"] = -52;
    EXPECT_FALSE(Passes(level));
    EXPECT_THAT(report.str(),
                ContainsRegex("framed at [0-9x]+, [a-z]+: as the first ball reaches the cup, with the "
                              "camera at [-.0-9]+, the cup is (under BannerSpace|off the screen)"));

    // The big ball first, and the camera comes down with all of them.
    std::swap(level["Sticks"][0]["Id"], level["Sticks"][1]["Id"]);
    std::swap(level["TutorialData"][0], level["TutorialData"][1]);
    Passes(level);
    EXPECT_THAT(report.str(), Not(HasSubstr("the first ball reaches the cup")));
}

TEST_F(ProofTest, WatchesALongLevelsCameraForASpinnerThatTheBallsHaveStillToPass) {
    json level = json::parse(std::ifstream(testAssets / "BrevanorLevels/Fixtures/Long.json"));
    // Below the balls, and reaching out past the right side of the screen.
    level["Rotators"] = {{{"Position", {{"x", 12}, {"y", -22}, {"z", 0}}}, {"Radius", 10}}};
    EXPECT_FALSE(Passes(level));
    EXPECT_THAT(report.str(),
                ContainsRegex("framed at 540x1260, hurried: with the camera at [-.0-9]+, the spinner at "
                              "\\(12.0, -22.0\\) is off the screen at \\(22.0, -22.0\\)"));
}

/// The candidate as the one challenge, with a long twin unless it is null.
class ChallengeProofTest : public ProofTest {
protected:
    ChallengeProofTest() {
        assets.Write(
            "BrevanorLevels/_names.json",
            json{{"LevelNames", {"Fixtures/TwoPins"}}, {"ChallengeLevelNames", {"Candidate"}}}.dump());
        selection.Names = {"Candidate", "Candidate_Long"};
    }

    static json WithLimit(json level, ChallengeTypeEnum type, int value) {
        level["ChallengeOption"] = {{"ChallengeType", static_cast<int>(type)}, {"Value", value}};
        return level;
    }
    bool PassesWithTwin(const json& candidate, const json& twin) {
        assets.Write("BrevanorLevels/Candidate_Long.json", twin.dump());
        return Passes(candidate);
    }

    /// The long level with its small balls grey: the big ball above must be dropped onto them first, which
    /// paints them, or they fall into the cup alone.
    json LongLevel() const {
        json level = json::parse(std::ifstream(testAssets / "BrevanorLevels/Fixtures/Long.json"));
        for (std::size_t ball = 0; ball + 1 < level["Balls"].size(); ++ball) {
            level["Balls"][ball]["Enabled"] = false;
        }
        std::swap(level["Sticks"][0]["Id"], level["Sticks"][1]["Id"]);
        std::swap(level["TutorialData"][0], level["TutorialData"][1]);
        return level;
    }
};

TEST_F(ChallengeProofTest, ProvesALongTwinAsTheGamePlaysItApartFromItsChallenge) {
    // The twin's camera shows the whole way down and then follows the balls, from the challenge's first
    // frame.
    EXPECT_TRUE(PassesWithTwin(WithLimit(sound, ChallengeTypeEnum::Moves, 3),
                               WithLimit(LongLevel(), ChallengeTypeEnum::Time, 18)))
        << report.str();
    EXPECT_THAT(report.str(), ContainsRegex("ChallengeLevelNames:\nCandidate .* ok +3 moves, hints use 2;"));
    EXPECT_THAT(report.str(),
                ContainsRegex("long twins of ChallengeLevelNames:\nCandidate_Long .* ok +18 s, hints use"));
    EXPECT_THAT(report.str(), HasSubstr("long twins of ChallengeLevelNames: 1 of 1 levels pass"));

    EXPECT_FALSE(PassesWithTwin(WithLimit(sound, ChallengeTypeEnum::Moves, 3),
                                WithLimit(sound, ChallengeTypeEnum::Moves, 3)));
    EXPECT_THAT(report.str(), HasSubstr("left alone: a long twin must be a long level"));
}

TEST_F(ChallengeProofTest, SaysWhichLimitAChallengeRanOutOf) {
    const std::pair<json, std::string> spent[] = {
        {WithLimit(sound, ChallengeTypeEnum::Moves, 1), "failed: the limit of 1 move ran out"},
        {WithLimit(sound, ChallengeTypeEnum::Time, 1), "failed: the limit of 1 s ran out"},
    };
    selection.Names = {"Candidate"};
    for (const auto& [candidate, reason] : spent) {
        EXPECT_FALSE(Passes(candidate));
        EXPECT_THAT(report.str(),
                    ContainsRegex("seed 1, 60 fps, 540x960, hurried: after pin [0-2], " + reason))
            << reason;
        EXPECT_THAT(report.str(), Not(HasSubstr("a bomb went off"))) << reason;
    }
}

TEST_F(ProofTest, NoticesABallThatCrossesAWall) {
    Drive::LevelSession session(selection.Game, "Fixtures/TwoPins");
    // The game's walls hold, so the referee is told of one that the game does not have.
    LevelDataContainer level = session.Level();
    level.Border.push_back({{{-8, 2, 0}, {8, 2, 0}}});
    const Workshop::Referee referee(session.Player(), level);

    Drive::Settle(session.Player());
    EXPECT_FALSE(referee.Breach());
    Drive::Pull(session.Player(), 1);
    Drive::Settle(session.Player());
    EXPECT_TRUE(referee.Breach());
}

} // namespace

TEST_F(ChallengeProofTest, ThePartsOfASelectionHoldEachLevelOnceWithItsPlaceInItsList) {
    assets.Write("BrevanorLevels/_names.json",
                 json{{"LevelNames", {"Fixtures/TwoPins", "Fixtures/Spike", "Fixtures/GreyPile"}},
                      {"ChallengeLevelNames", {"Candidate"}}}
                     .dump());
    assets.Write("BrevanorLevels/Candidate.json", sound.dump());
    assets.Write("BrevanorLevels/Candidate_Long.json", LongLevel().dump());
    selection.Names = {};
    const auto describe = [](const std::vector<Workshop::NamedLevel>& levels) {
        std::vector<std::string> rows;
        for (const Workshop::NamedLevel& level : levels) {
            rows.push_back(fmt::format("{} {} {}{}", level.Name, level.Group(), level.Number,
                                       level.Data ? "" : " unread"));
        }
        return rows;
    };
    const std::vector<std::string> whole = describe(selection.Read());
    ASSERT_EQ(whole.size(), 5);
    for (const int parts : {2, 3, 5, 7}) {
        SCOPED_TRACE(testing::Message() << parts << " parts");
        std::vector<std::string> together;
        selection.Parts = parts;
        for (selection.Part = 1; selection.Part <= parts; ++selection.Part) {
            const std::vector<std::string> part = describe(selection.Read());
            EXPECT_LE(part.size(), (whole.size() + parts - 1) / parts);
            together.insert(together.end(), part.begin(), part.end());
        }
        EXPECT_THAT(together, testing::UnorderedElementsAreArray(whole));
    }
}
