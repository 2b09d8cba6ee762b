// What the lifetime-value prediction service is told about the player.
#pragma once

#include "engine/assets/DesignerFields.h"

#include <string>

namespace Tolvane {

class Contexts;

/// The fields are named and ordered as the members of the JSON body.
struct LtvPredictionRequest {
    /// The player as of now. What a feature outside this build would count is 0.
    static LtvPredictionRequest Gather(Contexts& contexts);

    std::string gameBundleId;
    int sessions = 0;
    int idleCollects = 0;
    int idleUpgrades = 0;
    int inters = 0;
    int intersFirstSession = 0;
    int rewards = 0;
    int rewardsFirstSession = 0;
    int skinsUnlocked = 0;
    int retries = 0;
    float duration = 0;
    float durationFirstSession = 0;
    int levelStarts = 0;
    int levelStartsFirstSession = 0;
    int levelCompletes = 0;
    int levelCompletesFirstSession = 0;
    int maxLevel = 0;
    std::string platform;
    std::string country;
    bool notificationPermission = false;
    /// Despite its name, true when the player has not opted out.
    bool trackingLimited = false;
    int firstOpenTime = 0;
    int secondsSinceInstall = 0;
    double userLtv = 0;

    ENGINE_FIELDS(gameBundleId, sessions, idleCollects, idleUpgrades, inters, intersFirstSession, rewards,
                  rewardsFirstSession, skinsUnlocked, retries, duration, durationFirstSession, levelStarts,
                  levelStartsFirstSession, levelCompletes, levelCompletesFirstSession, maxLevel, platform,
                  country, notificationPermission, trackingLimited, firstOpenTime, secondsSinceInstall,
                  userLtv)
};

} // namespace Tolvane
