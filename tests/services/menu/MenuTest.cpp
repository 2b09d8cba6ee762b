// The splash, the main menu, pausing, the settings and the bottom bar, through real taps.
#include "drive/Sight.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Slider.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"
#include "ui/widgets/UiSwitch.h"

namespace Tolvane {
namespace {

using namespace testing;
using Drive::IsShown;

// Drives the running game through scripted taps and judges it by what is on screen, by the shared
// contexts and by recorded platform events. The tests launch the game themselves, so they can
// configure or alter it first, and the ones that loop end each round with Quit.
class MenuTest : public GameTest {
protected:
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    bool IsOn(std::string_view name) { return player->Until(name).RequireComponent<UiSwitch>().IsToggled(); }

    // Squeezes each click into one "element value" string in recorded order, so a single
    // ElementsAre checks names, values and sequence: "sound" with "off" becomes "sound off".
    static std::vector<std::string> TrackedClicks() {
        std::vector<std::string> clicks;
        for (const platform::EventRecord& event : Events("firebase", "gui_interaction")) {
            clicks.push_back(std::get<std::string>(event.Params.at("gui_element")) + " " +
                             std::get<std::string>(event.Params.at("value")));
        }
        return clicks;
    }

    /// The loudest sample in the moment after the first level's pin is pulled.
    float ListenToAPull() {
        engine::Audio& output = engine::Engine::Get<engine::Audio>();
        Play("tap \"PlayButton\" \n wait 2");
        // The result is dropped on purpose: what sounded before the pull must not count towards
        // the peak measured after it.
        output.Render(2);
        Play("pull 1 \n wait 0.05");
        float peak = 0;
        for (const float sample : output.Render(0.3F)) {
            // Samples swing below zero too, so the absolute value is compared; -0.4 is louder than
            // 0.3.
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
};

TEST_F(MenuTest, TheSplashBarOnlyRisesAndTheMenuTakesItsPlaceWithoutSliding) {
    Launch();
    float shown = 0;
    ASSERT_TRUE(player->RunUntil([&] {
        const engine::GameObject* const bar = Drive::FindShown("SplashScreen/Slider");
        if (bar) {
            const float value = bar->RequireComponent<engine::Slider>().Value();
            // std::exchange stores the new value and hands back the last one, so each frame is
            // compared with the one before. After 0.4, a value of 0.5 or 0.4 passes and 0.3 fails.
            EXPECT_GE(value, std::exchange(shown, value));
        }
        return !bar;
    }));

    // Also catches a bar that was never seen: the loop would then end at once with shown still 0.
    EXPECT_GE(shown, 1);
    EXPECT_TRUE(Drive::FindTappable("PlayButton"));
    // Checked with no wait after the bar has gone, so a menu still sliding in from the side would
    // be caught off zero.
    EXPECT_EQ(Drive::WindowRect(player->Until("Brevanor MainMenu")).Min.x, 0);
}

TEST_F(MenuTest, PlayAndPauseTakeTurnsAndTheBackKeyLeavesTheMenuAlone) {
    LaunchToMenu();
    for (int round = 0; round < 3; ++round) {
        // Back is pressed with the menu open, and the wait gives a wrong reaction time to show.
        // Each round ends with the menu open again for the next one.
        Play("back \n wait 1");
        EXPECT_TRUE(contexts().gameState.isPause());
        Play("tap \"PlayButton\" \n gone \"Brevanor MainMenu\"");
        EXPECT_FALSE(contexts().gameState.isPause());
        Play("tap \"PauseButton\" \n until \"PlayButton\"");
    }
}

TEST_F(MenuTest, TheSwitchesAreTrackedFeltAndStillSetAfterAKill) {
    LaunchToMenu();
    Play("tap \"SettingsButton\" \n wait 1");
    // Opening the settings was a tap as well; clearing here leaves just the four switch taps to be
    // compared.
    platform::Platform::Events().ClearRecent();
    Play(R"(
        tap "SoundButton"
        tap "VibrationButton"
        tap "VibrationButton"
        tap "VibrationButton"
        wait 0.5)");
    EXPECT_THAT(TrackedClicks(), ElementsAre("sound off", "vibration off", "vibration on", "vibration off"));
    // One vibration is allowed for all four taps together, although vibration is switched off
    // twice and on once.
    EXPECT_THAT(Events("haptics", "vibrate"), SizeIs(1));
    EXPECT_FALSE(IsShown("GdprButton"));
    Kill();

    LaunchToMenu();
    Play("tap \"SettingsButton\" \n wait 1");
    EXPECT_FALSE(IsOn("SoundSwitch"));
    EXPECT_FALSE(IsOn("VibrationSwitch"));

    // The switch itself lies on the row, and a press on it must reach the row.
    player->TapAt(Drive::WindowRect(player->Until("SoundSwitch")).Center());
    player->Wait(0.5F);
    EXPECT_TRUE(IsOn("SoundSwitch"));
    EXPECT_FALSE(contexts().audio.isMuted());
    Play("back \n gone \"SettingsScreen\" \n tap \"PlayButton\"");
}

TEST_F(MenuTest, APinIsHeardUnlessSoundIsOff) {
    // The audible round comes first: it proves that a pull can be heard at all, and the muted
    // setting, which outlives a launch, cannot leak into it.
    for (const bool isMuted : {false, true}) {
        Launch();
        engine::Engine::Get<engine::Audio>().SetOutput(engine::AudioOutput::Loopback);
        if (isMuted) {
            Play("tap \"SettingsButton\" \n tap \"SoundButton\" \n back");
        }
        const float peak = ListenToAPull();
        // The two limits lie far apart, so a faint peak such as 0.05 fails in either round.
        EXPECT_TRUE(isMuted ? peak < 0.001F : peak > 0.1F) << peak;
        Quit();
    }
}

TEST_F(MenuTest, ThePrivacyReminderSlidesInForAnyOptOutUntilAdsAreDisabled) {
    LaunchToMenu();
    // Longer than the reminder needs further down, where it is absent after 2.5 seconds and there
    // after 5.5. Its absence here is therefore due to the missing opt-out.
    player->Wait(6);
    EXPECT_FALSE(IsShown("GdprReminderButton"));

    contexts().app.ReplaceGdprAnalytics(GdprStatus::OptOut);
    contexts().app.CreateEntity().isGdprConsentUpdated(true);
    player->Wait(2.5F);
    EXPECT_FALSE(IsShown("GdprReminderButton"));
    player->Wait(3);
    EXPECT_TRUE(Drive::FindTappable("GdprReminderButton"));

    contexts().app.areAdsDisabled(true);
    Play("gone \"GdprReminderButton\" 1 \n tap \"SettingsButton\" \n wait 1 \n back \n wait 6");
    EXPECT_FALSE(IsShown("GdprReminderButton"));
}

TEST_F(MenuTest, TheBottomBarShowsOnAReplayAndNotToBeginners) {
    // At 1 the bar stays away even on the replay; at 0 it appears there, but still not on the
    // first play.
    for (const int minimumLevel : {1, 0}) {
        Configure("Brevanor LevelConfig", fmt::format(R"({{"MinLevelForBottomUi": {}}})", minimumLevel));
        LaunchToMenu();
        Play("tap \"PlayButton\" \n wait 2");
        EXPECT_FALSE(IsShown("Brevanor BottomUi/SkipButton"));

        Play("tap \"RestartButton\" \n wait 2");
        EXPECT_EQ(IsShown("Brevanor BottomUi/SkipButton"), minimumLevel == 0);

        Play("tap \"PauseButton\" \n wait 1");
        EXPECT_FALSE(IsShown("Brevanor BottomUi/SkipButton"));
        Quit();
    }
}

} // namespace
} // namespace Tolvane
