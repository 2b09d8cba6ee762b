// Creating pending gains.
#include "economy/Grants.h"

#include "economy/balances/BalanceKinds.h"

namespace Tolvane {

namespace {

// Makes gains that count as collected from the start: a new entity carries the amount until
// CollectGainsSystem adds it to the balance and destroys it. The calls with a position build the
// plain gain first, then attach the source to that same entity here, before the system reads it.
template <class Source>
GameEntity From(const Source& source, GameEntity gain) {
    gain.Replace(source);
    return gain;
}

} // namespace

GameEntity GameContextCurrencyExtensions::CollectCurrency(GameContext& context, int amount) {
    return CreateGain<Coins>(context, amount, true);
}

GameEntity GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& context, engine::Vec2 screenPosition,
                                                            int amount) {
    return From(Coins::ScreenSource{screenPosition}, CollectCurrency(context, amount));
}

// The position stays in world space until collection, so the camera of that moment decides where
// the icons start; without a camera the amount still counts, but nothing flies.
GameEntity GameContextCurrencyExtensions::CollectCurrencyAt(GameContext& context, engine::Vec3 worldPosition,
                                                            int amount) {
    return From(Coins::WorldSource{worldPosition}, CollectCurrency(context, amount));
}

GameEntity GameContextHammerExtensions::CollectHammer(GameContext& context, int amount) {
    return CreateGain<Hammers>(context, amount, true);
}

GameEntity GameContextHammerExtensions::CollectHammerAt(GameContext& context, engine::Vec2 screenPosition,
                                                        int amount) {
    return From(Hammers::ScreenSource{screenPosition}, CollectHammer(context, amount));
}

GameEntity GameContextHammerExtensions::CollectHammerAt(GameContext& context, engine::Vec3 worldPosition,
                                                        int amount) {
    return From(Hammers::WorldSource{worldPosition}, CollectHammer(context, amount));
}

} // namespace Tolvane
