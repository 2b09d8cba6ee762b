// A stored selection that names no skin the game offers: each skin view shows its type's default instead.
#include "game/PuzzleTest.h"
#include "skins/SkinService.h"

namespace Tolvane {
namespace {

struct SelectionCase {
    const char* name;
    const char* type;
    /// Skins of the picture packs are hidden while the puzzles are off, as they are as shipped.
    const char* stored;
    const char* shown;

    /// Keeps the listed names of the cases free of addresses, which change from build to build.
    friend void PrintTo(const SelectionCase& test, std::ostream* out) { *out << test.name; }
};

/// With the picture puzzles off, their packs' skins are hidden.
class PuzzlesOffTest : public PuzzleTest {
protected:
    PuzzlesOffTest() { TurnPicturePuzzlesOff(); }
};

class DamagedSelectionTest : public PuzzlesOffTest, public testing::WithParamInterface<SelectionCase> {};

TEST_F(PuzzlesOffTest, AnOwnedSkinOfAPicturePackStaysWornWhileThePuzzlesAreOff) {
    stored["Brevanor.Skin.Unlocked"] = std::string("ThemeSpace");
    stored["Brevanor.Skin.Selected.Theme"] = std::string("ThemeSpace");
    Open("TwoPins");
    EXPECT_EQ(SkinService::SelectedSkin("Theme")->Id, "ThemeSpace");
    EXPECT_NE(The("Brevanor Basket").Find("Cup Space"), nullptr);
    Play("solve");
    EXPECT_EQ(Outcome(), "won");
}

TEST_P(DamagedSelectionTest, TheGameStartsWithTheDefaultAndTheLevelIsWonOnItsCup) {
    const SelectionCase& test = GetParam();
    stored[fmt::format("Brevanor.Skin.Selected.{}", test.type)] = std::string(test.stored);
    Open("TwoPins");
    ASSERT_NE(SkinService::SelectedSkin(test.type), nullptr);
    EXPECT_EQ(SkinService::SelectedSkin(test.type)->Id, test.shown);
    EXPECT_NE(The("Brevanor Basket").Find("Cup Default"), nullptr);
    Play("solve");
    EXPECT_EQ(Outcome(), "won");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSelectionTest,
    testing::Values(SelectionCase{"HiddenBall", "Placeable", "BallEarth", "BallDefault"},
                    SelectionCase{"HiddenPin", "Pin", "PinFlower", "PinDefault"},
                    SelectionCase{"HiddenTheme", "Theme", "ThemeSpace", "ThemeDefault"},
                    SelectionCase{"ThemeOfAnotherType", "Theme", "BallDefault", "ThemeDefault"},
                    SelectionCase{"HiddenTrail", "Trail", "TrailRainbow", "TrailDefault"},
                    SelectionCase{"UnknownWall", "Wall", "Gone", "WallDefault"}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tolvane
