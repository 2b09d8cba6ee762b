/*
 * Counts the spins, derives the price of the next one from that count and draws the prize a spin
 * drops. The count is loaded into the game context at Initialize and written back to the stored
 * preferences when it changes, while the GumballSpins functions work from the context, the config
 * and the skin and puzzle services. ChoosePrize only decides; giving the prize is left to the
 * caller.
 */
#include "rewards/gumball/GumballMachineFeature.h"

#include "app/storage/UserData.h"
#include "economy/RewardDraws.h"
#include "engine/core/Numbers.h"
#include "model/config/BrevanorConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {

namespace {

// Spelled so in the stored preferences of every player.
constexpr char SpinIndexKey[] = "GunballMachine.SpinIndex";

// Numbered in the order of the weights passed to RewardDraws::Band, so both must change together.
enum Band { Hammers, Puzzle, Skin };

} // namespace

GumballMachineFeature::GumballMachineFeature(Contexts& contexts) {
    Add<GumballMachineUserDataSystem>(contexts);
    Add<PendingSpinUserDataSystem>(contexts);
}

void GumballMachineUserDataSystem::Initialize() {
    // Below zero, the price would fall under the first spin's.
    _contexts.game.ReplaceSpinIndex(UserData::ReadCount(SpinIndexKey, "spin count"));
}

void GumballMachineUserDataSystem::Execute(const Entities&) {
    UserData::Write(SpinIndexKey, GumballSpins::SpinIndex(_contexts.game));
}

int GumballSpins::SpinIndex(const GameContext& game) {
    return game.hasSpinIndex() ? game.spinIndex().Value : 0;
}

std::string GumballSpins::PendingSpin(const GameContext& game) {
    return game.hasPendingSpin() ? game.pendingSpin().Value : std::string();
}

int GumballSpins::SpinPrice(const Contexts& contexts) {
    const IBrevanorConfig& config = contexts.config.brevanor();
    // With cost 100, increase 50 and a free first spin, counts 0, 1 and 2 give 50, 100 and 150, so
    // the first paid spin, at count 1, costs exactly the base. Without a free spin, count 0
    // already gives 100.
    const long long counted = SpinIndex(contexts.game) - (config.IsFirstSpinFree() ? 1 : 0);
    // Before the free first spin the count is -1, which with a base cost of 0 would make a price that pays.
    return std::max(0, engine::SaturateToInt(static_cast<double>(config.GumballMachineCost()) +
                                             static_cast<double>(config.GumballMachineCostIncrease()) *
                                                 static_cast<double>(counted)));
}

bool GumballSpins::HasPrizeLeft() {
    return !SkinService::GetLockedSkins(SkinUnlockType::Money).empty() ||
           static_cast<bool>(PuzzleService::GetRandomReward());
}

std::string GumballSpins::NextMoneySkin() {
    SkinList<> skins = SkinService::GetLockedSkins(SkinUnlockType::Money,
                                                   [](GameEntity skin) { return !skin.isSkinUnlockable(); });
    // Stable, so that skins with equal UnlockOrder keep the service's order.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const auto& a, const auto& b) { return a->UnlockOrder < b->UnlockOrder; });
    return skins.empty() ? std::string() : skins.front()->Id;
}

GumballPrize GumballSpins::ChoosePrize(const Contexts& contexts) {
    const IBrevanorConfig& config = contexts.config.brevanor();
    // Hammers get a weight of 0 while they are switched off.
    const int hammers = config.EnableHammer() ? config.GumballMachineHammerPercentage() : 0;
    const int band =
        RewardDraws::Band(RandomService::Game(), {hammers, config.GumballMachinePuzzlePercentageInt(),
                                                  config.GumballMachineSkinPercentage()});
    GumballPrize prize;
    // Weights that make no range fall through to the skin, as a draw of 0 past empty bands would.
    if (band == Skin || band < 0) {
        prize.Id = NextMoneySkin();
        if (!prize.Id.empty()) {
            prize.Type = GiftBoxRewardType::Skin;
            prize.Amount = 1;
            return prize;
        }
    }
    // Reached by the puzzle band and by a skin draw that found no skin. With no piece to offer
    // either, the prize becomes hammers or coins.
    if (band != Hammers && PuzzleService::GetRandomReward()) {
        prize.Type = GiftBoxRewardType::Puzzle;
        prize.Amount = 1;
        return prize;
    }
    if (!config.EnableHammer()) {
        return {GiftBoxRewardType::Coin, "coin", config.GumballMachineFallbackCoins()};
    }
    return {GiftBoxRewardType::Hammer, "hammer",
            RewardDraws::Amount(RandomService::Game(), config.HammerAmountMin(), config.HammerAmountMax())};
}

} // namespace Tolvane
