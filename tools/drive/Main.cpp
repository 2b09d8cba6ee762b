// brevanor-drive: plays a script through the real game, off screen.
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/core/Error.h"
#include "host/HostOptions.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace Tolvane::Drive;

// Between the two limits a frame lasts from 0.1 s down to 0.001 s.
constexpr int HighestFrameRate = 1000;
/// Below this a frame would be longer than the engine lets one count.
constexpr int LowestFrameRate = 10;

// Opens the script before the game boots, so a wrong file name fails without waiting for it. For
// "-" the file stays closed, which is what later selects standard input.
void Play(const DriverOptions& options, const std::string& scriptName, bool echo) {
    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        if (!file) {
            throw engine::Error("Cannot read the script '{}'", scriptName);
        }
    }
    Driver driver(options);
    if (echo) {
        driver.EchoInputTo(std::cout);
    }
    // Lines are read one at a time as they are needed, so another program can feed commands in
    // while the game runs.
    Script(driver, std::cout).Run(file.is_open() ? file : std::cin);
    // Reached only when the whole script has run; after a failed command just the driver's
    // destructor is left to end the game.
    driver.Quit();
}

} // namespace

// The handler around the whole function turns a failed boot or script into one line on standard
// error and exit code 1. Mistakes in the arguments do not get that far: CLI11_PARSE reports them
// and returns the library's own code.
int main(int argc, char** argv) try {
    DriverOptions options;
    std::string scriptName;
    bool echo = false;
    const auto readTime = [&options](const std::string& text) {
        const std::optional<engine::DateTime> time = engine::DateTime::Parse(text);
        if (!time) {
            // Thrown while the arguments are being parsed, so it is reported like the other
            // mistakes on the command line.
            throw CLI::ValidationError("--time", "expected a moment such as 2026-01-05T12:00:00Z");
        }
        options.StartTime = *time;
    };

    CLI::App commandLine("Plays a script through the real game, off screen and on a simulated clock.",
                         "brevanor-drive");
    // Options are bound by reference: the fields keep their defaults until CLI11_PARSE runs, and
    // those not given keep them afterwards.
    Tolvane::AddHostOptions(commandLine, options);
    commandLine.add_option("--seed", options.Seed, "The same seed and script give the same run");
    commandLine.add_option_function<std::string>("--time", readTime, "When the run begins, in UTC");
    commandLine.add_option("--fps", options.FramesPerSecond, "Frames per simulated second")
        ->check(CLI::Range(LowestFrameRate, HighestFrameRate));
    commandLine
        .add_option_function<std::vector<std::string>>(
            "--developer",
            [&options](const std::vector<std::string>& names) {
                options.Platform.DeveloperFeatures.insert(names.begin(), names.end());
            },
            "Registers features that no player has: quests (collection and daily quests), events (the "
            "event levels' time trial), debug (the developer keys and the options panel)")
        ->check(CLI::IsMember({"quests", "events", "debug"}));
    commandLine.add_flag(
        "--echo", echo,
        "Writes each tap, drag and back to standard output as a script line in window pixels, "
        "after a wait for the time since the last, for a player that repeats the run elsewhere");
    commandLine.add_option("SCRIPT", scriptName, "A file, or - for standard input")->required();
    commandLine.footer(Script::Help());
    CLI11_PARSE(commandLine, argc, argv);

    Play(options, scriptName, echo);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor-drive: {}\n", error.what());
    return 1;
}
