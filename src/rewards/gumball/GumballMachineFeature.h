// The gumball machine of the skin screen: the stored spin count, the spin's price and the prize it drops.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"
#include "model/values/RewardTypes.h"

#include <string>

namespace Tolvane {

class GumballMachineFeature : public Feature {
public:
    explicit GumballMachineFeature(Contexts& contexts);
};

/// Keeps the count of paid and free spins, whenever it changes.
class GumballMachineUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GumballMachineUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::SpinIndex().AddedOrRemoved()) {}

    void Initialize() override;

private:
    void Execute(const Entities&) override;
};

/// Keeps the spin whose prize is owed, from the spin's start to its reveal.
class PendingSpinUserDataSystem : public StoredValueSystem<PendingSpinComponent> {
public:
    explicit PendingSpinUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "GunballMachine.PendingSpin", "",
                            StoredTexts{"coins", "free", "rewarded"}) {}
};

/// What a spin drops, before it is paid.
struct GumballPrize {
    GiftBoxRewardType Type = GiftBoxRewardType::None;
    std::string Id;
    int Amount = 0;
};

namespace GumballSpins {

/// The spins counted so far, paid and free.
int SpinIndex(const GameContext& game);
/// How the spin whose prize is still owed was paid, or an empty text.
std::string PendingSpin(const GameContext& game);
/// The coins the next paid spin costs; the free first spin, when there is one, is not counted.
int SpinPrice(const Contexts& contexts);
/// A skin of the coin kind or a puzzle piece is still to be won.
bool HasPrizeLeft();
/// The next locked coin skin in unlock order, or an empty id.
std::string NextMoneySkin();
/// Draws the prize: hammers, a puzzle piece or a coin skin by weight, hammers when no piece is left, and
/// coins instead of hammers while hammers are off.
GumballPrize ChoosePrize(const Contexts& contexts);

} // namespace GumballSpins
} // namespace Tolvane
