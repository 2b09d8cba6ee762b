// brevanor-levels: the level workshop.
#include "drive/QuietLog.h"
#include "drive/SkinChoice.h"
#include "levels/Generate.h"
#include "levels/proof/Sheet.h"
#include "levels/proof/Verify.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace Tolvane::Workshop;

constexpr int DefaultRuns = 3;

void AddLevelOptions(CLI::App& command, Selection& selection) {
    command
        .add_option("--assets", selection.Game.AssetFolders,
                    "A folder that is searched before the shipped assets")
        ->check(CLI::ExistingDirectory.description(""))
        ->allow_extra_args(false)
        ->type_name("DIR");
    command
        .add_option("--jobs", selection.Workers, "How many games run at once; by default one for each core")
        ->check(CLI::PositiveNumber.description(""));
    command
        .add_option_function<std::vector<std::string>>(
            "--skin",
            [&selection](const std::vector<std::string>& skins) {
                for (const std::string& skin : skins) {
                    Tolvane::Drive::SelectSkin(selection.Game.Platform.InitialPreferences, skin);
                }
            },
            std::string(Tolvane::Drive::SkinOptionHelp))
        ->allow_extra_args(false)
        ->type_name("TYPE=ID");
    command.add_option("NAME", selection.Names,
                       "Files in BrevanorLevels, without .json; by default all listed");
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Makes the levels, proves them by playing the real game, and draws them.",
                         "brevanor-levels");
    commandLine.require_subcommand(1);
    Selection selection;

    GenerateOptions drawing;
    CLI::App& generate = *commandLine.add_subcommand("generate", "Draws the running order, or some families");
    generate.add_option("FAMILY", drawing.Families,
                        "Draws every variant of these instead of the running order");
    generate.add_option("--seed", drawing.Seed, "The seed for those families");
    generate.add_option("--order", drawing.RunningOrder, "Another running order");
    generate.add_option("--challenge-order", drawing.ChallengeOrder, "Another order of the challenge levels");
    generate.add_option("--event-order", drawing.EventOrder, "Another order of the event levels");
    generate.add_option("--assets", drawing.Assets, "The assets folder to write into");

    int runs = DefaultRuns;
    CLI::App& verify = *commandLine.add_subcommand("verify", "Proves that the levels are fair");
    verify
        .add_option(
            "--runs", runs,
            "How often each level's hints are followed; half as many orders are tried, but at least 6")
        ->check(CLI::PositiveNumber.description(""))
        ->capture_default_str();
    AddLevelOptions(verify, selection);

    std::string picture;
    CLI::App& sheet = *commandLine.add_subcommand("sheet", "Draws the levels as a contact sheet");
    sheet.add_option("FILE", picture, "The PNG file to write")->required();
    AddLevelOptions(sheet, selection);

    CLI11_PARSE(commandLine, argc, argv);

    const Tolvane::Drive::QuietLog quiet;
    if (generate) {
        return Generate(drawing) ? 0 : 1;
    }
    if (verify) {
        selection.Breathers = Breathers(drawing);
        return Verify(selection, runs, std::cout) ? 0 : 1;
    }
    DrawSheet(selection, picture);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor-levels: {}\n", error.what());
    return 1;
}
