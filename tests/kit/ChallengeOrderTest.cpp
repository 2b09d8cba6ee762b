// The challenge order, and an index of several lists written together.
#include "levels/kit/ChallengeOrder.h"
#include "engine/core/Error.h"
#include "levels/kit/Family.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tolvane::Workshop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A file that is missing reads as empty text, on which parse throws, so the test that asked for it
// fails.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream text(file);
    return nlohmann::json::parse(text);
}

// A twin takes the name of the challenge before it with _Long added and is kept in a list of its
// own, so it uses up no number. The remark on the first line uses up none either.
TEST(ChallengeOrder, NamesChallengesByPositionWithTheirLimitsAndABadLineByItsNumber) {
    std::istringstream good("# Hard\nRain 2 7 moves\nTwins 0 1 time 25 # quick\nRain 3 8 twin moves\n");
    const ChallengeOrder order = ReadChallengeOrder(good);
    EXPECT_THAT(order.Recipes, ElementsAre(testing::FieldsAre("Challenge001", "Rain", 2, 7),
                                           testing::FieldsAre("Challenge002", "Twins", 0, 1)));
    EXPECT_THAT(order.Twins, ElementsAre(testing::FieldsAre("Challenge002_Long", "Rain", 3, 8)));
    // The limits of challenges and twins share one map, keyed by the level's name, which is why a
    // twin's name must differ from that of its challenge.
    EXPECT_EQ(order.Limits.at("Challenge001").Type, ChallengeLimit::Kind::Moves);
    EXPECT_EQ(order.Limits.at("Challenge002").Seconds, 25);
    EXPECT_EQ(order.Limits.at("Challenge002_Long").Type, ChallengeLimit::Kind::Moves);

    // In turn: no limit at all, a time without seconds, a time of 0, moves with a number they do
    // not take, a twin without a limit, and a twin with a time of 0.
    for (const char* bad : {"Rain 2 7\n", "Rain 2 7 time\n", "Rain 2 7 time 0\n", "Rain 2 7 moves 3\n",
                            "Rain 2 7 twin\n", "Rain 2 7 twin time 0\n"}) {
        // A good challenge goes first, so the twin lines have one to belong to and can fail only
        // for their limit. It also puts each bad line at number 2.
        std::istringstream lines(std::string("Rain 1 1 moves\n") + bad);
        EXPECT_THAT([&] { ReadChallengeOrder(lines); }, ThrowsMessage<engine::Error>(HasSubstr("Line 2")))
            << bad;
    }
    std::istringstream first("Rain 1 1 twin moves\n");
    EXPECT_THAT([&] { ReadChallengeOrder(first); }, ThrowsMessage<engine::Error>(HasSubstr("Line 1")))
        << "a twin needs a challenge before it";
    std::istringstream second("Rain 1 1 moves\nRain 2 7 twin moves\nRain 2 8 twin moves\n");
    EXPECT_THAT([&] { ReadChallengeOrder(second); }, ThrowsMessage<engine::Error>(HasSubstr("Line 3")))
        << "and has none yet";
}

// Two lists are written in one call into a folder whose index already names a third. The third has
// to survive, and repeats have to be found from one list to the other.
TEST(LevelSet, WritesEachListWithItsLimitsKeepsTheOthersAndFindsRepeatsAcrossThem) {
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "brevanor-level-lists-test";
    // Opening a file for writing does not create its folder, so the folder has to be there first.
    std::filesystem::create_directories(assets / "BrevanorLevels");
    // The stream is a temporary that closes at the end of the statement, so the index is on disk
    // before WriteLevels looks for it.
    std::ofstream(assets / "BrevanorLevels/_names.json") << R"({"EventLevelNames": ["Event1"]})";

    // The third line draws number 0 of Keepsake, as Level001 does, with another last number. It is
    // the same level recoloured, so Challenge003 is reported and left out.
    std::istringstream lines("Keepsake 1 3 moves\nKeepsake 2 3 time 40\nKeepsake 0 4 moves\n");
    const std::vector<LevelList> lists{{"LevelNames", {{"Level001", "Keepsake", 0, 1}}, {}},
                                       ReadChallengeOrder(lines).List()};
    EXPECT_THAT(
        WriteLevels(lists, assets),
        ElementsAre(
            "Challenge003 has the walls and pins of Level001 (100 % of the walls, 100 % of the pins)"));

    // The parsed keys come out in alphabetical order, whatever their order in the file, so the
    // text can be compared whole. Challenge003 is missing from its list.
    const nlohmann::json index = ReadJson(assets / "BrevanorLevels/_names.json");
    EXPECT_EQ(index.dump(), R"({"ChallengeLevelNames":["Challenge001","Challenge002"],)"
                            R"("EventLevelNames":["Event1"],"LevelNames":["Level001"]})");
    // The limit on moves is not written in the order; it is the pulls of the solution plus one.
    // The test draws the same level again, Keepsake 1 with 3, to count them.
    const int pulls = SolutionPulls(Family::Named("Keepsake").Draw(1, 3));
    EXPECT_EQ(ReadJson(assets / "BrevanorLevels/Challenge001.json")["ChallengeOption"].dump(),
              fmt::format(R"({{"ChallengeType":1,"Value":{}}})", pulls + 1));
    EXPECT_EQ(ReadJson(assets / "BrevanorLevels/Challenge002.json")["ChallengeOption"].dump(),
              R"({"ChallengeType":0,"Value":40})");
    // The first list was given no limits, so its level must not carry an option at all.
    EXPECT_FALSE(ReadJson(assets / "BrevanorLevels/Level001.json").contains("ChallengeOption"));
    std::filesystem::remove_all(assets);
}

// Three runs write to the same folder, each finding the files and the index of the run before.
// That is how the test sees what a shorter list takes away.
TEST(LevelSet, WritesATwinBesideItsChallengeWithItsOwnLimitAndRemovesOneOrAChallengeThatIsGone) {
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "brevanor-level-twins-test";
    const std::filesystem::path folder = assets / "BrevanorLevels";
    // The twin belongs to Challenge001, so the third line is Challenge002 and not Challenge003.
    std::istringstream lines("Keepsake 1 3 moves\nKeepsake 2 3 twin time 40\nKeepsake 3 3 moves\n");
    EXPECT_THAT(WriteLevels({ReadChallengeOrder(lines).List()}, assets), testing::IsEmpty());
    EXPECT_EQ(ReadJson(folder / "_names.json")["ChallengeLevelNames"].dump(),
              R"(["Challenge001","Challenge002"])")
        << "the index names no twin";
    EXPECT_EQ(ReadJson(folder / "Challenge001_Long.json")["ChallengeOption"].dump(),
              R"({"ChallengeType":0,"Value":40})");

    // Challenge002 never had a twin in the order, so this file stands for a stray one. It has to
    // go just as the real twin of Challenge001 does, whose line is dropped in the next run.
    std::ofstream(folder / "Challenge002_Long.json") << "{}";
    std::istringstream again("Keepsake 1 3 moves\nKeepsake 3 3 moves\n");
    EXPECT_THAT(WriteLevels({ReadChallengeOrder(again).List()}, assets), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Challenge001_Long.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Challenge002_Long.json"));
    // Losing a twin must not take the challenge itself along.
    EXPECT_TRUE(std::filesystem::exists(folder / "Challenge002.json"));

    // One challenge fewer: the last one's file and its twin go, and a file that no index named stays.
    std::ofstream(folder / "Challenge002_Long.json") << "{}";
    std::ofstream(folder / "Sketch.json") << "{}";
    // Challenge002 is still in the index of the second run but no longer in the order.
    std::istringstream fewer("Keepsake 1 3 moves\n");
    EXPECT_THAT(WriteLevels({ReadChallengeOrder(fewer).List()}, assets), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "Challenge001.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Challenge002.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Challenge002_Long.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Sketch.json"));
    std::filesystem::remove_all(assets);
}

} // namespace
} // namespace Tolvane::Workshop
