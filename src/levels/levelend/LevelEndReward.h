// What a completed level pays.
#pragma once

#include "model/Systems.h"

#include <optional>
#include <string>

namespace Tolvane {

/// Rolls LevelEndCurrency when a level is won.
class LevelCurrencyFeature : public Feature {
public:
    explicit LevelCurrencyFeature(Contexts& contexts);
};

/// One level's reward, which is paid at most once.
///
/// Quitting on a won normal level moves the player on. So until it is paid, the reward stands in the Game
/// context as a promised gain, which the balance takes at tear-down.
class LevelEndReward {
public:
    /// Nothing to pay.
    LevelEndReward() = default;

    /// The coins of the level just ended; none if it was lost.
    static LevelEndReward InCoins(Contexts& contexts);
    /// The same, but hammers on a hammer level, and on some levels with the offer of a multiplier.
    static LevelEndReward WithOffer(Contexts& contexts);

    int Amount() const { return _amount; }
    int MultipliedAmount() const;
    int Multiplier() const { return _multiplier; }
    bool IsHammers() const { return _isHammers; }
    bool HasOffer() const { return _hasOffer; }
    /// The level was lost.
    bool IsForfeit() const { return _isForfeit; }
    bool IsUnpaid() const { return _isUnpaid; }

    /// What analytics is told of the reward when a quit or a kill pays it, as the panel would tell it.
    void ReportAs(const std::string& details) const;
    /// `details` goes to analytics. With a `source`, in screen pixels, icons fly from there.
    void PayBase(const std::string& details, std::optional<engine::Vec2> source = {}) {
        Pay(_amount, details, source);
    }
    void PayMultiplied(const std::string& details, engine::Vec2 source) {
        Pay(MultipliedAmount(), details, source);
    }

private:
    void Pay(int amount, const std::string& details, std::optional<engine::Vec2> source);

    int _amount = 0;
    int _multiplier = 1;
    bool _isHammers = false;
    bool _hasOffer = false;
    bool _isForfeit = false;
    bool _isUnpaid = false;
};

} // namespace Tolvane
