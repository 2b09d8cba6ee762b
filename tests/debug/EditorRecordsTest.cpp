// The developer tools' records read as their tools write them.
#include "debug/EditorRecords.h"
#include "app/storage/Json.h"
#include "debug/InputRecording.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

namespace Tolvane {
namespace {

// The selected finger is a zero-based index into the list: index 1 picks the second entry, with
// size 2 and click speed 0.3.
TEST(EditorRecordsTest, TheArtToolsAnswerForTheSelectedFinger) {
    auto config = Json::Read<ArtToolsScriptableConfig>(R"({"Platforms": [{"Platform": "iOS",
        "Resolutions": [[1242, 2688]]}], "VideoFingerConfigs": [{"FingerSize": 1}, {"FingerSize": 2,
        "FingerClickSpeed": 0.3}], "VideoFingerIndex": 1})");
    EXPECT_EQ(config.TotalFingerCount(), 2);
    EXPECT_EQ(config.FingerSize(), 2);
    EXPECT_FLOAT_EQ(config.FingerClickSpeed(), 0.3F);
    ASSERT_EQ(config.Platforms().size(), 1);
    EXPECT_EQ(config.Platforms()[0].Platform, ResolutionPlatform::iOS);
    // Setting an index past the end is accepted; the throw comes when a finger's value is read.
    config.SetVideoFingerIndex(2);
    EXPECT_ANY_THROW(config.FingerSize()) << "no third finger";
}

TEST(EditorRecordsTest, RecordedInputKeepsItsGesturesInOrder) {
    const auto input =
        Json::Read<InputDataContainer>(R"({"InputData": [{"InputType": "Click", "Interval": 0.5,
        "Positions": [[10, 20]]}, {"InputType": "DragAndDrop", "Positions": [[0, 0], [5, 5]]}]})");
    ASSERT_EQ(input.InputData.size(), 2);
    EXPECT_EQ(input.InputData[0].InputType, InputType::Click);
    // The second gesture has no Interval in its text, so a field may be left out without the read
    // failing.
    EXPECT_EQ(input.InputData[1].Positions.size(), 2);
    const auto editor = Json::Read<Brevanor::LevelEditorConfig>(R"({"Levels": ["Level001"],
        "ChallengeOptions": [{"ChallengeType": 1, "Value": 12}], "Colors": ["#ff0000"]})");
    // The challenge type is written as a number here, while the input types above are written as
    // names. Using at() turns an empty list into a failed test instead of an invalid read.
    EXPECT_EQ(editor.ChallengeOptions.at(0).Value, 12);
}

} // namespace
} // namespace Tolvane
