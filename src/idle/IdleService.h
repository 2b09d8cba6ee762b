// The rules of the idle world that its systems and views share.
#pragma once

#include <string>

namespace Tolvane {

/// Reads the idle configuration of the shared contexts.
class IdleService {
public:
    /// The experience that takes the player past an idle level.
    static int GetRequiredExperienceForLevel(int level);
    /// The stars that open chest number `chestIndex`, counted from 0: always a multiple of 10.
    static int GetRequiredStarForChest(int chestIndex);
    /// How long an area takes to earn again, in whole seconds; `buildingLevel` is that of its building 0.
    static int GetCollectCooldownSeconds(int islandIndex, int areaIndex, int buildingLevel);
    static int GetNotificationId(int area);
    static std::string GetAreaName(int area);
};

} // namespace Tolvane
