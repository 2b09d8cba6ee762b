// The bar towards the next progress skin on the level-complete popup, through real levels and videos.
#include "journeys/GameTest.h"
#include "levels/views/LevelEndPopupView.h"
#include "model/Contexts.h"
#include "platform/Platform.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

// Plays real levels on a catalogue of two progress balls and reads what the popup after a win
// shows, stores and unlocks. The constructor writes the common configuration; a test that stores
// preferences or configures more does so before LaunchToLevel, then plays on with Win and GoOn.
// Model state comes from the shared contexts, what is on screen from Drive and the player. Each
// level adds 50, so the second win fills the bar, or the first one where a test has stored 50
// already.
class ProgressSkinPopupTest : public GameTest {
protected:
    ProgressSkinPopupTest() {
        // The skin popup takes the place of the gift box's popup, and the skin screen opens on the balls.
        ConfigureForFixture("Brevanor Config", R"({"EnableGiftBox": false, "EnableGumballMachine": false})");
        HoldShippedProgressSkinsBack();
        // UnlockOrder decides which skin the bar works towards: BallOne first, and BallTwo once
        // BallOne is owned.
        Configure("Brevanor SkinsConfig", R"({"MarbleSkins": [
          {"Id": "BallDefault", "UnlockedByDefault": true, "Mesh": "Sphere"},
          {"Id": "BallOne", "UnlockType": "Progress", "UnlockOrder": 1, "Mesh": "Sphere"},
          {"Id": "BallTwo", "UnlockType": "Progress", "UnlockOrder": 2, "Mesh": "Sphere"}]})");
        // Every level adds half a bar.
        Configure("Brevanor SkinConfig", R"({"MinProgress": 50, "MaxProgress": 50, "SkinUnlockLevel": 1})");
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static GameEntity Skin(const char* id) { return contexts().game.GetEntityWithSkinId(id); }
    static int Progress() { return contexts().game.skinProgress().Value; }
    static std::string Stored(const char* key) { return std::get<std::string>(Prefs().All().at(key)); }

    /// Wins the level and lets the bar fill.
    void Win() { Play("solve \n until \"Brevanor LevelCompleteSkinPopup\" \n wait 2.5"); }
    // Waits until the popup is gone, so that the next Win meets a new popup and not the one just
    // left.
    void GoOn() { Play("tap \"ContinueButton\" \n gone \"Brevanor LevelCompleteSkinPopup\" \n wait 1"); }
    bool IsShown(std::string_view name) const { return Drive::IsShown(name); }
};

TEST_F(ProgressSkinPopupTest, TheFirstFullBarIsFreeAndTheNextAsksForAVideoOrToLetItGo) {
    LaunchToLevel();
    Win();
    EXPECT_EQ(Progress(), 50);
    EXPECT_EQ(Drive::TextOf("ProgressText"), "50%");
    EXPECT_FALSE(IsShown("GetSkinFreeButton"));
    GoOn();

    // 50 + 50 makes a full bar. This first skin is given without a video, so neither the video
    // button nor the one that lets it go is there.
    Win();
    EXPECT_TRUE(IsShown("GetSkinFreeButton"));
    EXPECT_FALSE(IsShown("GetSkinButton"));
    EXPECT_FALSE(IsShown("LoseSkinButton"));
    EXPECT_FALSE(Drive::FindTappable("ContinueButton")) << "the player chooses first";
    Play("tap \"GetSkinFreeButton\" \n wait 1.5");
    EXPECT_TRUE(Skin("BallOne").isSkinUnlocked());
    EXPECT_EQ(contexts().game.GetEntityWithSkinSelected("Placeable").skinSelected().Id, "BallOne");
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(contexts().game.giftIndex().Value, 1);
    EXPECT_EQ(Drive::TextOf("ProgressText"), "Unlocked!");
    GoOn();

    // The bar was emptied when BallOne was taken, so BallTwo needs two more wins: 0, 50, 100.
    Win();
    GoOn();
    Win();
    EXPECT_TRUE(IsShown("GetSkinButton"));
    EXPECT_TRUE(IsShown("LoseSkinButton"));
    Play("tap \"LoseSkinButton\" \n wait 1.5");
    // Unlockable and unlocked are separate marks. Letting go spends the bar and leaves BallTwo
    // locked but unlockable, with its id in the preferences.
    EXPECT_TRUE(Skin("BallTwo").isSkinUnlockable());
    EXPECT_FALSE(Skin("BallTwo").isSkinUnlocked());
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Stored("Brevanor.Skin.Unlockable"), "BallTwo");

    // The skin screen now offers it for a video.
    GoOn();
    Play("tap \"SkinButton\" \n tap \"BallTwo/BuyButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n "
         "wait 1");
    // The watched video swaps the two marks, and the new skin is put on at once.
    EXPECT_TRUE(Skin("BallTwo").isSkinUnlocked());
    EXPECT_FALSE(Skin("BallTwo").isSkinUnlockable());
    EXPECT_EQ(contexts().game.GetEntityWithSkinSelected("Placeable").skinSelected().Id, "BallTwo");
}

TEST_F(ProgressSkinPopupTest, AFullBarThatAKillLeftOpenAsksAgainAfterTheRestart) {
    // The stored bar belongs to BallTwo, the second in order, so a game that chose again by
    // UnlockOrder would show itself by unlocking BallOne.
    stored["Brevanor.Skin.Progress"] = std::int64_t{50};
    stored["Brevanor.Skin.Progress.CurrentSkin"] = std::string("BallTwo");
    LaunchToLevel();
    Win();
    ASSERT_TRUE(IsShown("GetSkinFreeButton"));
    Kill();

    LaunchToLevel();
    Win();
    // The bar was already full when the game was killed; another win leaves it at 100% and does
    // not start on the next skin.
    EXPECT_EQ(Drive::TextOf("ProgressText"), "100%");
    EXPECT_TRUE(IsShown("GetSkinFreeButton")) << "the same skin, the same choice";
    Play("tap \"GetSkinFreeButton\" \n wait 1.5");
    EXPECT_TRUE(Skin("BallTwo").isSkinUnlocked());
    EXPECT_FALSE(Skin("BallOne").isSkinUnlocked());
}

TEST_F(ProgressSkinPopupTest, AVideoThatFailsLeavesTheBarEmptyAndTheChoiceOpen) {
    stored["Brevanor.Skin.Progress"] = std::int64_t{50};
    // With this setting off even the first full bar asks for a video.
    Configure("Brevanor Config", R"({"EnableFirstProgressionSkinFree": false})");
    LaunchToLevel();
    Win();
    // The ads fail only once the popup is up, so it is the tap on its button that runs into
    // NoAdsPopup.
    platform::Platform::Current().SetMode("ads", platform::SdkMode::Fails);
    Play("tap \"GetSkinButton\" \n tap \"NoAdsPopup/OkButton\" \n wait 0.5");
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(Skin("BallOne").isSkinUnlocked());
    ASSERT_TRUE(Drive::FindTappable("LoseSkinButton"));

    platform::Platform::Current().SetMode("ads", platform::SdkMode::Works);
    Play("wait 5 \n tap \"GetSkinButton\" \n tap \"RewardedPlaceholder/ContinueButton\" \n wait 1.5");
    EXPECT_TRUE(Skin("BallOne").isSkinUnlocked());
    EXPECT_TRUE(Drive::FindTappable("ContinueButton"));
}

TEST_F(ProgressSkinPopupTest, WithoutALockedProgressSkinThePlainPopupPaysTheLevel) {
    // Both progress skins are owned before the launch, so no bar has anything to work towards.
    stored["Brevanor.Skin.Unlocked"] = std::string("BallDefault, BallOne, BallTwo");
    LaunchToLevel();
    Play("solve \n until \"Brevanor LevelCompletePopup\"");
    EXPECT_FALSE(IsShown("Brevanor LevelCompleteSkinPopup"));
}

TEST_F(ProgressSkinPopupTest, TheContinueLabelTakesTheUiThemeOnlyAsThePopupComesIn) {
    // The button style names AccentButtonText as its label style, and that style holds the red
    // expected at the end.
    Configure("Themes Config", R"({"Themes": ["Default Theme", {"Id": "Night",
        "Accent1Button": {"LabelStyle": "AccentButtonText", "UpColor": "#ffffff"},
        "AccentButtonText": {"Font": "Comfortaa-Bold", "Color": "#ff0000", "MaxSize": 60}}]})");
    // Finds the label anew at each call, as the second popup need not be the object that the first
    // win showed.
    const auto label = [this]() -> UiLabel& {
        return *player->Until("Brevanor LevelCompleteSkinPopup")
                    .RequireComponent<LevelEndPopupView>()
                    .ContinueButton->Label;
    };
    LaunchToLevel();
    Win();
    Play("until \"ContinueButton\" \n wait 1");
    const engine::Color designed = label().GetColor();
    // The popup keeps the look that it came in with.
    contexts().config.ReplaceThemeConfig(contexts().app.GetEntityWithTheme("Night").theme().Value);
    // Gives the popup a frame in which it could react; without it an unchanged colour would prove
    // nothing.
    player->Frame();
    EXPECT_EQ(label().GetColor(), designed);
    GoOn();

    Win();
    EXPECT_EQ(label().GetColor(), *engine::Color::Parse("#ff0000")) << "the next entrance takes the theme";
}

} // namespace
} // namespace Tolvane
