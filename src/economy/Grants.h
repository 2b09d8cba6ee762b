// The way in which rewards add to a balance.
#pragma once

#include "model/Contexts.h"

// The balance rises later in this frame or in the next. With a position, in screen pixels or in the world,
// icons fly from there to the counter. Nothing is reported to analytics: a reward's payer pays through
// Payouts, which reports it too.

namespace Tolvane::GameContextCurrencyExtensions {

GameEntity CollectCurrency(GameContext& context, int amount);
GameEntity CollectCurrencyAt(GameContext& context, engine::Vec2 screenPosition, int amount);
GameEntity CollectCurrencyAt(GameContext& context, engine::Vec3 worldPosition, int amount);

} // namespace Tolvane::GameContextCurrencyExtensions

namespace Tolvane::GameContextHammerExtensions {

GameEntity CollectHammer(GameContext& context, int amount);
GameEntity CollectHammerAt(GameContext& context, engine::Vec2 screenPosition, int amount);
GameEntity CollectHammerAt(GameContext& context, engine::Vec3 worldPosition, int amount);

} // namespace Tolvane::GameContextHammerExtensions
