// The feature screens of the level as they ship: the skin screen and the challenges screen, opened and closed
// again and again with every frame drawn.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "model/Contexts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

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

/// What the visits of the screens took, frame by frame.
struct Visits {
    std::vector<FrameCost> AtLevel;
    /// From the tap to the first complete frame, in which the screen has come in and takes taps: the worst
    /// frame of each opening, by screen.
    std::map<std::string, std::vector<double>> WorstOfEachOpening;
    FrameCost WorstOpening;
    /// While a screen stands open, all the way in.
    std::vector<FrameCost> Open;
    /// The opening, the screen shown for a while, and its closing.
    FrameCost WorstVisit;

    void Visit(Driver& player, ShownFrames& shown, const FeatureScreen& screen) {
        player.Wait(SecondsAtLevel);
        player.RunUntil([&screen] { return Drive::FindTappable(screen.Button) != nullptr; });
        std::ranges::copy(shown.Take(), std::back_inserter(AtLevel));
        player.Tap(screen.Button);
        const std::string back = fmt::format("{}/BackButton", screen.Screen);
        if (!player.RunUntil([&back] { return Drive::FindTappable(back) != nullptr; })) {
            throw engine::Error("'{}' does not open", screen.Screen);
        }
        const std::vector<FrameCost> opening = shown.Take();
        player.Wait(SecondsOpen);
        const std::vector<FrameCost> open = shown.Take();
        std::ranges::copy(open, std::back_inserter(Open));
        player.Tap(back);
        player.Gone(screen.Screen);
        ReturnToLevel(player);
        std::vector<FrameCost> visit = shown.Take();
        visit.insert(visit.end(), opening.begin(), opening.end());
        visit.insert(visit.end(), open.begin(), open.end());
        WorstOfEachOpening[screen.Screen].push_back(Worst(opening).Wall);
        WorstOpening = Slower(WorstOpening, Worst(opening));
        WorstVisit = Slower(WorstVisit, Worst(visit));
    }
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
    // From the first frame, so that the renderer warms up where a player's window does.
    ShownFrames shown(player);
    Drive::LeaveMenu(player);
    player.Wait(SecondsAtLevel);
    shown.Take();

    Visits visits;
    for (int round = 0; round < Rounds; ++round) {
        for (const FeatureScreen& screen : Screens) {
            visits.Visit(player, shown, screen);
        }
    }
    const double levelFrame = MedianWall(visits.AtLevel);
    // On a loaded machine the longest of many frames is mostly the machine's, so a screen's opening counts by
    // the median of the worst frames of its openings, and the worse screen's counts.
    double typicalWorst = 0;
    for (const auto& [screen, worst] : visits.WorstOfEachOpening) {
        typicalWorst = std::max(typicalWorst, Median(worst));
    }
    return {{"screen_open_ms", visits.WorstOpening.Wall},
            {"screen_open_cpu_ms", visits.WorstOpening.Cpu},
            {"screen_level_frame_ms", levelFrame},
            {"screen_shown_frame_ms", MedianWall(visits.Open)},
            {"screen_open_over_frame", typicalWorst / levelFrame},
            {"screen_open_worst_over_frame", visits.WorstOpening.Wall / levelFrame},
            {"screen_visit_over_frame", visits.WorstVisit.Wall / levelFrame}};
}

} // namespace Tolvane::Bench
