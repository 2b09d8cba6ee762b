// The challenge levels in their order, each with the limit that it is played against.
#pragma once

#include "levels/kit/LevelSet.h"

#include <map>

namespace Tolvane::Workshop {

struct ChallengeLimit {
    /// The numbers that a level file's challenge option gives them.
    enum class Kind { Time = 0, Moves = 1 };

    Kind Type = Kind::Moves;
    /// A time limit's seconds; a moves limit takes the solution's pulls and one more (see SpareMoves).
    int Seconds = 0;
};

struct ChallengeOrder {
    std::vector<Recipe> Recipes;
    /// The long twins of some, which the game plays in their place.
    std::vector<Recipe> Twins;
    /// Of the challenges and of the twins, which have limits of their own.
    std::map<std::string, ChallengeLimit> Limits;

    /// Their list of the index, whose files carry the challenge option.
    LevelList List() const;
};

/// Reads lines of `FAMILY VARIANT SEED moves` or `FAMILY VARIANT SEED time SECONDS`, where `#` starts a
/// comment. The levels are named Challenge001 onwards. A line of `FAMILY VARIANT SEED twin moves` or
/// `FAMILY VARIANT SEED twin time SECONDS` draws the long twin of the challenge on the line before, which is
/// named after it, as in Challenge007_Long.
ChallengeOrder ReadChallengeOrder(std::istream& lines);

/// A moves challenge fails once its last move has waited a few seconds for the balls, however well it went,
/// so a solution that takes every move could be lost to a slow trickle into the cup. One move more lets the
/// last pour run its course.
constexpr int SpareMoves = 1;

/// The pulls of a layout's solution.
int SolutionPulls(const Layout& layout);

} // namespace Tolvane::Workshop
