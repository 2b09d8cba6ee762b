// The feature screens of the level as they ship: the skin screen and the challenges screen, opened and closed
// again and again with every frame drawn.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "model/Contexts.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// Far enough for both buttons to show and the first challenges to be open.
constexpr int LevelsWon = 30;
constexpr int Rounds = 5;
constexpr float SecondsOpen = 1;

struct FeatureScreen {
    const char* Button;
    const char* Screen;
};

constexpr FeatureScreen Screens[] = {{"Brevanor GameUi/SkinButton", "Brevanor SkinScreen"},
                                     {"Brevanor GameUi/ChallengesButton", "Brevanor ChallengesScreen"}};

/// The longest frame, on the thread that runs the game, while the screen opens, shows and closes again.
double TimeOpenAndClose(Driver& player, const FeatureScreen& screen) {
    std::vector<double> frames;
    {
        const engine::Tracked drawing;
        double start = 0;
        player.BeforeFrame.Add({&drawing, [&] { start = CpuMilliseconds(); }});
        player.AfterFrame.Add({&drawing, [&] {
                                   player.Draw();
                                   glFinish();
                                   frames.push_back(CpuMilliseconds() - start);
                               }});
        player.Tap(screen.Button);
        player.Until(screen.Screen);
        player.Wait(SecondsOpen);
        player.Tap(fmt::format("{}/BackButton", screen.Screen));
        player.Gone(screen.Screen);
        ReturnToLevel(player);
    }
    return std::ranges::max(frames);
}

} // namespace

void ReturnToLevel(Driver& player) {
    constexpr int MostSteps = 20;
    for (int step = 0; step < MostSteps && !Drive::FindTappable("PauseButton"); ++step) {
        player.Wait(0.25F);
        if (Drive::FindTappable("InterstitialPlaceholder/ContinueButton")) {
            player.Tap("InterstitialPlaceholder/ContinueButton");
        }
    }
    if (!Drive::FindTappable("PauseButton")) {
        throw engine::Error("The level cannot be reached from here:\n{}", Drive::DescribeScene());
    }
}

Figures MeasureScreens() {
    Drive::DriverOptions options;
    options.Platform.FixedDevice.emplace();
    options.Platform.InitialPreferences = {{"Brevanor.CompletedLevels", std::int64_t{LevelsWon}},
                                           {"Brevanor.HighestLevel", std::int64_t{LevelsWon}}};
    Driver player(options);
    Drive::LeaveMenu(player);
    // The level's own first drawing makes the GPU's copies of what it shows; the screens' are theirs to make.
    player.Draw();
    glFinish();

    double worst = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (const FeatureScreen& screen : Screens) {
            worst = std::max(worst, TimeOpenAndClose(player, screen));
        }
    }
    return {{"screen_open_ms", worst}};
}

} // namespace Tolvane::Bench
