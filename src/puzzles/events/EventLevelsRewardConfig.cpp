/*
 * Hands the configured rewards out as shared, read-only copies behind their common base type, in
 * list order, so that a record's index remains its rank.
 */
#include "puzzles/events/EventLevelsRewardConfig.h"

namespace Tolvane {

std::vector<std::shared_ptr<const EventLevelsRewardConfig>>
ScriptableBrevanorEventLevelsRewardConfig::GetRewards() const {
    std::vector<std::shared_ptr<const EventLevelsRewardConfig>> rewards;
    rewards.reserve(_rewards.size());
    for (const Brevanor::EventLevelsRewardConfig& reward : _rewards) {
        rewards.push_back(std::make_shared<const Brevanor::EventLevelsRewardConfig>(reward));
    }
    return rewards;
}

} // namespace Tolvane
