// The command that draws levels and writes their files.
#pragma once

#include <string>
#include <vector>

namespace Tolvane::Workshop {

struct GenerateOptions {
    /// The families to try out. With none, the running order is drawn.
    std::vector<std::string> Families;
    int Seed = 1;
    /// When empty, these are the source tree's running order and its assets folder.
    std::string RunningOrder;
    std::string ChallengeOrder;
    std::string EventOrder;
    std::string Assets;
};

/// The levels of the running order that let the player rest, by name.
std::vector<std::string> Breathers(const GenerateOptions& options);

/// Prints the flaws of the levels that it had to leave out, and returns whether there were none.
bool Generate(const GenerateOptions& options);

} // namespace Tolvane::Workshop
