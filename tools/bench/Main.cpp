// brevanor-bench: measures the real game against its targets.
#include "bench/Scenarios.h"
#include "drive/QuietLog.h"
#include "drive/SkinChoice.h"
#include "drive/Workers.h"
#include "engine/core/Error.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using namespace Tolvane;
using namespace Tolvane::Bench;

struct Target {
    const char* Key;
    double Most;
    const char* Meaning;
};

constexpr Target Targets[] = {
    {"pour_frame_over_physics", 1.3, "frames of a 300-ball pour, over the time in Bullet"},
    {"pour_step_ms_300", 2, "median cost of 0.02 s of that pour"},
    {"pour_growth_150_to_600", 5, "that cost with 600 balls over that with 150"},
    {"idle_frame_ms", 0.15, "median frame of a level at rest"},
    {"idle_frame_allocations", 0, "allocations in that frame"},
    {"draw_calls", 40, "most in any drawn frame of a level"},
    {"drawn_frame_ms", 16, "median drawn frame, 540x960 with 300 balls"},
    {"bare_frame_ms", 16, "median frame of only 300 spheres where those balls are"},
    {"drawn_frame_over_bare", 1.5, "the drawn frame over that of the bare spheres, in one run"},
    {"start_to_menu_ms", 450, "process start to the main menu"},
    {"level_change_ms", 30, "longest frame of 200 level changes"},
    {"rss_mb", 200, "resident memory after 200 levels, with drawing"},
    {"rss_growth_percent", 5, "its growth from the 20th level"},
    {"idle_world_frame_ms", 16, "median drawn frame of the idle world built up, 540x960"},
    {"world_frame_worst_ms", 33, "its longest frame, flying and focusing"},
    {"idle_world_draw_calls", 40, "most in a drawn frame of the idle world"},
    {"world_reopen_growth_percent", 5, "memory growth over 100 openings of the world, from the 10th"},
    {"screen_open_ms", 30, "longest frame opening and closing the skin and the challenges screen, drawn"},
    {"long_session_rss_mb", 200, "resident memory after 60 levels that use every feature on the way"},
};

const std::map<std::string, Figures (*)()> Scenarios{
    {"pours", MeasurePours},       {"drawing", MeasureDrawing}, {"start", MeasureStart},
    {"campaign", MeasureCampaign}, {"world", MeasureWorld},     {"screens", MeasureScreens},
    {"session", MeasureSession}};

/// Each scenario has a process to itself, so that none inherits another's memory. Of a figure that two give,
/// the worse counts.
Figures Measure(const std::vector<std::string>& chosen) {
    Figures figures;
    for (const auto& [name, scenario] : Scenarios) {
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) {
            continue;
        }
        fmt::print(stderr, "Measuring: {}\n", name);
        const auto collect = [&figures](const Drive::JobResult& result) {
            if (!result.Succeeded) {
                throw engine::Error(result.Text);
            }
            for (const auto& [key, value] : nlohmann::json::parse(result.Text).get<Figures>()) {
                figures[key] = figures.contains(key) ? std::max(figures[key], value) : value;
            }
        };
        Drive::RunJobs({{[play = scenario] { return nlohmann::json(play()).dump(); }, collect}}, 1);
    }
    return figures;
}

void PrintTable(const Figures& figures) {
    fmt::print("{:<28} {:>9} {:>7}\n", "figure", "measured", "target");
    for (const Target& target : Targets) {
        if (const auto figure = figures.find(target.Key); figure != figures.end()) {
            fmt::print("{:<28} {:>9.4g} {:>7} {:<6} {}\n", target.Key, figure->second, target.Most,
                       figure->second <= target.Most ? "" : "MISSED", target.Meaning);
        }
    }
}

} // namespace

int main(int argc, char** argv) try {
    bool printsJson = false;
    bool onlyStarts = false;
    std::vector<std::string> chosen;
    CLI::App commandLine("Measures the real game. The targets are for the release build on a quiet machine.",
                         "brevanor-bench");
    commandLine.add_flag("--json", printsJson, "Prints the figures as one JSON object");
    commandLine.add_flag(std::string(StartOption), onlyStarts,
                         "Only boots the game to its menu, in real time");
    commandLine.add_option("SCENARIO", chosen, "By default all")->check(CLI::IsMember(Scenarios));
    commandLine
        .add_option_function<std::vector<std::string>>(
            "--skin",
            [](const std::vector<std::string>& skins) {
                for (const std::string& skin : skins) {
                    Drive::SelectSkin(StartingPreferences(), skin);
                }
            },
            std::string(Drive::SkinOptionHelp))
        ->allow_extra_args(false)
        ->type_name("TYPE=ID");
    CLI11_PARSE(commandLine, argc, argv);

    const Drive::QuietLog quiet;
    if (onlyStarts) {
        StartInRealTime();
    } else if (printsJson) {
        fmt::print("{}\n", nlohmann::json(Measure(chosen)).dump(2));
    } else {
        PrintTable(Measure(chosen));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor-bench: {}\n", error.what());
    return 1;
}
