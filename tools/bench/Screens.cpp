// The feature screens of the level as they ship: the skin screen and the challenges screen, opened and closed
// again and again with every frame drawn.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "model/Contexts.h"

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// Far enough for both buttons to show and the first challenges to be open.
constexpr int LevelsWon = 30;
constexpr int Rounds = 5;
constexpr float SecondsOpen = 1;
/// A player looks at the level before reaching for a button.
constexpr float SecondsAtLevel = 1;

struct FeatureScreen {
    const char* Button;
    const char* Screen;
};

constexpr FeatureScreen Screens[] = {{"Brevanor GameUi/SkinButton", "Brevanor SkinScreen"},
                                     {"Brevanor GameUi/ChallengesButton", "Brevanor ChallengesScreen"}};

/// Every frame drawn, as the game's window draws it, and timed on the thread that runs the game while a
/// screen opens, shows and closes again.
class Drawing {
public:
    explicit Drawing(Driver& player) {
        player.BeforeFrame.Add({&_hooks, [this] { _start = CpuMilliseconds(); }});
        player.AfterFrame.Add({&_hooks, [this, &player] {
                                   player.Draw();
                                   engine::Engine::Get<engine::Renderer>().WaitForGpu();
                                   if (_frames) {
                                       _frames->push_back(CpuMilliseconds() - _start);
                                   }
                               }});
    }

    /// The longest frame.
    double TimeOpenAndClose(Driver& player, const FeatureScreen& screen) {
        std::vector<double> frames;
        _frames = &frames;
        player.Tap(screen.Button);
        player.Until(screen.Screen);
        player.Wait(SecondsOpen);
        player.Tap(fmt::format("{}/BackButton", screen.Screen));
        player.Gone(screen.Screen);
        _frames = nullptr;
        ReturnToLevel(player);
        return std::ranges::max(frames);
    }

private:
    const engine::Tracked _hooks;
    double _start = 0;
    std::vector<double>* _frames = nullptr;
};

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
    Drawing drawing(player);
    Drive::LeaveMenu(player);
    player.Wait(SecondsAtLevel);

    double worst = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (const FeatureScreen& screen : Screens) {
            worst = std::max(worst, drawing.TimeOpenAndClose(player, screen));
        }
    }
    return {{"screen_open_ms", worst}};
}

} // namespace Tolvane::Bench
