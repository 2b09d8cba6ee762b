// The bars over the puzzle follow the selected theme: its decorations and its colours.
#include "challenges/ChallengePlayTest.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

// Changes the selected theme while a level or a challenge is being played and checks that the bars
// take its colours and decorations. The catalogue below holds the three themes; ThemedBarsTest
// configures it together with the decoration templates, and its base class decides whether normal
// levels or challenges are played. Select writes to the game entity directly, past the skin
// screen, so a test waits a moment before it reads the bars. The normal bars take TopUiColor, the
// challenge bar OtherUiColor.
constexpr char Themes[] = R"({"ThemeSkins": [
  {"Id": "ThemeDefault", "UnlockedByDefault": true, "BorderMaterial": "Wall", "BackgroundMaterial": "Sky",
   "EnvironmentPrefab": "Skins/Meadow", "CupPrefab": "Cup Default", "TopUiColor": "#4f9df2"},
  {"Id": "ThemeDecorated", "BorderMaterial": "Wall", "BackgroundMaterial": "Sky", "CupPrefab": "Cup Default",
   "UIPrefab": "Deco/Top", "BottomUiPrefab": "Deco/Bottom", "TopUiColor": "#ff0000", "OtherUiColor": "#0000ff"},
  {"Id": "ThemePlain", "BorderMaterial": "Wall", "BackgroundMaterial": "Sky", "CupPrefab": "Cup Default",
   "TopUiColor": "#00ff00"}]})";

/// Plays the normal levels, or the challenges, with three themes: one with decorations of its bars, one
/// without.
template <class Base>
class ThemedBarsTest : public Base {
protected:
    ThemedBarsTest() {
        // Base depends on the template parameter, so its members are found only through this.
        this->Configure("Brevanor SkinsConfig", Themes);
        this->Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 0})");
        // The two templates stand at the paths that ThemeDecorated names, Deco/Top and
        // Deco/Bottom.
        this->assets.Write("templates/Deco/Top.xml",
                           R"(<Rect anchor="fill-top" size="0 200"><Image/></Rect>)");
        this->assets.Write("templates/Deco/Bottom.xml",
                           R"(<Rect anchor="fill-bottom" size="0 300"><Image/></Rect>)");
    }

    // Replaces the id on the entity that holds this type's selection. The theme need not be
    // unlocked first: ThemeDecorated is not, and the tests still put it on.
    static void Select(const char* type, const char* id) {
        Contexts::sharedInstance().game.GetEntityWithSkinSelected(type).ReplaceSkinSelected(type, id);
    }
    template <class Part = UiImage>
    engine::Color ColorOf(std::string_view part) {
        // The word template is needed because the type of player depends on Base. Part is UiImage
        // unless the caller names another widget, as for the label of the number.
        return this->player->Until(part).template RequireComponent<Part>().GetColor();
    }
    /// The decorations that stay after this frame.
    int Decorations(std::string_view parent) {
        int count = 0;
        for (const engine::Transform* child : this->player->Until(parent).transform().Children()) {
            // A decoration on its way out is still among the children in this frame; counting it
            // would make a clean change look like two decorations.
            count += child->gameObject().IsBeingDestroyed() ? 0 : 1;
        }
        return count;
    }
};

using SkinInterfaceTest = ThemedBarsTest<GameTest>;
using SkinChallengeInterfaceTest = ThemedBarsTest<ChallengePlayTest>;

TEST_F(SkinInterfaceTest, ABarCarriesOneDecorationOfTheThemeAndItsColour) {
    LaunchToLevel();
    Play("tap \"RestartButton\" \n until \"SkipButton\"");
    // Read before any theme is selected, as the colour that the icon has to return to.
    const engine::Color designed = ColorOf("SkipButton/Face/Icon");
    // Goes through the change twice, so that decorations which were added but never removed would
    // pile up and show in the counts below.
    for (int round = 0; round < 2; ++round) {
        Select("Theme", "ThemeDecorated");
        player->Wait(0.2F);
        EXPECT_EQ(ColorOf("PauseButton/Icon"), *engine::Color::Parse("#ff0000"));
        EXPECT_EQ(ColorOf("SkipButton/Face/Icon"), *engine::Color::Parse("#ff0000"));
        Select("Theme", "ThemePlain");
        player->Wait(0.2F);
    }
    EXPECT_EQ(Decorations("Brevanor GameUi/SkinUiParent"), 0);
    EXPECT_EQ(Decorations("Brevanor BottomUi/SkinUiParent"), 0);
    EXPECT_EQ(ColorOf("RestartButton/Icon"), *engine::Color::Parse("#00ff00"));
    EXPECT_EQ(ColorOf("SkipButton/Face/Icon"), designed) << "white icons would vanish on the white buttons";

    Select("Theme", "ThemeDecorated");
    player->Wait(0.2F);
    EXPECT_EQ(Decorations("Brevanor GameUi/SkinUiParent"), 1);
    EXPECT_EQ(Decorations("Brevanor BottomUi/SkinUiParent"), 1);
    // A ball is a selection too, and it must neither add a second decoration nor take the theme's
    // colour away.
    Select("Placeable", "BallDefault");
    player->Wait(0.2F);
    EXPECT_EQ(Decorations("Brevanor GameUi/SkinUiParent"), 1);
    EXPECT_EQ(ColorOf("PauseButton/Icon"), *engine::Color::Parse("#ff0000"));
}

TEST_F(SkinChallengeInterfaceTest, TheChallengeBarTakesTheThemesSecondColourOnlyWhenAThemeIsSelected) {
    constexpr const char* Bar = "Brevanor ChallengeGameUi";
    // The paths start at the bar's name, since the normal bar has a PauseButton as well.
    const std::string pause = std::string(Bar) + "/PauseButton/Icon";
    const std::string number = std::string(Bar) + "/LevelText";
    const std::string giveUp = std::string(Bar) + "/CancelButton/Icon";
    LaunchToLevel();
    Start(0);
    const engine::Color designed = ColorOf(pause);
    Select("Placeable", "BallDefault");
    player->Wait(0.2F);
    EXPECT_EQ(ColorOf(pause), designed) << "another type's selection leaves the bar";

    for (int round = 0; round < 2; ++round) {
        Select("Theme", "ThemeDecorated");
        player->Wait(0.2F);
        EXPECT_EQ(ColorOf(pause), *engine::Color::Parse("#0000ff"));
        EXPECT_EQ(ColorOf<UiLabel>(number), *engine::Color::Parse("#0000ff"));
        EXPECT_EQ(ColorOf(giveUp), *engine::Color::Parse("#0000ff"));
        EXPECT_EQ(Decorations(std::string(Bar) + "/SkinUiParent"), 1);
        Select("Theme", "ThemePlain");
        player->Wait(0.2F);
        EXPECT_EQ(Decorations(std::string(Bar) + "/SkinUiParent"), 0);
    }
    EXPECT_EQ(ColorOf(pause), engine::Color::White()) << "a theme without a second colour gives white";

    // A stored theme is selected again as the game starts.
    Quit();
    // The theme is stored as owned and as worn. No Select follows the launch, so the blue below
    // can only come from the stored selection.
    stored["Brevanor.Skin.Unlocked"] = std::string("BallDefault, ThemeDefault, ThemeDecorated");
    stored["Brevanor.Skin.Selected.Theme"] = std::string("ThemeDecorated");
    LaunchToLevel();
    Start(0);
    EXPECT_EQ(ColorOf(pause), *engine::Color::Parse("#0000ff"));
    EXPECT_EQ(Decorations(std::string(Bar) + "/SkinUiParent"), 1);
}

} // namespace
} // namespace Tolvane
