// Reading level files, sound and damaged.
#include "game/level/LevelFile.h"

#include "support/EngineTest.h"

using namespace Tolvane;

namespace {

using LevelFileTest = EngineTest;

TEST_F(LevelFileTest, WhatAFileLeavesOutIsEmptyOrZero) {
    // The ball has a radius and the level has bounds because a missing number reads as 0, which is
    // out of range for those two. The border ends on its first point, which is allowed for a
    // closed line of this size.
    const auto level = LevelFile{"L.json", R"({"Bounds": {"x": 20, "y": 30}, "isLongLevel": true,
        "Balls": [{"Position": {"y": 2}, "Radius": 0.55}], "ChallengeOption": {"ChallengeType": 1, "Value": 12},
        "Border": [{"Points": [{"x": 1}, {"y": 1}, {"x": -1}, {"x": 1}]}]})"}
                           .Parse();
    EXPECT_TRUE(level->isLongLevel);
    EXPECT_TRUE(level->Bombs.empty());
    EXPECT_EQ(level->Balls.at(0).Position, engine::Vec3(0, 2, 0));
    EXPECT_FALSE(level->Balls.at(0).Enabled);
    // ChallengeType is stored as a number, and 1 stands for Moves.
    EXPECT_EQ(level->ChallengeOption.ChallengeType, ChallengeTypeEnum::Moves);
}

TEST_F(LevelFileTest, ADamagedLevelIsRefusedWithItsFileAndField) {
    // One ball here and 5000 from the loop make 5001, one more than the limit. The text is left
    // open, and the case that uses it adds the closing brackets.
    std::string crowd = R"({"Bounds": {"x": 20, "y": 30}, "Balls": [{"Radius": 1})";
    for (int ball = 0; ball < 5000; ++ball) {
        crowd += R"(, {"Radius": 1})";
    }
    // The order of the checks shows in the cases. 1e39 does not fit a float and is refused while
    // the file is read, so Balls[1] is named although Balls[0] has the radius 0. Ranges come
    // later, and the cases that lack Bounds yet name another field show that Bounds is not the
    // first of them. A border may not return to its start after two points, and a stick may not
    // return at all, even after three.
    const std::pair<std::string, const char*> cases[] = {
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
        {R"({"Bounds": {"x": 20}})", "L.json: Bounds.y: 0 is not between"},
        // Finite, but more than any level could use.
        {R"({"Balls": [{"Radius": 1e9}]})", "L.json: Balls[0].Radius: 1000000000 is not between 0.1 and 50"},
        {R"({"Balls": [{"Radius": 0.55}, {}]})", "L.json: Balls[1].Radius: 0 is not between"},
        {R"({"Bombs": [{"Position": {"x": 1e30}, "Radius": 1}]})",
         "L.json: Bombs[0].Position.x: 1e+30 is not between -10000 and 10000"},
        {R"({"Rotators": [{"Radius": -3}]})", "L.json: Rotators[0].Radius"},
        {R"({"Spikes": [{"Bounds": {"x": -1}}]})",
         "L.json: Spikes[0].Bounds.x: -1 is not between 0 and 1000"},
        {R"({"Finish": {"Bounds": {"z": 3e38}}})", "L.json: Finish.Bounds.z"},
        {R"({"Basket": {"y": -1e6}})", "L.json: Basket.y"},
        {R"({"Sticks": [{"Points": [{}, {"x": 2e9}]}]})", "L.json: Sticks[0].Points[1].x"},
        {R"({"Bounds": {"x": 20, "y": 1e9}})", "L.json: Bounds.y: 1000000000"},
        {R"({"Bounds": {"x": 20, "y": 30}, "ChallengeOption": {"Value": 1000000000}})",
         "L.json: ChallengeOption.Value"},
        {crowd + "]}", "L.json: Balls: 5001 entries are more than the 5000 that a level may have"}};
    for (const auto& [json, message] : cases) {
        const LevelFile file{"L.json", json};
        EXPECT_ERROR(file.Parse(), message);
    }
    // A level that does not exist is reported with the path that was looked for.
    EXPECT_ERROR(LevelFile::Read("Nowhere"), "BrevanorLevels/Nowhere.json");
    // An index without LevelNames is an error, whereas a list that a level file leaves out is
    // simply empty.
    assets.Write("BrevanorLevels/_names.json", "{}");
    EXPECT_ERROR(ReadLevelIndex(), "BrevanorLevels/_names.json: LevelNames");
}

TEST_F(LevelFileTest, AChallengesLimitIsReadAloneAndStillRefusedWhenDamaged) {
    // The rest of the file is not read, so a fault there shows only when the level is played.
    const LevelFile moves{"C.json",
                          R"({"Balls": [{}], "ChallengeOption": {"ChallengeType": 1, "Value": 7}})"};
    EXPECT_EQ(moves.ParseChallengeOption().ChallengeType, ChallengeTypeEnum::Moves);
    EXPECT_EQ(moves.ParseChallengeOption().Value, 7);
    // The same text fails as a whole, because the ball without a radius reads as 0.
    EXPECT_ERROR(moves.Parse(), "C.json: Balls[0].Radius");
    // Bounds.y is missing, which Parse() refuses, but the glance ignores it and reports a missing
    // option as 0.
    EXPECT_EQ(LevelFile({"C.json", R"({"Bounds": {"x": 20}})"}).ParseChallengeOption().Value, 0);

    // The glance makes its own checks of range and type. In the last case the text breaks off
    // before any option, and that must be an error and not a limit of 0.
    for (const auto& [json, message] :
         {std::pair{R"({"ChallengeOption": {"Value": 1000000000}})",
                    "C.json: ChallengeOption.Value: 1000000000 is not between"},
          {R"({"ChallengeOption": {"Value": "many"}})", "C.json: ChallengeOption.Value"},
          {R"({"Balls": [)", "C.json: is not valid JSON"}}) {
        EXPECT_ERROR(LevelFile({"C.json", json}).ParseChallengeOption(), message);
    }
}

TEST_F(LevelFileTest, AGlanceAtAChallengesLimitReadsWhatTheWholeFileSays) {
    // The option stands first, last, twice or not at all, and in the third case behind nested
    // lists that the glance has to pass over. Bounds is sound in each case, since Parse() would
    // otherwise throw before the two can be compared.
    for (const char* json : {
             R"({"ChallengeOption": {"ChallengeType": 1, "Value": 7}, "Bounds": {"x": 20, "y": 30}})",
             R"({"ChallengeOption": {"Value": 3}, "ChallengeOption": {"ChallengeType": 1, "Value": 9},
                 "Bounds": {"x": 20, "y": 30}})",
             R"({"Sticks": [], "TutorialData": [{"Points": [{"x": 1}, {"x": 2}]}], "Bounds": {"x": 8, "y": 8},
                 "ChallengeOption": {"ChallengeType": 0, "Value": 45}})",
             R"({"Bounds": {"x": 4, "y": 4}, "Border": [{"Points": [{"x": 1}, {"y": 1}]}]})",
         }) {
        const LevelFile file{"C.json", json};
        const ChallengeOption glanced = file.ParseChallengeOption();
        // The option is copied out while the parsed level is still alive; a reference into it
        // would dangle after this statement.
        const ChallengeOption read = file.Parse()->ChallengeOption;
        // Only agreement is required. For the repeated key this means that both ways of reading
        // must settle on the same entry.
        EXPECT_EQ(glanced.ChallengeType, read.ChallengeType) << json;
        EXPECT_EQ(glanced.Value, read.Value) << json;
    }
}

} // namespace
