// The bars over the puzzle follow the selected theme: its decorations and its colours.
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "ui/widgets/Images.h"

namespace Tolvane {
namespace {

constexpr char Themes[] = R"({"ThemeSkins": [
  {"Id": "ThemeDefault", "UnlockedByDefault": true, "BorderMaterial": "Wall", "BackgroundMaterial": "Sky",
   "EnvironmentPrefab": "Skins/Meadow", "CupPrefab": "Cup Default", "TopUiColor": "#4f9df2"},
  {"Id": "ThemeDecorated", "BorderMaterial": "Wall", "BackgroundMaterial": "Sky", "CupPrefab": "Cup Default",
   "UIPrefab": "Deco/Top", "BottomUiPrefab": "Deco/Bottom", "TopUiColor": "#ff0000", "OtherUiColor": "#0000ff"},
  {"Id": "ThemePlain", "BorderMaterial": "Wall", "BackgroundMaterial": "Sky", "CupPrefab": "Cup Default",
   "TopUiColor": "#00ff00"}]})";

class SkinInterfaceTest : public GameTest {
protected:
    SkinInterfaceTest() {
        Configure("Brevanor SkinsConfig", Themes);
        Configure("Brevanor LevelConfig", R"({"MinLevelForBottomUi": 0})");
        assets.Write("templates/Deco/Top.xml", R"(<Rect anchor="fill-top" size="0 200"><Image/></Rect>)");
        assets.Write("templates/Deco/Bottom.xml",
                     R"(<Rect anchor="fill-bottom" size="0 300"><Image/></Rect>)");
    }

    static void Select(const char* type, const char* id) {
        Contexts::sharedInstance().game.GetEntityWithSkinSelected(type).ReplaceSkinSelected(type, id);
    }
    engine::Color ColorOf(std::string_view icon) {
        return player->Until(icon).RequireComponent<UiImage>().GetColor();
    }
    /// The decorations that stay after this frame.
    int Decorations(std::string_view parent) {
        int count = 0;
        for (const engine::Transform* child : player->Until(parent).transform().Children()) {
            count += child->gameObject().IsBeingDestroyed() ? 0 : 1;
        }
        return count;
    }
};

TEST_F(SkinInterfaceTest, ABarCarriesOneDecorationOfTheThemeAndItsColour) {
    LaunchToLevel();
    Play("tap \"RestartButton\" \n until \"SkipButton\"");
    const engine::Color designed = ColorOf("SkipButton/Face/Icon");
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
    Select("Placeable", "BallDefault");
    player->Wait(0.2F);
    EXPECT_EQ(Decorations("Brevanor GameUi/SkinUiParent"), 1);
    EXPECT_EQ(ColorOf("PauseButton/Icon"), *engine::Color::Parse("#ff0000"));
}

} // namespace
} // namespace Tolvane
