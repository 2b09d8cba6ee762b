// The systems of challenges, which also carry the camera of long levels.
#pragma once

#include "challenges/AutoOpenChallengeScreenSystem.h"
#include "challenges/ChallengeAvailabilitySystems.h"
#include "challenges/ChallengeCatalogue.h"
#include "challenges/ChallengeEndSystems.h"
#include "challenges/ChallengeFreeRetryNotificationSystem.h"
#include "challenges/ChallengeLimitSystems.h"
#include "challenges/ChallengeUserDataSystems.h"
#include "challenges/LifeSystems.h"
#include "challenges/StartChallengeSystem.h"
#include "game/world/LongLevelFeature.h"

namespace Tolvane {

/// The catalogue is built before the stored state is put onto it, and the states are read before the
/// availability rules look at them.
class ChallengeFeature : public Feature {
public:
    explicit ChallengeFeature(Contexts& contexts) {
        Add<Brevanor::InitializeLongLevelsFeatureSystem>(contexts);
        Add<LifeFeature>(contexts);
        Add<InitializeChallengeSystem>(contexts);
        Add<CurrentChallengeLevelMetaDataUserDataSystem>(contexts);
        Add<ChallengeRewardClaimedUserDataSystem>(contexts);
        Add<ChallengeStateUserDataSystem>(contexts);
        Add<HardChallengeStateUserDataSystem>(contexts);
        Add<ChallengeScoreUserDataSystem>(contexts);
        Add<ChallengeAvailableSystem>(contexts);
        Add<ChallengeUnlockSystem>(contexts);
        Add<ChallengeAffordableSystem>(contexts);
        Add<StartChallengeSystem>(contexts);
        Add<ChallengeFailSystem>(contexts);
        Add<ChallengeCompleteSystem>(contexts);
        Add<LongLevelFeature>(contexts);
        Add<ChallengeTimeFeature>(contexts);
        Add<ChallengeMovesFeature>(contexts);
        Add<ChallengeMovesAndTimeFeature>(contexts);
        Add<GameUiChallengeBlockerSystem>(contexts);
    }
};

namespace Brevanor {

/// The stored actual unlock levels are read before the unlock levels are moved along the remote list. The
/// wait after a last move runs after the limits have spent it, and before the moving balls are looked at.
class ChallengeFeature : public Feature {
public:
    explicit ChallengeFeature(Contexts& contexts) {
        Add<InitializeChallengeFeatureSystem>(contexts);
        Add<Tolvane::ChallengeFeature>(contexts);
        Add<ChallengeLevelFailTimeUserDataSystem>(contexts);
        Add<UpdateChallengeEndTimerSystem>(contexts);
        Add<ChallengeEndTimerSystem>(contexts);
        Add<CleanUpChallengeEndTimerSystem>(contexts);
        Add<AutoOpenChallengeScreenSystem>(contexts);
        Add<ChallengeActualUnlockLevelUserDataSystem>(contexts);
        Add<UpdateChallengeUnlockLevelSystem>(contexts);
        Add<UpdateChallengeActualUnlockLevelSystem>(contexts);
        Add<ChallengeFreeRetryNotificationSystem>(contexts);
    }
};

} // namespace Brevanor
} // namespace Tolvane
