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

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream text(file);
    return nlohmann::json::parse(text);
}

TEST(ChallengeOrder, NamesChallengesByPositionWithTheirLimitsAndABadLineByItsNumber) {
    std::istringstream good("# Hard\nRain 2 7 moves\nTwins 0 1 time 25 # quick\n");
    const ChallengeOrder order = ReadChallengeOrder(good);
    EXPECT_THAT(order.Recipes, ElementsAre(testing::FieldsAre("Challenge001", "Rain", 2, 7),
                                           testing::FieldsAre("Challenge002", "Twins", 0, 1)));
    EXPECT_EQ(order.Limits.at("Challenge001").Type, ChallengeLimit::Kind::Moves);
    EXPECT_EQ(order.Limits.at("Challenge002").Seconds, 25);

    for (const char* bad : {"Rain 2 7\n", "Rain 2 7 time\n", "Rain 2 7 time 0\n", "Rain 2 7 moves 3\n"}) {
        std::istringstream lines(std::string("Rain 1 1 moves\n") + bad);
        EXPECT_THAT([&] { ReadChallengeOrder(lines); }, ThrowsMessage<engine::Error>(HasSubstr("Line 2")))
            << bad;
    }
}

TEST(LevelSet, WritesEachListWithItsLimitsKeepsTheOthersAndFindsRepeatsAcrossThem) {
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "brevanor-level-lists-test";
    std::filesystem::create_directories(assets / "BrevanorLevels");
    std::ofstream(assets / "BrevanorLevels/_names.json") << R"({"EventLevelNames": ["Event1"]})";

    std::istringstream lines("Keepsake 1 3 moves\nKeepsake 2 3 time 40\nKeepsake 0 4 moves\n");
    const std::vector<LevelList> lists{{"LevelNames", {{"Level001", "Keepsake", 0, 1}}, {}},
                                       ReadChallengeOrder(lines).List()};
    EXPECT_THAT(WriteLevels(lists, assets), ElementsAre("Challenge003 has the walls and pins of Level001"));

    const nlohmann::json index = ReadJson(assets / "BrevanorLevels/_names.json");
    EXPECT_EQ(index.dump(), R"({"ChallengeLevelNames":["Challenge001","Challenge002"],)"
                            R"("EventLevelNames":["Event1"],"LevelNames":["Level001"]})");
    const int pulls = SolutionPulls(Family::Named("Keepsake").Draw(1, 3));
    EXPECT_EQ(ReadJson(assets / "BrevanorLevels/Challenge001.json")["ChallengeOption"].dump(),
              fmt::format(R"({{"ChallengeType":1,"Value":{}}})", pulls + 1));
    EXPECT_EQ(ReadJson(assets / "BrevanorLevels/Challenge002.json")["ChallengeOption"].dump(),
              R"({"ChallengeType":0,"Value":40})");
    EXPECT_FALSE(ReadJson(assets / "BrevanorLevels/Level001.json").contains("ChallengeOption"));
    std::filesystem::remove_all(assets);
}

} // namespace
} // namespace Tolvane::Workshop
