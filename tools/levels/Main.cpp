// brevanor-levels: the level workshop.
#include "drive/QuietLog.h"
#include "drive/SkinChoice.h"
#include "levels/Generate.h"
#include "levels/proof/Sheet.h"
#include "levels/proof/Verify.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

namespace {

using namespace Tolvane::Workshop;

constexpr int DefaultRuns = 3;

// Shared by verify and sheet, which fill the same selection. The options keep references to it and
// write to it only during the parse, so it has to outlive the command line.
void AddLevelOptions(CLI::App& command, Selection& selection) {
    // Each --assets takes a single value, so that a level name after it is not swallowed as
    // another folder; several folders need the option repeated. The emptied description keeps the
    // check's own label out of the help, beside DIR.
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
                // The skins are stored in the order given. With no skin owned before, Pin=4 and
                // then Wall=2 select one for each type and leave "4, 2" as the owned ones. A
                // second skin of the same type replaces the selection but stays in the owned list.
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

/// "K/N", with K from 1 to N.
void ReadPart(const std::string& text, Selection& selection) {
    const auto slash = text.find('/');
    // The whole piece has to be a number: from_chars stops at the first character that does not
    // fit, so "3x" fails on the end pointer, and so does the "5/6" left over from "2/5/6". A minus
    // sign passes here and is caught by the range check below.
    const auto number = [&text](std::string_view digits) {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            throw CLI::ValidationError("--part", fmt::format("'{}' is not K/N", text));
        }
        return value;
    };
    // Has to come before the split: npos + 1 wraps round to 0, so a plain "7" would otherwise be
    // read twice and pass as 7/7.
    if (slash == std::string::npos) {
        throw CLI::ValidationError("--part", fmt::format("'{}' is not K/N", text));
    }
    selection.Part = number(std::string_view(text).substr(0, slash));
    selection.Parts = number(std::string_view(text).substr(slash + 1));
    // Parts are counted from 1, so "1/4" and "4/4" pass, while "0/4" and "5/4" do not.
    if (selection.Parts < 1 || selection.Part < 1 || selection.Part > selection.Parts) {
        throw CLI::ValidationError("--part", fmt::format("'{}' is not a part from 1/N to N/N", text));
    }
}

} // namespace

// The try spans the whole function, so whatever is thrown while parsing or working, such as by an
// order file that cannot be read, ends as one line on stderr and status 1.
int main(int argc, char** argv) try {
    CLI::App commandLine("Makes the levels, proves them by playing the real game, and draws them.",
                         "brevanor-levels");
    // Exactly one, which is why the code after the parse can take sheet for granted once generate
    // and verify are ruled out.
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

    // Set before the option is added, because capture_default_str copies the value into the help
    // at that moment.
    int runs = DefaultRuns;
    CLI::App& verify = *commandLine.add_subcommand("verify", "Proves that the levels are fair");
    verify
        .add_option(
            "--runs", runs,
            "How often each level's hints are followed; half as many orders are tried, but at least 6")
        ->check(CLI::PositiveNumber.description(""))
        ->capture_default_str();
    verify
        .add_option_function<std::string>(
            "--part", [&selection](const std::string& text) { ReadPart(text, selection); },
            "Proves only every Nth of the levels from the Kth on; the N parts together prove each level once")
        ->type_name("K/N");
    bool playable = false;
    verify.add_flag(
        "--playable", playable,
        "Only leaves each level alone and follows its hints, as the quick tests do: no orders, no "
        "other window shapes, no judging of a challenge's limit");
    AddLevelOptions(verify, selection);

    std::string picture;
    CLI::App& sheet = *commandLine.add_subcommand("sheet", "Draws the levels as a contact sheet");
    sheet.add_option("FILE", picture, "The PNG file to write")->required();
    AddLevelOptions(sheet, selection);

    // Returns from main by itself after --help or a command line that does not parse, with the
    // parser's exit code.
    CLI11_PARSE(commandLine, argc, argv);

    const Tolvane::Drive::QuietLog quiet;
    // An App converts to true when its subcommand was given.
    if (generate) {
        return Generate(drawing) ? 0 : 1;
    }
    if (verify) {
        // The options of generate were not parsed in this case, so drawing still has its defaults
        // and the breathers come from the source tree's running order.
        selection.Breathers = Breathers(drawing);
        return Verify(selection, runs, std::cout, playable ? ProofDepth::Playable : ProofDepth::Full) ? 0 : 1;
    }
    DrawSheet(selection, picture);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor-levels: {}\n", error.what());
    return 1;
}
