/*
 * Turns the reward held in GiftBoxSetup into what the player receives, in two moments. Reveal
 * comes first and gives coins, a skin or the offer of a puzzle piece, while hammers are merely
 * reported; Close then pays the hammers. Settle moves the gift on in exactly one of the two, as
 * IsSettledAtReveal decides, so calling both in order advances the index once. A gift passed up
 * goes through Close alone.
 */
#include "rewards/gift/GiftBoxPrize.h"

#include "economy/Grants.h"
#include "economy/Payouts.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "rewards/gift/GiftPieces.h"
#include "rewards/gift/GiftRewards.h"

namespace Tolvane {
namespace {

constexpr const char* Trigger = "gift_box";

// Names the payment by its trigger and the current level, so level 12 gives "lvl_12".
Payouts::Receipt ReceiptOfThisLevel() {
    return {Trigger, "lvl_" + std::to_string(LevelService::CurrentLevel())};
}

} // namespace

GiftBoxPrize GiftBoxPrize::Chosen(GameContext& game) {
    const GiftBoxSetupComponent& setup = game.giftBoxSetup();
    return {setup.RewardType, setup.RewardId, setup.RewardAmount};
}

void GiftBoxPrize::Reveal(GameContext& game, engine::Vec2 iconPosition) const {
    switch (Type) {
    case GiftBoxRewardType::Coin:
        Payouts::Pay<Coins>(game, Amount, ReceiptOfThisLevel(), iconPosition);
        break;
    case GiftBoxRewardType::Puzzle: {
        const GiftBoxSetupComponent& setup = game.giftBoxSetup();
        GiftRewards::OfferPiece(game, setup.PuzzleIndexData, setup.PuzzlePiece, Trigger);
        break;
    }
    case GiftBoxRewardType::Skin:
        GiftRewards::GiveSkin(game, GiftRewards::RequireSkin(Id));
        break;
    case GiftBoxRewardType::Hammer:
        // Told at the reveal as rolled; a bonus video multiplies only what the close pays.
        Payouts::Report<Hammers>(game, Amount, ReceiptOfThisLevel());
        break;
    default:
        throw engine::Error("A gift cannot pay a reward of type {}", static_cast<int>(Type));
    }
    // Settled after the reward is given, in the same call.
    if (IsSettledAtReveal()) {
        Settle(game);
    }
}

void GiftBoxPrize::Close(GameContext& game, engine::Vec2 iconPosition) const {
    if (Type == GiftBoxRewardType::Hammer) {
        GameContextHammerExtensions::CollectHammerAt(game, iconPosition, Amount);
    }
    if (!IsSettledAtReveal()) {
        Settle(game);
    }
}

// Passing up empties the bar but leaves the index, so the next full bar stands at the same gift
// number.
void GiftBoxPrize::Settle(GameContext& game) const {
    if (IsTaken()) {
        game.ReplaceGiftIndex(engine::SaturatingAdd(game.hasGiftIndex() ? game.giftIndex().Value : 0, 1));
    }
    game.ReplaceGiftProgress(0);
    if (Type == GiftBoxRewardType::Puzzle) {
        // Spent, but placed only by the puzzle popup that follows: until then the piece is owed.
        const GiftBoxSetupComponent& setup = game.giftBoxSetup();
        // Piece 7 of puzzle 4 in pack 1 is stored as "1_4_7 gift_box rewarded".
        game.ReplaceGiftPiece(
            GiftPieces::Text(setup.PuzzleIndexData, setup.PuzzlePiece, Trigger, "rewarded"));
    }
}

} // namespace Tolvane
