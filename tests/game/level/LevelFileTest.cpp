// Reading level files, sound and damaged.
#include "game/level/LevelFile.h"

#include "support/EngineTest.h"

using namespace Tolvane;

namespace {

using LevelFileTest = EngineTest;

TEST_F(LevelFileTest, WhatAFileLeavesOutIsEmptyOrZero) {
    const auto level = LevelFile{"L.json", R"({"Bounds": {"x": 20, "y": 30}, "isLongLevel": true,
        "Balls": [{"Position": {"y": 2}}], "ChallengeOption": {"ChallengeType": 1, "Value": 12},
        "Border": [{"Points": [{"x": 1}, {"y": 1}, {"x": -1}, {"x": 1}]}]})"}
                           .Parse();
    EXPECT_TRUE(level->isLongLevel);
    EXPECT_TRUE(level->Bombs.empty());
    EXPECT_EQ(level->Balls.at(0).Position, engine::Vec3(0, 2, 0));
    EXPECT_FALSE(level->Balls.at(0).Enabled);
    EXPECT_EQ(level->ChallengeOption.ChallengeType, ChallengeTypeEnum::Moves);
}

TEST_F(LevelFileTest, ADamagedLevelIsRefusedWithItsFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Balls": [)", "L.json: is not valid JSON"},
        {R"({"Balls": 3})", "L.json: Balls: expected a list"},
        {R"({"Bals": []})", "L.json: Bals: there is no such field"},
        {R"({"Balls": [{}, {"Radius": 1e39}]})", "L.json: Balls[1].Radius: expected a finite number"},
        {R"({"Border": [{"Points": [{"x": 1}]}]})", "L.json: Border[0].Points: a line needs two points"},
        {R"({"TutorialData": [{}]})", "L.json: TutorialData[0].Points: a line needs two points"},
        {R"({"Border": [{"Points": [{}, {"x": 1}, {"x": 1}]}]})",
         "L.json: Border[0].Points[2]: the point is repeated"},
        {R"({"Border": [{"Points": [{}, {"x": 1}, {}]}]})",
         "L.json: Border[0].Points[2]: the point is repeated"},
        {R"({"Sticks": [{"Points": [{}, {"x": 1}, {"y": 1}, {}]}]})", "L.json: Sticks[0].Points[3]"},
        {R"({"Bounds": {"x": 20}})", "L.json: Bounds"}};
    for (const auto& [json, message] : cases) {
        const LevelFile file{"L.json", json};
        EXPECT_ERROR(file.Parse(), message);
    }
    EXPECT_ERROR(LevelFile::Read("Nowhere"), "BrevanorLevels/Nowhere.json");
    assets.Write("BrevanorLevels/_names.json", "{}");
    EXPECT_ERROR(ReadLevelIndex(), "BrevanorLevels/_names.json: LevelNames");
}

} // namespace
