// Turns a running order into level files and their index.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Tolvane::Workshop {

/// One level of a set.
struct Recipe {
    std::string LevelName;
    std::string FamilyName;
    int Variant = 0;
    int Seed = 0;
};

/// Reads lines of `FAMILY VARIANT SEED`, where `#` starts a comment. The levels are named Level001 onwards.
std::vector<Recipe> ReadRunningOrder(std::istream& lines);

/// Every variant of these families, named as in Tower-0.
std::vector<Recipe> VariantsOf(const std::vector<std::string>& families, int seed);

/// Writes the levels and their index into an assets folder. A level with flaws is left out; returns the
/// flaws.
std::vector<std::string> WriteLevels(const std::vector<Recipe>& recipes, const std::filesystem::path& assets);

} // namespace Tolvane::Workshop
