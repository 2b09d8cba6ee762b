// brevanor-bench: measures the real game against its targets.
#include "bench/Scenarios.h"
#include "drive/QuietLog.h"
#include "drive/SkinChoice.h"
#include "drive/Workers.h"
#include "engine/core/Error.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

using namespace Tolvane;
using namespace Tolvane::Bench;

// One row of the table below, joined by `Key` to the figure that a scenario returns under the same
// name. A figure without a row still reaches the JSON output, but it is neither judged nor printed
// in the table.
struct Target {
    const char* Key;
    /// The most that the figure may be; `Shown` for a figure that only stands beside those with a target.
    double Most;
    const char* Meaning;
};

// Infinity is a limit that no finite figure exceeds, so these rows count as met without a special
// case, and the table recognises them by comparing for equality.
constexpr double Shown = std::numeric_limits<double>::infinity();

/// The times are of frames drawn and presented as the window does, until the GPU has done them, and most
/// targets are ratios to a bare yardstick measured in the same run, so that they hold on a loaded machine.
constexpr Target Targets[] = {
    {"pour_frame_over_physics", 1.3, "frames of a 300-ball pour, over the time in Bullet"},
    {"pour_step_ms_300", 2, "median cost of 0.02 s of that pour"},
    {"pour_growth_150_to_600", Shown, "that cost with 600 balls over that with 150"},
    {"bare_pour_growth", Shown, "the same growth in a bare world of Bullet's"},
    {"pour_growth_over_bare", 1.05, "the game's growth over Bullet's"},
    {"idle_frame_ms", 0.15, "median frame of a level at rest, not drawn"},
    {"idle_frame_allocations", 0, "allocations in that frame"},
    {"draw_calls", 40, "most in any drawn frame of a level"},
    {"drawn_frame_ms", Shown, "median frame of a 300-ball pour, 540x960"},
    {"drawn_frame_cpu_ms", Shown, "the game thread's CPU in it"},
    {"bare_frame_ms", Shown,
     "median frame of only spheres where those balls are, as round as their size needs"},
    {"bare_sphere_triangles", Shown, "the triangles of each of those spheres"},
    {"drawn_frame_over_bare", 1.3, "the drawn frame over the bare spheres'"},
    {"start_to_menu_ms", Shown, "process start to the main menu's first frame"},
    {"start_cpu_ms", Shown, "the game thread's CPU in it"},
    {"bare_start_ms", Shown, "process start to one frame of the same targets, with bare spheres"},
    {"start_over_bare", 2.5, "the start over the bare start"},
    {"level_frame_ms", Shown, "median drawn frame of the levels of the campaign"},
    {"level_change_ms", Shown,
     "longest frame from a win, through its popups, to the next level, of 20 drawn"},
    {"level_change_cpu_ms", Shown, "the game thread's most CPU in a frame of all 200 such changes"},
    {"level_change_over_frame", 2, "a change's worst frame, median of the 20, over the median level frame"},
    {"level_change_worst_over_frame", Shown, "the longest frame of them over the same"},
    {"rss_mb", 200, "resident memory after 200 levels, with drawing"},
    {"rss_growth_percent", 5, "its growth from the 20th level"},
    {"idle_world_frame_ms", Shown, "median drawn frame of the idle world built up, 540x960"},
    {"idle_world_frame_cpu_ms", Shown, "the game thread's CPU in it"},
    {"bare_world_frame_ms", Shown, "median frame of 300 bare spheres at a level's ball size"},
    {"idle_world_over_bare", 1.3, "the world's frame over the bare spheres'"},
    {"world_frame_worst_ms", 33, "its longest frame, flying and focusing"},
    {"idle_world_draw_calls", 40, "most in a drawn frame of the idle world"},
    {"world_reopen_growth_percent", 5, "memory growth over 100 openings of the world, from the 10th"},
    {"screen_level_frame_ms", Shown, "median drawn frame of the level under the skin and challenges screens"},
    {"screen_shown_frame_ms", Shown, "median drawn frame while a screen stands open over the level"},
    {"screen_open_ms", Shown, "longest frame from the tap until a screen's first complete frame"},
    {"screen_open_cpu_ms", Shown, "the game thread's CPU in that frame"},
    {"screen_open_over_frame", 2, "an opening's worst frame, median of 5, over the level's median frame"},
    {"screen_open_worst_over_frame", Shown, "the longest of them over the same"},
    {"screen_visit_over_frame", Shown, "the worst frame of opening, showing and closing, over the same"},
    {"long_session_rss_mb", 160, "resident memory after 60 levels that use every feature on the way"},
    {"targets_missed", 0, "of those above"},
};

bool IsMet(const Target& target, double figure) {
    // The limit itself still passes: 40 draw calls meet a target of 40 and 41 miss it. Since each
    // target is an upper bound, a quantity that ought to be high must be turned round before it
    // can have a row.
    return figure <= target.Most;
}

// The map is sorted, so the scenarios run by name, from "campaign" to "world", whatever order
// stands here or on the command line. The keys are also the names that the command line accepts.
const std::map<std::string, Figures (*)()> Scenarios{
    {"pours", MeasurePours},       {"drawing", MeasureDrawing}, {"start", MeasureStart},
    {"campaign", MeasureCampaign}, {"world", MeasureWorld},     {"screens", MeasureScreens},
    {"session", MeasureSession}};

/// Each scenario has a process to itself, so that none inherits another's memory. Of a figure that two give,
/// the worse counts.
Figures Measure(const std::vector<std::string>& chosen) {
    Figures figures;
    for (const auto& [name, scenario] : Scenarios) {
        // An empty choice means all. A name given twice still runs its scenario once, since the
        // loop goes over the map and not over the choice.
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) {
            continue;
        }
        fmt::print(stderr, "Measuring: {}\n", name);
        const auto collect = [&figures](const Drive::JobResult& result) {
            // After a failure the text serves as the error's message, so this check has to come
            // before the parsing, which expects JSON and would hide the cause.
            if (!result.Succeeded) {
                throw engine::Error(result.Text);
            }
            for (const auto& [key, value] : nlohmann::json::parse(result.Text).get<Figures>()) {
                // A larger figure is the worse one, as the targets are all maxima: if two
                // scenarios give 150 and 155 for the same key, 155 stays, whichever ran first.
                figures[key] = figures.contains(key) ? std::max(figures[key], value) : value;
            }
        };
        // The figures come back as JSON text, so a scenario must return finite numbers: the
        // library writes NaN and infinity as null, and reading null back as a double throws.
        Drive::RunJobs({{[play = scenario] { return nlohmann::json(play()).dump(); }, collect}}, 1);
    }
    return figures;
}

void PrintTable(const Figures& figures, std::FILE* output) {
    fmt::print(output, "{:<28} {:>9} {:>7}\n", "figure", "measured", "target");
    // The rows follow the order of `Targets`, not that of the map, which keeps related figures
    // together and the count of misses last. Targets whose scenario was not run leave no row.
    for (const Target& target : Targets) {
        if (const auto figure = figures.find(target.Key); figure != figures.end()) {
            const std::string most = target.Most == Shown ? "" : fmt::format("{}", target.Most);
            // The figure is rounded to four significant digits but judged unrounded, so 1.30004
            // against a target of 1.3 prints as 1.3 and is still marked MISSED. The mark's column
            // is as wide as the word, which keeps the meanings aligned.
            fmt::print(output, "{:<28} {:>9.4g} {:>7} {:<6} {}\n", target.Key, figure->second, most,
                       IsMet(target, figure->second) ? "" : "MISSED", target.Meaning);
        }
    }
}

/// With the count of the targets missed, under "targets_missed".
Figures Judged(Figures figures) {
    double missed = 0;
    for (const Target& target : Targets) {
        // A target without a figure is not a miss, so a run of a few scenarios is judged only by
        // what it measured.
        if (const auto figure = figures.find(target.Key); figure != figures.end()) {
            missed += IsMet(target, figure->second) ? 0 : 1;
        }
    }
    // Set after the loop, because this key has a row in `Targets` too: a count already present
    // there would be judged along with the others and could add itself.
    figures["targets_missed"] = missed;
    return figures;
}

} // namespace

int main(int argc, char** argv) try {
    bool printsJson = false;
    bool onlyStarts = false;
    bool onlyBareStarts = false;
    std::vector<std::string> chosen;
    CLI::App commandLine("Measures the real game. The targets are for the release build on a quiet machine.",
                         "brevanor-bench");
    commandLine.add_flag("--json", printsJson, "Prints the figures as one JSON object");
    commandLine.add_flag(std::string(StartOption), onlyStarts,
                         "Only boots the game to its menu, in real time");
    commandLine.add_flag(std::string(BareStartOption), onlyBareStarts,
                         "Only presents one frame of bare spheres, as the yardstick of the start");
    // An unknown name is refused while the arguments are parsed, before anything is measured.
    commandLine.add_option("SCENARIO", chosen, "By default all")->check(CLI::IsMember(Scenarios));
    // The callback stores the skins during parsing, so they are in place before any scenario
    // starts. Each `--skin` takes a single value, so a scenario's name after it is not swallowed
    // as another skin; for several skins the option is repeated.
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
    // This macro returns from main by itself, both for a faulty command line and after printing
    // the help.
    CLI11_PARSE(commandLine, argc, argv);

    // Lives through whichever mode runs below, and is gone before the handler at the end prints an
    // error.
    const Drive::QuietLog quiet;
    // The first flag that matches wins. Both start modes ignore `--json` and any scenarios named.
    if (onlyStarts) {
        StartInRealTime();
    } else if (onlyBareStarts) {
        StartBareInRealTime();
    } else if (printsJson) {
        const Figures figures = Judged(Measure(chosen));
        // The judgement goes beside the figures, for whoever reads the script's run.
        PrintTable(figures, stderr);
        // Only the JSON goes to stdout here; the progress lines and the table use stderr, so a
        // script can parse the output whole.
        fmt::print("{}\n", nlohmann::json(figures).dump(2));
    } else {
        PrintTable(Judged(Measure(chosen)), stdout);
    }
    // Missed targets do not change the exit status, which is 1 only after an exception. A script
    // has to read "targets_missed".
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor-bench: {}\n", error.what());
    return 1;
}
