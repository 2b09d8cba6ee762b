// Turns a running order into level files and their index.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane::Workshop {

/// One level of a set.
struct Recipe {
    std::string LevelName;
    std::string FamilyName;
    int Variant = 0;
    int Seed = 0;
};

/// Hands `read` every line of an order that is more than a comment, with its number from 1, the whole line,
/// and the words after the recipe's family, variant and seed; `read` reports whether the line is well formed.
/// Throws for one that is not, with its number and the `form` of a line of `order`.
void ReadOrder(std::istream& lines, std::string_view order, std::string_view form,
               const std::function<bool(Recipe& recipe, std::istream& rest)>& read);

/// Reads lines of `FAMILY VARIANT SEED`, where `#` starts a comment. The levels are named Level001 onwards.
std::vector<Recipe> ReadRunningOrder(std::istream& lines);

/// Every variant of these families, named as in Tower-0.
std::vector<Recipe> VariantsOf(const std::vector<std::string>& families, int seed);

struct Layout;

/// The levels of one list of the index, such as "LevelNames".
struct LevelList {
    std::string Key;
    std::vector<Recipe> Recipes;
    /// Members that the list's files have beyond their layout, as JSON text; none when empty.
    std::function<std::string(const Recipe&, const Layout&)> Members;
    /// Long levels that the game plays in the place of some of the list's, each named after its level with
    /// `LongTwinSuffix`. They are written beside the list's files, with the same members, and the index does
    /// not name them.
    std::vector<Recipe> Twins;
};

/// What the game adds to a level's name to find its long twin.
inline constexpr std::string_view LongTwinSuffix = "_Long";

/// Writes the levels and their index into an assets folder. A level with flaws is left out; returns the
/// flaws.
std::vector<std::string> WriteLevels(const std::vector<Recipe>& recipes, const std::filesystem::path& assets);
/// The same for several lists, checked for repeats across all of them. A list of the index that is not
/// among them keeps its names. A level of a list that has no twin now loses any twin file that it had.
std::vector<std::string> WriteLevels(const std::vector<LevelList>& lists,
                                     const std::filesystem::path& assets);

} // namespace Tolvane::Workshop
