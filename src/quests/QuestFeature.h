// The systems of collection quests, in their order.
#pragma once

#include "quests/QuestSystems.h"
#include "quests/QuestUserDataSystem.h"

namespace Tolvane {

/// The quest entities are made first; each later step finds them. Unlock times are stored before the
/// notification looks for the soonest cooldown.
class QuestFeature : public Feature {
public:
    explicit QuestFeature(Contexts& contexts) {
        Add<QuestUserDataSystem>(contexts);
        Add<QuestSequenceCompletedUserDataSystem>(contexts);
        Add<TotalCompletedQuestsUserDataSystem>(contexts);
        Add<QuestUnlockTimeUserDataSystem>(contexts);
        Add<QuestUnlockNotificationSystem>(contexts);
        Add<QuestCooldownSystem>(contexts);
        Add<QuestEarnedAmountResetSystem>(contexts);
        Add<QuestSkipSystem>(contexts);
        Add<QuestUpdateSystem>(contexts);
        Add<QuestCompletedUserDataSystem>(contexts);
        Add<QuestUpdateOnCompleteSystem>(contexts);
        Add<UpdateTotalQuestsCompletedSystem>(contexts);
    }
};

} // namespace Tolvane
