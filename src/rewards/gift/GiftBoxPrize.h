// What a gift box gives: paid and reported, and the gift moved on, each at its moment.
#pragma once

#include "model/Contexts.h"
#include "model/values/RewardTypes.h"

#include <string>

namespace Tolvane {

/// The prize of one gift box, as chosen into `GiftBoxSetup`. Coins and a skin are the player's from the
/// reveal on; hammers are paid at the close, where a bonus video may have multiplied them first, and a puzzle
/// piece is placed only by the puzzle popup that follows. A prize of type `None` is a gift passed up.
struct GiftBoxPrize {
    GiftBoxRewardType Type = GiftBoxRewardType::None;
    std::string Id;
    int Amount = 0;

    /// The prize that `GiftBoxSetup` holds.
    static GiftBoxPrize Chosen(GameContext& game);

    bool IsTaken() const { return Type != GiftBoxRewardType::None; }

    /// Gives what takes effect at the reveal and reports it; coins fly from `iconPosition`.
    void Reveal(GameContext& game, engine::Vec2 iconPosition) const;
    /// Pays what waited for the close, from `iconPosition`, and moves the gift on where the reveal did not.
    void Close(GameContext& game, engine::Vec2 iconPosition) const;

private:
    /// What is given at the reveal is stored with it: a game killed before the close does not offer this gift
    /// again. A gift whose prize waits for the close is offered again by a game that stops first.
    bool IsSettledAtReveal() const {
        return Type == GiftBoxRewardType::Coin || Type == GiftBoxRewardType::Skin;
    }
    /// Moves the gift on, once: the next index for a gift taken, an empty bar, and a piece owed until placed.
    void Settle(GameContext& game) const;
};

} // namespace Tolvane
