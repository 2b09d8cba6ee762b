/*
 * Builds the current quest of each collection from configuration and stored progress, and writes
 * the progress back. Initialize first lets remote collections replace the configured ones, then
 * creates a quest entity at the stored goal index of each collection that has quests. Execute
 * later stores the current amount of quests whose data was set. The configuration has to be in
 * place before Initialize reads it, which InitializeQuestFeatureSystem sees to.
 */
#include "quests/QuestUserDataSystem.h"

#include "app/ZembrikSecurity.h"
#include "app/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "model/config/BrevanorConfig.h"
#include "quests/QuestKeys.h"
#include "quests/RemoteQuestData.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Quests");

} // namespace

int QuestSaveService::GetQuestIndexForCollection(int collectionId) {
    return UserData::Read(QuestKeys::QuestForCollection(collectionId), 0);
}

void QuestSaveService::SetQuestIndexForCollection(int collectionId, int goalIndex) {
    UserData::Write(QuestKeys::QuestForCollection(collectionId), goalIndex);
}

GameEntity ContextsExtensions::GetEntityWithQuestData(GameContext& game, int categoryIndex) {
    return game.GetEntityWithQuestData(categoryIndex);
}

QuestUserDataSystem::QuestUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::QuestData().Added()) {}

StorageKey QuestUserDataSystem::CurrentAmountKey(int dataSource, int category, int index) {
    return QuestKeys::CurrentAmount(dataSource, category, index);
}

// An empty text counts as success and leaves the configured collections in use. On an error the
// assignment is not reached, so the configuration stays unchanged, yet the false result stops
// Initialize from making any quest.
bool QuestUserDataSystem::ReadRemoteCollections(IQuestConfig& config) const {
    const std::string& cipherText = _contexts.config.brevanor().QuestDataJSON();
    if (cipherText.empty()) {
        return true;
    }
    try {
        config.QuestData().Collections = DecryptQuestCollections(cipherText, ZembrikSecurity::BuildKey());
        return true;
    } catch (const std::exception& error) {
        Log.Error("RemoteSettings parse error : {}", error.what());
        return false;
    }
}

void QuestUserDataSystem::Initialize() {
    IQuestConfig& config = _contexts.config.quest();
    if (!ReadRemoteCollections(config)) {
        return;
    }
    const std::vector<QuestMapping> mappings = config.QuestMappings();
    const std::vector<QuestCollection>& collections = config.QuestData().Collections;
    for (int category = 0; category < static_cast<int>(collections.size()); ++category) {
        const std::vector<QuestData>& quests = collections[category].Quests;
        // The collection keeps its number but gets no entity here, so the categories after it do
        // not shift.
        if (quests.empty()) {
            Log.Warn("The quest collection {} has no quests", category);
            continue;
        }
        int index = QuestSaveService::GetQuestIndexForCollection(category);
        // With 5 quests the valid indexes are 0 to 4; a stored 7 becomes 0, and the amount below
        // is then read under index 0 as well.
        if (index < 0 || index >= static_cast<int>(quests.size())) {
            // The remote collections may have grown shorter since the index was stored.
            Log.Warn("The stored quest {} of collection {} is past its {} quests; it starts again", index,
                     category, quests.size());
            index = 0;
        }
        const QuestData& record = quests[index];
        const QuestMapping* mapping = FindQuestMapping(mappings, record.Type);
        // A missing mapping costs the quest its description and icon; type, goal and reward come
        // from the record.
        if (!mapping) {
            Log.Warn("No quest mapping describes the type \"{}\"", record.Type.Value);
        }
        _contexts.game.CreateEntity().AddQuestData(
            category, index, mapping ? mapping->Description : std::string(), record.Type,
            mapping ? mapping->Icon : nullptr, 0, UserData::Read(CurrentAmountKey(0, category, index), 0),
            record.Goal, record.Reward);
    }
}

void QuestUserDataSystem::Execute(const Entities& quests) {
    for (const GameEntity quest : quests) {
        const QuestDataComponent& data = quest.questData();
        // The key holds the goal index, so each quest of a collection has its own stored amount.
        UserData::Write(CurrentAmountKey(0, data.CategoryIndex, data.GoalIndex), data.CurrentAmount);
    }
}

namespace Brevanor {

void InitializeQuestFeatureSystem::Initialize() {
    _contexts.config.ReplaceQuestConfig(
        Assets::Require<ScriptableBrevanorQuestConfig>(true, "Brevanor QuestConfig"));
}

} // namespace Brevanor
} // namespace Tolvane
