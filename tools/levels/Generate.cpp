// The command that draws levels and writes their files.
#include "levels/Generate.h"

#include "engine/core/Error.h"
#include "levels/kit/ChallengeOrder.h"
#include "levels/kit/EventOrder.h"
#include "levels/kit/Family.h"
#include "levels/kit/LevelSet.h"

#include <fstream>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

std::ifstream Open(const std::string& file) {
    std::ifstream lines(file);
    // Without this check a mistyped path would read like an empty order.
    if (!lines) {
        throw Error("{} could not be read", file);
    }
    return lines;
}

std::vector<Recipe> Recipes(const GenerateOptions& options) {
    // Named families take precedence: the running order is then not even opened. The seed matters
    // only here.
    if (!options.Families.empty()) {
        return VariantsOf(options.Families, options.Seed);
    }
    std::ifstream lines =
        Open(options.RunningOrder.empty() ? BREVANOR_SOURCE_DIR "/tools/levels/running-order.txt"
                                          : options.RunningOrder);
    return ReadRunningOrder(lines);
}

/// Every list of the index that the workshop draws. Trying out families draws them alone.
std::vector<LevelList> Lists(const GenerateOptions& options) {
    std::vector<LevelList> lists{{"LevelNames", Recipes(options), {}}};
    if (options.Families.empty()) {
        std::ifstream lines =
            Open(options.ChallengeOrder.empty() ? BREVANOR_SOURCE_DIR "/tools/levels/challenge-order.txt"
                                                : options.ChallengeOrder);
        lists.push_back(ReadChallengeOrder(lines).List());
        std::ifstream events =
            Open(options.EventOrder.empty() ? BREVANOR_SOURCE_DIR "/tools/levels/event-order.txt"
                                            : options.EventOrder);
        lists.push_back(ReadEventOrder(events));
    }
    return lists;
}

} // namespace

std::vector<std::string> Breathers(const GenerateOptions& options) {
    std::vector<std::string> names;
    // Goes through the same recipes as Generate, so the names follow the running order, or the
    // variants if families are named.
    for (const Recipe& recipe : Recipes(options)) {
        if (Family::Named(recipe.FamilyName).isBreather()) {
            names.push_back(recipe.LevelName);
        }
    }
    return names;
}

bool Generate(const GenerateOptions& options) {
    // Only the combination is refused. Without families, an empty Assets means the source tree's
    // own folder, which is where the running order belongs.
    if (options.Assets.empty() && !options.Families.empty()) {
        throw Error("Trying out a family needs --assets, or it would replace the shipped levels");
    }
    // All order files are read before WriteLevels runs, so one that cannot be opened throws before
    // any level is written.
    const std::vector<LevelList> lists = Lists(options);
    const std::string assets = options.Assets.empty() ? BREVANOR_SOURCE_DIR "/assets" : options.Assets;
    const std::vector<std::string> flaws = WriteLevels(lists, assets);
    for (const std::string& flaw : flaws) {
        fmt::print(stderr, "{}\n", flaw);
    }
    std::size_t count = 0;
    for (const LevelList& list : lists) {
        // Twins count as levels of their own: a list of 40 recipes with 5 twins is printed as 40
        // levels and 5 twins, and adds 45 to the total.
        count += list.Recipes.size() + list.Twins.size();
        fmt::print("{}: {} levels{}\n", list.Key, list.Recipes.size(),
                   list.Twins.empty() ? ""
                                      : fmt::format(", and {} long twins beside them", list.Twins.size()));
    }
    // Takes each flaw for one level left out, so 2 flaws among 45 levels give "Wrote 43 of 45".
    // Should WriteLevels ever report two flaws for one level, this sum would be wrong.
    fmt::print("Wrote {} of {} levels into {}\n", count - flaws.size(), count, assets);
    return flaws.empty();
}

} // namespace Tolvane::Workshop
