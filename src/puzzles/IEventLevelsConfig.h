// The settings of the dated time trial.
#pragma once

#include "model/records/IRemoteConfig.h"
#include "skins/SkinUnlockType.h"

#include <string>
#include <vector>

namespace Tolvane {

/// Each rank has a time to beat, coins for when no skin is left to give, and coins for winning it again.
class IEventLevelsConfig : public IRemoteConfig {
public:
    virtual int MinLevelForEventLevels() const = 0;

    virtual int GoldRequiredTimesInSeconds() const = 0;
    virtual int GoldFallbackCurrency() const = 0;
    virtual int GoldRepeatCurrency() const = 0;
    virtual int SilverRequiredTimesInSeconds() const = 0;
    virtual int SilverFallbackCurrency() const = 0;
    virtual int SilverRepeatCurrency() const = 0;
    virtual int BronzeRequiredTimesInSeconds() const = 0;
    virtual int BronzeFallBackCurrency() const = 0;
    virtual int BronzeRepeatCurrency() const = 0;

    /// Local times, written "yyyy-MM-dd,HH:mm".
    virtual const std::string& EventStartTime() const = 0;
    virtual const std::string& EventEndTime() const = 0;

    virtual bool ShowInterstitial() const = 0;
    virtual const std::vector<SkinUnlockType>& ForbiddenSkinUnlockTypesForRewards() const = 0;
};

} // namespace Tolvane
