// The daily quests' systems, in their order.
#pragma once

#include "quests/daily/DailyQuestSystems.h"

namespace Tolvane {

/// The roll's moment is judged before the tasks and the state are read, since a new day replaces both.
class DailyQuestFeature : public Feature {
public:
    explicit DailyQuestFeature(Contexts& contexts) {
        Add<InitializeDailyQuestConfigSystem>(contexts);
        Add<DailyQuestUserDataSystem>(contexts);
        Add<TodaysDailyQuestsUserDataSystem>(contexts);
        Add<DailyQuestStateUserDataSystem>(contexts);
        Add<DailyQuestsCollectIdleCoinsSystem>(contexts);
        Add<DailyQuestLootPopupSystem>(contexts);
        Add<DailyQuestFirstLootUserDataSystem>(contexts);
        Add<UpdateQuestsWhenDayEndsSystem>(contexts);
    }
};

} // namespace Tolvane
