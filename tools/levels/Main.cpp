// brevanor-levels: the workshop in which levels are made.
#include "levels/Generate.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App program("Makes the levels.");
    program.require_subcommand(1);

    Tolvane::Workshop::GenerateOptions drawing;
    CLI::App* const generate =
        program.add_subcommand("generate", "Draws the running order, or some families");
    generate->add_option("FAMILY", drawing.Families,
                         "Draws every variant of these instead of the running order");
    generate->add_option("--seed", drawing.Seed, "The seed for those families");
    generate->add_option("--order", drawing.RunningOrder, "Another running order");
    generate->add_option("--assets", drawing.Assets, "The assets folder to write into");

    CLI11_PARSE(program, argc, argv);
    try {
        return Tolvane::Workshop::Generate(drawing) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
