// The rewards of the event levels' ranks.
#pragma once

#include "app/extensions/StringExtensions.h"
#include "engine/assets/DesignerFields.h"
#include "model/records/Searchable.h"
#include "ui/looks/LookData.h"

#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

/// One rank's reward: a skin of one type, or coins once none of that type is left to give.
struct EventLevelsRewardConfig {
    virtual ~EventLevelsRewardConfig() = default;

    virtual std::string SkinType() const = 0;
};

/// A reward over the skin types of one game, a string enumeration.
template <class T>
struct TypedEventLevelsRewardConfig : EventLevelsRewardConfig {
    T Type;

    std::string SkinType() const override { return Type.Value; }

    ENGINE_FIELDS(Type)
};

/// The rewards by rank: 0 gold, 1 silver, 2 bronze.
class IEventLevelsRewardConfig {
public:
    virtual ~IEventLevelsRewardConfig() = default;

    virtual std::vector<std::shared_ptr<const EventLevelsRewardConfig>> GetRewards() const = 0;
};

namespace Brevanor {

struct EventLevelsRewardConfig : TypedEventLevelsRewardConfig<SkinType> {};

} // namespace Brevanor

class IBrevanorEventLevelsRewardConfig : public IEventLevelsRewardConfig {
public:
    virtual const std::vector<Brevanor::EventLevelsRewardConfig>& Rewards() const = 0;
};

/// "Brevanor EventLevelsRewardConfig".
class ScriptableBrevanorEventLevelsRewardConfig final : public SearchableScriptableObject,
                                                        public IBrevanorEventLevelsRewardConfig {
public:
    const std::vector<Brevanor::EventLevelsRewardConfig>& Rewards() const override { return _rewards; }

    /// Copies of the records, so that a reward entity outlives a reload of the list.
    std::vector<std::shared_ptr<const EventLevelsRewardConfig>> GetRewards() const override;

    ENGINE_FIELDS(_rewards)

private:
    std::vector<Brevanor::EventLevelsRewardConfig> _rewards;
};

} // namespace Tolvane
