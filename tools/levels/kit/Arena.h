// What a player knows a level again by: its walls and pins, whatever lies in its chambers.
#pragma once

#include "levels/kit/Layout.h"

#include <array>
#include <cstdint>
#include <unordered_set>

namespace Tolvane::Workshop {

/// The lines of a level as seen from its cup, from the front and mirrored.
class Arena {
public:
    /// How much of each arena's walls, and of its pins, lies on the other's, the more alike way round: the
    /// smaller share of the two, for each.
    struct Likeness {
        float Walls = 0;
        float Pins = 0;
    };

    explicit Arena(const Layout& layout);

    Likeness LikenessTo(const Arena& other) const;
    /// Whether a player would know the one level again in the other: most of the walls and of the pins of
    /// each lie on the other's. Bowls that differ by more than a silo, or pins moved across the same walls,
    /// do not.
    bool IsSharedWith(const Arena& other) const;

private:
    using Cell = std::int64_t;

    struct Lines {
        /// The cells that the lines pass through, each once.
        std::vector<Cell> Cells;
        /// The cells within a line's thickness of them.
        std::unordered_set<Cell> Near;

        void Add(Vec2 from, Vec2 to);
        float ShareOn(const Lines& other) const;
    };

    struct Side {
        Lines Walls;
        Lines Pins;
    };

    std::array<Side, 2> _sides;
};

} // namespace Tolvane::Workshop
