/*
 * Moves collection quests along: it adds progress to quests of a type, picks a collection's next
 * quest, writes that quest into its entity and marks quests as completed. Picking follows the
 * collection's order until its end, then turns to random draws, and avoids types held by other
 * unfinished quests where it can. The chosen index is saved at once and returned with its record,
 * in the form that ReplaceQuest takes.
 */
#include "quests/QuestService.h"

#include "app/random/RandomService.h"
#include "app/time/TimeService.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "quests/QuestConfig.h"
#include "quests/QuestKeys.h"
#include "quests/QuestUserDataSystem.h"

#include <algorithm>

namespace Tolvane {
namespace {

/// Enough that a free type is all but always found when there is one; the scan after them makes sure.
constexpr int MostRandomDraws = 16;

// Null entities and completed quests hold no type. The exception lets a quest that is about to be
// replaced not block its own type.
bool IsTaken(const std::vector<GameEntity>& entities, const QuestType& type, GameEntity except = {}) {
    return std::ranges::any_of(entities, [&](GameEntity other) {
        return other && other != except && other.hasQuestData() && !other.isQuestCompleted() &&
               other.questData().Type == type;
    });
}

} // namespace

void QuestService::UpdateQuestProgression(Contexts& contexts, const std::string& type, int adjustData) {
    // Progress starts one completed level below the unlock level: with an unlock level of 5, it
    // counts from 4 completed levels on.
    if (!contexts.config.brevanor().QuestsEnabled() ||
        LevelService::CompletedLevels() <
            engine::SaturatingAdd(contexts.config.brevanor().QuestUnlockLevel(), -1)) {
        return;
    }
    for (const GameEntity quest : contexts.game.GetGroup(GameMatcher::QuestData()).GetEntities()) {
        QuestDataComponent data = quest.questData();
        if (data.Type.Value == type) {
            // Both amounts move by the same step, and neither is capped at the goal here.
            data.EarnedAmount += adjustData;
            data.CurrentAmount += adjustData;
            quest.Replace(data);
        }
    }
}

int QuestService::GetRandomIndex(const QuestCollection& questConfig,
                                 const std::vector<GameEntity>& otherEntities) {
    const int count = static_cast<int>(questConfig.Quests.size());
    const auto isFree = [&](int index) { return !IsTaken(otherEntities, questConfig.Quests[index].Type); };
    // The collection must have at least one quest, since the drawn index is used to read it
    // straight away.
    int index = RandomService::Game().Int(count);
    for (int draw = 1; draw < MostRandomDraws && !isFree(index); ++draw) {
        index = RandomService::Game().Int(count);
    }
    if (isFree(index)) {
        return index;
    }
    // When every type of the collection is held by an unfinished quest, the last draw stands.
    for (int offset = 1; offset < count; ++offset) {
        // The scan wraps round from the last draw: with 5 quests and a draw of 3, it tries 4, 0, 1
        // and 2.
        if (isFree((index + offset) % count)) {
            return (index + offset) % count;
        }
    }
    return index;
}

std::pair<QuestData, int> QuestService::GetNextQuest(Contexts& contexts, GameEntity questEntity,
                                                     int categoryIndex, int questIndex,
                                                     const std::vector<GameEntity>& otherEntities) {
    // A category outside the list throws here, unlike the unchecked quest index below.
    const QuestCollection& collection = contexts.config.quest().QuestData().Collections.at(categoryIndex);
    int index = questIndex + 1;
    // Once the sequence is completed, the given index no longer matters. Before that, in a
    // collection of 4, index 3 leads to 4, which is past the end, so the flag is set and a draw
    // made.
    if (questEntity.isQuestSequenceCompleted()) {
        index = GetRandomIndex(collection, otherEntities);
    } else if (index >= static_cast<int>(collection.Quests.size())) {
        questEntity.isQuestSequenceCompleted(true);
        index = GetRandomIndex(collection, otherEntities);
    }
    // A quest next in order can clash with another collection's type; the redrawn index then
    // becomes the one saved and returned.
    if (IsTaken(otherEntities, collection.Quests[index].Type, questEntity)) {
        index = GetRandomIndex(collection, otherEntities);
    }
    QuestData record = collection.Quests[index];
    // The record is a copy, so the shared collection keeps its own starting amount.
    record.Amount = 0;
    QuestSaveService::SetQuestIndexForCollection(categoryIndex, index);
    return {record, index};
}

void QuestService::ReplaceQuest(Contexts& contexts, GameEntity quest, const QuestData& record,
                                int goalIndex) {
    // Kept in a local because the mapping found next points into it.
    const std::vector<QuestMapping> mappings = contexts.config.quest().QuestMappings();
    const QuestMapping* mapping = FindQuestMapping(mappings, record.Type);
    const int category = quest.questData().CategoryIndex;
    // A type without a mapping still gives a working quest, with an empty description and no icon.
    quest.ReplaceQuestData(category, goalIndex, mapping ? mapping->Description : std::string(), record.Type,
                           mapping ? mapping->Icon : nullptr, 0, record.Amount, record.Goal, record.Reward);
    // A goal index can come round again; without this its old flag would return, unpaid, after a restart.
    UserData::Write(QuestKeys::Completed(category, goalIndex), quest.isQuestCompleted());
}

void QuestService::CompleteQuest(Contexts& /*contexts*/, GameEntity quest, double seconds) {
    // The unlock time is set before the flag, so whatever sees the quest completed finds its time
    // already there.
    quest.ReplaceQuestUnlockTime(TimeService::Instance().Now().AddSeconds(seconds));
    quest.isQuestCompleted(true);
}

} // namespace Tolvane
