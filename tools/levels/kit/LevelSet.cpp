// Turns a running order into level files and their index.
#include "levels/kit/LevelSet.h"

#include "engine/core/Error.h"
#include "levels/kit/Arena.h"
#include "levels/kit/Family.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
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

void ReadOrder(std::istream& lines, std::string_view order, std::string_view form,
               const std::function<bool(Recipe& recipe, std::istream& rest)>& read) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        Recipe recipe;
        if (!(words >> recipe.FamilyName)) {
            continue;
        }
        const bool isRead = static_cast<bool>(words >> recipe.Variant >> recipe.Seed) && read(recipe, words);
        if (std::string more; !isRead || words >> more) {
            throw Error("Line {} of the {} is not {}: {}", number, order, form, line);
        }
    }
}

std::vector<Recipe> ReadRunningOrder(std::istream& lines) {
    std::vector<Recipe> recipes;
    ReadOrder(lines, "running order", "FAMILY VARIANT SEED", [&recipes](Recipe& recipe, std::istream&) {
        recipe.LevelName = fmt::format("Level{:03}", recipes.size() + 1);
        recipes.push_back(recipe);
        return true;
    });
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
    return WriteLevels(std::vector<LevelList>{{"LevelNames", recipes, {}}}, assets);
}

std::vector<std::string> WriteLevels(const std::vector<LevelList>& lists,
                                     const std::filesystem::path& assets) {
    const std::filesystem::path folder = assets / "BrevanorLevels";
    std::filesystem::create_directories(folder);
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    if (std::ifstream old(folder / "_names.json"); old) {
        index = nlohmann::ordered_json::parse(old, nullptr, false);
        if (!index.is_object()) {
            throw Error("{} does not read as an index", (folder / "_names.json").string());
        }
    }
    std::vector<std::string> flaws;
    // A level whose walls and pins the player has met before, mirrored or not, is no new puzzle, whatever its
    // balls. Each pair is named, also with a level that was itself left out.
    std::vector<std::pair<Arena, std::string>> arenas;
    const auto write = [&](const LevelList& list, const Recipe& recipe) {
        try {
            const Layout layout = Family::Named(recipe.FamilyName).Draw(recipe.Variant, recipe.Seed);
            const Arena arena(layout);
            std::vector<std::string> alike;
            for (const auto& [other, name] : arenas) {
                // A long twin is played in its level's place, so the two are never both met.
                if (recipe.LevelName != name + std::string(LongTwinSuffix) && arena.IsSharedWith(other)) {
                    const Arena::Likeness likeness = arena.LikenessTo(other);
                    alike.push_back(fmt::format("{} ({:.0f} % of the walls, {:.0f} % of the pins)", name,
                                                100 * likeness.Walls, 100 * likeness.Pins));
                }
            }
            arenas.emplace_back(arena, recipe.LevelName);
            if (!alike.empty()) {
                throw Error("{} has the walls and pins of {}", recipe.LevelName, fmt::join(alike, ", "));
            }
            std::string text = ToJson(layout);
            if (const std::string members = list.Members ? list.Members(recipe, layout) : "";
                !members.empty()) {
                text.insert(text.rfind("\n}"), ",\n" + members);
            }
            WriteFile(folder / (recipe.LevelName + ".json"), text);
            return true;
        } catch (const Error& error) {
            flaws.emplace_back(error.what());
            return false;
        }
    };
    for (const LevelList& list : lists) {
        std::vector<std::string> names;
        for (const Recipe& recipe : list.Recipes) {
            if (write(list, recipe)) {
                names.push_back(recipe.LevelName);
            }
        }
        // A level that the list no longer names, such as the last challenge when there are fewer, goes with
        // its twin, so that the folder holds only what its index names.
        for (const auto& listed : index.value(list.Key, nlohmann::ordered_json::array())) {
            if (listed.is_string() && std::ranges::find(names, listed.get<std::string>()) == names.end()) {
                std::filesystem::remove(folder / (listed.get<std::string>() + ".json"));
                std::filesystem::remove(folder /
                                        (listed.get<std::string>() + std::string(LongTwinSuffix) + ".json"));
            }
        }
        index[list.Key] = names;
        // A twin that is gone, or is not written now, must not stand in for its level any more.
        for (const Recipe& recipe : list.Recipes) {
            std::filesystem::remove(folder / (recipe.LevelName + std::string(LongTwinSuffix) + ".json"));
        }
        for (const Recipe& twin : list.Twins) {
            const std::string level = twin.LevelName.substr(0, twin.LevelName.size() - LongTwinSuffix.size());
            if (std::ranges::find(names, level) == names.end()) {
                flaws.push_back(fmt::format("{} has no level {} to stand in for", twin.LevelName, level));
            } else {
                write(list, twin);
            }
        }
    }
    WriteFile(folder / "_names.json", index.dump(2) + "\n");
    return flaws;
}

} // namespace Tolvane::Workshop
