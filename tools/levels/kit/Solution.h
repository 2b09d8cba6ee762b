// Draws pins in the order in which they are to be pulled, together with the balls that rest on them.
#pragma once

#include "levels/kit/Blueprint.h"

namespace Tolvane::Workshop {

/// The balls of one chamber.
struct Load {
    Paint Kind = Grey;
    int Count = 0;
};

/// The loads of chambers that lie one above the other, from the top down.
using Loads = std::vector<Load>;

class Solution {
public:
    explicit Solution(Blueprint& level) : _level(level) {}

    void Pin(Vec2 tip, Vec2 exit);
    /// A pin from its tip to its exit, with a load on it.
    void Shelf(Vec2 tip, Vec2 exit, Load load);
    /// A pin that spans the walls drawn so far, with a load on it.
    void ShelfAcross(Vec2 through, float heading, Load load);
    /// Level shelves, `pitch` apart, that are emptied from the top down.
    void Stack(Vec2 lowest, float pitch, float heading, const Loads& loads);

private:
    void PourOnto(Vec2 point, Vec2 direction, Load load);

    Blueprint& _level;
    int _step = 0;
};

} // namespace Tolvane::Workshop
