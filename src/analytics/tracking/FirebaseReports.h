// The Firebase events' parameters that are read from the game's state. Levels are counted from 1.
#pragma once

#include "analytics/tracking/EventRecords.h"
#include "model/values/ChallengeTypes.h"

namespace Tolvane {

// Declares the builders that turn game state into Firebase parameter lists. They return the lists
// and log nothing, so the tracker adds the event name and version.
class Contexts;

// The levelType given is sent as the progression, but the type in the state decides whether
// challenge parameters are added.
platform::EventParameters LevelStartReport(Contexts& contexts, int level, int shownLevel, bool reused,
                                           const std::string& levelType, const std::string& unlockType);
platform::EventParameters LevelEndReport(Contexts& contexts, int level, int shownLevel, bool reused,
                                         const LevelMetaData& metaData, const std::string& result);
platform::EventParameters ChallengeUnlockReport(Contexts& contexts, int level,
                                                ChallengeDifficulty difficulty);
// The kind selects which of the game's lookups finds the structure.
platform::EventParameters IdleUpgradeReport(Contexts& contexts, int island, int area, StructureKind kind,
                                            int index, const std::string& currencyType);
// Needs no state, unlike the unlock report, which extends it.
platform::EventParameters SkinReport(const std::string& skinType, const std::string& skinId);
platform::EventParameters SkinUnlockReport(Contexts& contexts, const std::string& skinType,
                                           const std::string& skinId);
platform::EventParameters DailyTaskStartReport(Contexts& contexts, bool previousWasComplete);
// The difficulty must be 0, 1 or 2, or the call throws.
platform::EventParameters DailyTaskCompleteReport(Contexts& contexts, int difficulty, const std::string& name,
                                                  int amount);

} // namespace Tolvane
