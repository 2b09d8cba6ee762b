/*
 * Declares the shared options on a CLI11 parser and writes what they say straight into the
 * caller's RunOptions. The callbacks hold a reference to that object, so it must outlive the
 * parse. Values that fail a check raise a CLI error, and the default data folder is filled in
 * after parsing.
 */
#include "host/HostOptions.h"

#include "app/Version.h"
#include "engine/core/Numbers.h"
#include "platform/DataFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Tolvane {

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

// Both limits are allowed values: 64 and 8192 pass, 63 and 8193 do not.
int ReadSide(std::string_view text) {
    const std::optional<int> pixels = engine::ParseInt(text);
    if (!pixels || *pixels < SmallestSide || *pixels > LargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
    }
    return *pixels;
}

} // namespace

void AddHostOptions(CLI::App& commandLine, RunOptions& options) {
    commandLine.set_version_flag("--version", fmt::format("Brevanor {}", BuildVersion()));
    commandLine
        .add_option("--data-dir", options.Platform.DataDirectory,
                    "Where progress, the log and the events are kept")
        ->type_name("DIR");
    // Each --assets takes exactly one folder, so it cannot swallow the arguments after it; several
    // folders need the option repeated.
    commandLine
        .add_option("--assets", options.AssetFolders, "A folder that is searched before the shipped assets")
        ->check(CLI::ExistingDirectory.description(""))
        ->allow_extra_args(false)
        ->type_name("DIR");
    const auto readSize = [&options](const std::string& size) {
        const std::size_t cross = size.find('x');
        options.Width = ReadSide(size.substr(0, cross));
        // "540x960" splits into 540 and 960. Without the npos check a text with no x would wrap to
        // position 0, and "540" would count as both sides.
        options.Height = ReadSide(cross == size.npos ? "" : size.substr(cross + 1));
    };
    commandLine.add_option_function<std::string>("--size", readSize, "The screen in pixels")
        ->type_name("WxH");
    commandLine.final_callback([&options] {
        if (!options.Platform.DataDirectory) {
            options.Platform.DataDirectory = platform::DataFolder::DefaultPath();
        }
    });
}

} // namespace Tolvane
