// Paying a reward and telling analytics of it, in one step.
#pragma once

#include "economy/balances/BalanceKinds.h"

#include <string>
#include <variant>

// The grant path reports nothing; every payer of a reward tells analytics of it through these, so that the
// figures are made in one place. `Kind` is Coins or Hammers.

namespace Tolvane::Payouts {

/// Where the icons of a payment fly from: nowhere, a point of the screen in pixels, or one of the world.
using Source = std::variant<std::monostate, engine::Vec2, engine::Vec3>;

/// What analytics is told a payment was for: its trigger ("gift_box") and the details ("lvl_12").
struct Receipt {
    std::string Trigger;
    std::string Details;
};

/// Grants `amount` on the grant path, its icons flying from `source`, and reports it once. Returns the gain.
template <class Kind>
GameEntity Pay(GameContext& game, int amount, const Receipt& receipt, const Source& source = {});

/// Reports `amount` as received where it is paid in another way or at another moment. The balance told is
/// the present one with `paid` added, as it stands once the payment is in: a gain on the grant path is added
/// only later in the frame, so the caller reports before it pays directly. `paid` differs from `amount`
/// where the balance rises by more than is reported.
template <class Kind>
void Report(GameContext& game, int amount, const Receipt& receipt, int paid);

template <class Kind>
void Report(GameContext& game, int amount, const Receipt& receipt) {
    Report<Kind>(game, amount, receipt, amount);
}

} // namespace Tolvane::Payouts
