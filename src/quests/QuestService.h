// Adds progress to collection quests and chooses the next quest of a collection.
#pragma once

#include "model/Systems.h"
#include "quests/QuestRecords.h"

#include <string>
#include <utility>
#include <vector>

namespace Tolvane {

class QuestService {
public:
    /// Every quest of that type gains the amount, also beyond its goal, once quests are on and unlocked.
    static void UpdateQuestProgression(Contexts& contexts, const std::string& type, int adjustData);

    /// The record chosen to follow the quest at `questIndex`, and its goal index, which is stored. After the
    /// last quest the collection's sequence is completed, and from then on the next quest is drawn.
    /// `otherEntities` are all quest entities, the quest's own among them.
    static std::pair<QuestData, int> GetNextQuest(Contexts& contexts, GameEntity questEntity,
                                                  int categoryIndex, int questIndex,
                                                  const std::vector<GameEntity>& otherEntities);

    /// A goal index whose type no unfinished quest holds, if a few draws find one.
    static int GetRandomIndex(const QuestCollection& questConfig,
                              const std::vector<GameEntity>& otherEntities);

    /// Puts the chosen record onto the quest entity, and stores the completed flag under its goal index.
    static void ReplaceQuest(Contexts& contexts, GameEntity quest, const QuestData& record, int goalIndex);

    /// Starts the collection's cooldown and flags its quest completed; `seconds` of 0 for a skip.
    static void CompleteQuest(Contexts& contexts, GameEntity quest, double seconds);
};

} // namespace Tolvane
