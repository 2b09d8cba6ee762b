// A family is one idea for a level, drawn in a few variants. Each registers itself in a file under families/.
#pragma once

#include "levels/kit/Blueprint.h"

#include <string>

namespace Tolvane::Workshop {

/// Whether a family's levels are meant to make the player think, or to let them rest after one that did.
enum class Pace { Puzzle, Breather };

/// Declare one as a constant: `const Family tower("Tower", 4, DrawTower);`
class Family {
public:
    /// Draws a variant, counted from 0.
    using Drawing = void (*)(Blueprint& level, Random& random, int variant);

    Family(const std::string& name, int variants, Drawing drawing, Pace pace = Pace::Puzzle);

    /// Throws if there is none.
    static const Family& Named(const std::string& name);

    int Variants() const { return _variants; }
    bool isBreather() const { return _pace == Pace::Breather; }
    /// Throws if the drawing has flaws.
    Layout Draw(int variant, int seed) const;

private:
    std::string _name;
    int _variants;
    Drawing _drawing;
    Pace _pace;
};

} // namespace Tolvane::Workshop
