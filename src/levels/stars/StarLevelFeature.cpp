#include "levels/stars/StarLevelFeature.h"

#include "levels/stars/StarLevelNotificationSystems.h"
#include "levels/stars/StarLevelSystems.h"

namespace Tolvane {

StarLevelFeature::StarLevelFeature(Contexts& contexts) {
    // Activation is known before the stored values are read, and the stars are read after the gift's
    // status, which full stars override. At a win the star is counted before the cycle moves on, and both
    // are stored in the frame of the win, which stores the level as completed: a kill just after it loses
    // neither.
    Add<UpdateStarLevelActivateSystem>(contexts);
    Add<ReadyToCollectStarSystem>(contexts);
    Add<CollectStarSystem>(contexts);
    Add<UpdateTotalStarLevelsSystem>(contexts);
    Add<UpdateStarLevelIndexSystem>(contexts);
    Add<StarLevelIndexUserDataSystem>(contexts);
    Add<TotalStarLevelsUserDataSystem>(contexts);
    Add<StarLevelGiftStatusUserDataSystem>(contexts);
    Add<StarAmountUserDataSystem>(contexts);
    Add<GiftAvailableNotificationSystem>(contexts);
    Add<UnOpenedGiftNotificationSystem>(contexts);
}

} // namespace Tolvane
