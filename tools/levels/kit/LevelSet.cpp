// Turns a running order into level files and their index.
#include "levels/kit/LevelSet.h"

#include "engine/core/Error.h"
#include "levels/kit/Family.h"

#include <fstream>
#include <sstream>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::flush)) {
        throw Error("{} could not be written", file.string());
    }
}

} // namespace

std::vector<Recipe> ReadRunningOrder(std::istream& lines) {
    std::vector<Recipe> recipes;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        Recipe recipe;
        if (!(words >> recipe.FamilyName)) {
            continue;
        }
        if (std::string more; !(words >> recipe.Variant >> recipe.Seed) || words >> more) {
            throw Error("Line {} of the running order is not FAMILY VARIANT SEED: {}", number, line);
        }
        recipe.LevelName = fmt::format("Level{:03}", recipes.size() + 1);
        recipes.push_back(recipe);
    }
    return recipes;
}

std::vector<Recipe> VariantsOf(const std::vector<std::string>& families, int seed) {
    std::vector<Recipe> recipes;
    for (const std::string& family : families) {
        for (int variant = 0; variant < Family::Named(family).Variants(); ++variant) {
            recipes.push_back({fmt::format("{}-{}", family, variant), family, variant, seed});
        }
    }
    return recipes;
}

std::vector<std::string> WriteLevels(const std::vector<Recipe>& recipes,
                                     const std::filesystem::path& assets) {
    const std::filesystem::path folder = assets / "BrevanorLevels";
    std::filesystem::create_directories(folder);
    std::vector<std::string> names;
    std::vector<std::string> flaws;
    for (const Recipe& recipe : recipes) {
        try {
            const Layout layout = Family::Named(recipe.FamilyName).Draw(recipe.Variant, recipe.Seed);
            WriteFile(folder / (recipe.LevelName + ".json"), ToJson(layout));
            names.push_back(fmt::format("\n    \"{}\"", recipe.LevelName));
        } catch (const Error& error) {
            flaws.emplace_back(error.what());
        }
    }
    WriteFile(folder / "_names.json",
              fmt::format("{{\n  \"LevelNames\": [{}\n  ]\n}}\n", fmt::join(names, ",")));
    return flaws;
}

} // namespace Tolvane::Workshop
