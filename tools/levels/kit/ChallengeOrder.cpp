#include "levels/kit/ChallengeOrder.h"

#include "engine/core/Error.h"
#include "levels/kit/Layout.h"

#include <algorithm>

namespace Tolvane::Workshop {

using engine::Error;

ChallengeOrder ReadChallengeOrder(std::istream& lines) {
    ChallengeOrder order;
    ReadOrder(lines, "challenge order", "FAMILY VARIANT SEED moves, or FAMILY VARIANT SEED time SECONDS",
              [&order](Recipe& recipe, std::istream& rest) {
                  std::string kind;
                  ChallengeLimit limit;
                  if (!(rest >> kind)) {
                      return false;
                  }
                  if (kind == "time") {
                      limit.Type = ChallengeLimit::Kind::Time;
                      if (!(rest >> limit.Seconds) || limit.Seconds <= 0) {
                          return false;
                      }
                  } else if (kind != "moves") {
                      return false;
                  }
                  recipe.LevelName = fmt::format("Challenge{:03}", order.Recipes.size() + 1);
                  order.Limits[recipe.LevelName] = limit;
                  order.Recipes.push_back(recipe);
                  return true;
              });
    return order;
}

int SolutionPulls(const Layout& layout) {
    return static_cast<int>(
        std::ranges::count_if(layout.Pins, [](const PinLayout& pin) { return pin.Step != 0; }));
}

LevelList ChallengeOrder::List() const {
    return {"ChallengeLevelNames", Recipes, [limits = Limits](const Recipe& recipe, const Layout& layout) {
                const ChallengeLimit& limit = limits.at(recipe.LevelName);
                const int value = limit.Type == ChallengeLimit::Kind::Moves
                                      ? SolutionPulls(layout) + SpareMoves
                                      : limit.Seconds;
                return fmt::format(R"("ChallengeOption":{{"ChallengeType":{},"Value":{}}})",
                                   static_cast<int>(limit.Type), value);
            }};
}

} // namespace Tolvane::Workshop
