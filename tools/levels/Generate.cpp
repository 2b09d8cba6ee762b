// The command that draws levels and writes their files.
#include "levels/Generate.h"

#include "engine/core/Error.h"
#include "levels/kit/Family.h"
#include "levels/kit/LevelSet.h"

#include <fstream>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

std::vector<Recipe> Recipes(const GenerateOptions& options) {
    if (!options.Families.empty()) {
        return VariantsOf(options.Families, options.Seed);
    }
    const std::string file = options.RunningOrder.empty() ? BREVANOR_SOURCE_DIR
                                 "/tools/levels/running-order.txt"
                                                          : options.RunningOrder;
    std::ifstream lines(file);
    if (!lines) {
        throw Error("{} could not be read", file);
    }
    return ReadRunningOrder(lines);
}

} // namespace

std::vector<std::string> Breathers(const GenerateOptions& options) {
    std::vector<std::string> names;
    for (const Recipe& recipe : Recipes(options)) {
        if (Family::Named(recipe.FamilyName).isBreather()) {
            names.push_back(recipe.LevelName);
        }
    }
    return names;
}

bool Generate(const GenerateOptions& options) {
    if (options.Assets.empty() && !options.Families.empty()) {
        throw Error("Trying out a family needs --assets, or it would replace the shipped levels");
    }
    const std::vector<Recipe> recipes = Recipes(options);
    const std::string assets = options.Assets.empty() ? BREVANOR_SOURCE_DIR "/assets" : options.Assets;
    const std::vector<std::string> flaws = WriteLevels(recipes, assets);
    for (const std::string& flaw : flaws) {
        fmt::print(stderr, "{}\n", flaw);
    }
    fmt::print("Wrote {} of {} levels into {}\n", recipes.size() - flaws.size(), recipes.size(), assets);
    return flaws.empty();
}

} // namespace Tolvane::Workshop
