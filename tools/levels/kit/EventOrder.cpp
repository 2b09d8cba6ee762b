/*
 * Reads the event order through ReadOrder, whose callback numbers each recipe by its place, so
 * inserting a line renames the levels after it.
 */
#include "levels/kit/EventOrder.h"

#include <fmt/format.h>

namespace Tolvane::Workshop {

LevelList ReadEventOrder(std::istream& lines) {
    LevelList list{"EventLevelNames", {}, {}};
    ReadOrder(lines, "event order", "FAMILY VARIANT SEED", [&list](Recipe& recipe, std::istream&) {
        recipe.LevelName = fmt::format("Event{:03}", list.Recipes.size() + 1);
        list.Recipes.push_back(recipe);
        return true;
    });
    return list;
}

} // namespace Tolvane::Workshop
