// Paying a reward and telling analytics of it.
#include "economy/Payouts.h"

#include "analytics/TrackingService.h"
#include "economy/Grants.h"
#include "engine/core/Numbers.h"

#include <type_traits>

namespace Tolvane {
namespace {

// Pays a reward by creating a pending gain, then reports it with the balance it will lead to. Pay
// hands the kind and the source to Grant, which picks the matching collect call, and then calls
// Report. That balance is worked out rather than read back, since the gain is not in it yet.
template <class Kind>
GameEntity Grant(GameContext& game, int amount, const Payouts::Source& source) {
    using namespace GameContextCurrencyExtensions;
    using namespace GameContextHammerExtensions;
    constexpr bool isHammers = std::is_same_v<Kind, Hammers>;
    return std::visit(
        [&]<class Place>(const Place& place) {
            // This must be decided at compile time, because no overload with a position takes a
            // monostate. In the other branch the type of the place, Vec2 or Vec3, selects the
            // screen or the world overload.
            if constexpr (std::is_same_v<Place, std::monostate>) {
                return isHammers ? CollectHammer(game, amount) : CollectCurrency(game, amount);
            } else {
                return isHammers ? CollectHammerAt(game, place, amount)
                                 : CollectCurrencyAt(game, place, amount);
            }
        },
        source);
}

} // namespace

template <class Kind>
GameEntity Payouts::Pay(GameContext& game, int amount, const Receipt& receipt, const Source& source) {
    const GameEntity gain = Grant<Kind>(game, amount, source);
    Report<Kind>(game, amount, receipt, amount);
    return gain;
}

template <class Kind>
void Payouts::Report(GameContext& game, int amount, const Receipt& receipt, int paid) {
    // With a balance of 100, an amount of 20 and 30 paid, analytics is told of 20 received and a
    // balance of 130.
    const int balance = engine::SaturatingAdd(game.Get<typename Kind::Balance>().Value, paid);
    TrackingService::Instance().TrackCurrencyReceived(receipt.Trigger, amount, balance, receipt.Details,
                                                      Kind::ReportedAs);
}

// The template bodies are in this source file, so callers elsewhere can link only to the kinds
// instantiated here.
template GameEntity Payouts::Pay<Coins>(GameContext&, int, const Receipt&, const Source&);
template GameEntity Payouts::Pay<Hammers>(GameContext&, int, const Receipt&, const Source&);
template void Payouts::Report<Coins>(GameContext&, int, const Receipt&, int);
template void Payouts::Report<Hammers>(GameContext&, int, const Receipt&, int);

} // namespace Tolvane
