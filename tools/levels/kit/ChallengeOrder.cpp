/*
 * Parses the challenge order into recipes, long twins and a map of limits, and hands them on as a
 * LevelList whose callback turns a level's limit into a member of its file. Challenges and twins
 * share that map, keyed by level name. A twin takes its name from the last challenge read, so the
 * order of the lines matters.
 */
#include "levels/kit/ChallengeOrder.h"

#include "engine/core/Error.h"
#include "levels/kit/Layout.h"

#include <algorithm>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

/// Reads `moves`, or `time SECONDS`, of which `kind` is the first word.
bool ReadLimit(const std::string& kind, std::istream& rest, ChallengeLimit& limit) {
    if (kind == "time") {
        limit.Type = ChallengeLimit::Kind::Time;
        // Seconds that are missing, unreadable, zero or negative fail the whole line.
        return rest >> limit.Seconds && limit.Seconds > 0;
    }
    return kind == "moves";
}

} // namespace

ChallengeOrder ReadChallengeOrder(std::istream& lines) {
    ChallengeOrder order;
    ReadOrder(
        lines, "challenge order",
        "FAMILY VARIANT SEED moves, or FAMILY VARIANT SEED time SECONDS, with twin before the limit for the "
        "twin of the challenge before, which has none yet",
        [&order](Recipe& recipe, std::istream& rest) {
            std::string kind;
            if (!(rest >> kind)) {
                return false;
            }
            // Settled before the next read overwrites `kind`: in `twin time 40` it goes from
            // `twin` to `time`, and ReadLimit then reads the 40.
            const bool isTwin = kind == "twin";
            ChallengeLimit limit;
            if ((isTwin && !(rest >> kind)) || !ReadLimit(kind, rest, limit)) {
                return false;
            }
            if (!isTwin) {
                // Twins don't count towards the number, so a challenge, its twin and another
                // challenge become Challenge001, Challenge001_Long and Challenge002.
                recipe.LevelName = fmt::format("Challenge{:03}", order.Recipes.size() + 1);
                order.Recipes.push_back(recipe);
            } else if (order.Recipes.empty() ||
                       order.Limits.contains(order.Recipes.back().LevelName + std::string(LongTwinSuffix))) {
                // A twin needs a challenge before it, and a limit already stored under the twin's
                // name means that this challenge has one.
                return false;
            } else {
                recipe.LevelName = order.Recipes.back().LevelName + std::string(LongTwinSuffix);
                order.Twins.push_back(recipe);
            }
            order.Limits[recipe.LevelName] = limit;
            return true;
        });
    return order;
}

int SolutionPulls(const Layout& layout) {
    return static_cast<int>(
        std::ranges::count_if(layout.Pins, [](const PinLayout& pin) { return pin.Step != 0; }));
}

LevelList ChallengeOrder::List() const {
    // The callback holds its own copy of the limits, so the list may outlive this ChallengeOrder.
    return {"ChallengeLevelNames", Recipes,
            [limits = Limits](const Recipe& recipe, const Layout& layout) {
                const ChallengeLimit& limit = limits.at(recipe.LevelName);
                // A solution of 4 pulls gives a moves limit of 5.
                const int value = limit.Type == ChallengeLimit::Kind::Moves
                                      ? SolutionPulls(layout) + SpareMoves
                                      : limit.Seconds;
                return fmt::format(R"("ChallengeOption":{{"ChallengeType":{},"Value":{}}})",
                                   static_cast<int>(limit.Type), value);
            },
            Twins};
}

} // namespace Tolvane::Workshop
