// Turns a running order into level files and their index.
#include "levels/kit/LevelSet.h"

#include "engine/core/Error.h"
#include "levels/kit/Family.h"

#include <algorithm>
#include <array>
#include <cmath>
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

using Point = std::pair<long, long>;

/// Walls and pins to a tenth, in no particular order, looked at from the front or from behind.
struct Outline {
    std::vector<std::vector<Point>> Walls;
    std::vector<std::pair<Point, Point>> Pins;

    /// Whether the two are the same level but for a pin or two that one adds, or seen from behind.
    bool Repeats(const Outline& other) const {
        const bool hasFewer = Pins.size() <= other.Pins.size();
        const auto& fewer = hasFewer ? Pins : other.Pins;
        const auto& more = hasFewer ? other.Pins : Pins;
        return Walls == other.Walls && std::ranges::includes(more, fewer);
    }
};

Outline OutlineOf(const Layout& layout, float side) {
    const auto point = [side](Vec2 place) {
        constexpr float Tenths = 10;
        return Point(std::lround(side * place.x * Tenths), std::lround(place.y * Tenths));
    };
    Outline outline;
    for (const Path& wall : layout.Walls) {
        std::ranges::transform(wall, std::back_inserter(outline.Walls.emplace_back()), point);
    }
    for (const PinLayout& pin : layout.Pins) {
        outline.Pins.emplace_back(point(pin.Tip), point(pin.Head));
    }
    std::ranges::sort(outline.Walls);
    std::ranges::sort(outline.Pins);
    return outline;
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
    // A level that only mirrors or repeats another is no new puzzle, whatever its balls.
    std::vector<std::pair<Outline, std::string>> outlines;
    for (const Recipe& recipe : recipes) {
        try {
            const Layout layout = Family::Named(recipe.FamilyName).Draw(recipe.Variant, recipe.Seed);
            const std::array<Outline, 2> sides{OutlineOf(layout, 1), OutlineOf(layout, -1)};
            for (const auto& [outline, name] : outlines) {
                if (outline.Repeats(sides[0]) || outline.Repeats(sides[1])) {
                    throw Error("{} has the walls and pins of {}", recipe.LevelName, name);
                }
            }
            outlines.emplace_back(sides[0], recipe.LevelName);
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
