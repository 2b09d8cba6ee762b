// The catalogue of daily quests.
#pragma once

#include "model/values/QuestTypes.h"

#include <vector>

namespace Tolvane {

/// One quest that a day may roll.
struct Quest {
    /// Unique within its version; the player's tasks hold it.
    std::string Key;
    Brevanor::BrevanorQuestTypes Type;
    int Target = 0;

    ENGINE_FIELDS(Key, Type, Target)
};

/// One catalogue: its quests by difficulty.
struct QuestVersion {
    std::vector<Quest> EasyQuests;
    std::vector<Quest> NormalQuests;
    std::vector<Quest> HardQuests;

    ENGINE_FIELDS(EasyQuests, NormalQuests, HardQuests)
};

} // namespace Tolvane
