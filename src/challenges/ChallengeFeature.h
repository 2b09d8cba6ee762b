// The systems of challenges, which also carry the camera of long levels.
#pragma once

#include "game/world/LongLevelFeature.h"

namespace Tolvane {

class ChallengeFeature : public Feature {
public:
    explicit ChallengeFeature(Contexts& contexts) {
        Add<Brevanor::InitializeLongLevelsFeatureSystem>(contexts);
        Add<LongLevelFeature>(contexts);
    }
};

namespace Brevanor {

class ChallengeFeature : public Feature {
public:
    explicit ChallengeFeature(Contexts& contexts) { Add<Tolvane::ChallengeFeature>(contexts); }
};

} // namespace Brevanor
} // namespace Tolvane
