// Loads the quest collections and keeps one entity for the current quest of each.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"
#include "quests/QuestConfig.h"

namespace Tolvane {

/// The current quest of each collection, by goal index.
class QuestSaveService {
public:
    /// 0 when nothing is stored.
    static int GetQuestIndexForCollection(int collectionId);
    static void SetQuestIndexForCollection(int collectionId, int goalIndex);
};

namespace ContextsExtensions {

/// Null when the collection has no quest entity.
GameEntity GetEntityWithQuestData(GameContext& game, int categoryIndex);

} // namespace ContextsExtensions

/// Reads the remote collections, if any, and makes the quest entities; stores each quest's progress as it
/// changes.
class QuestUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestUserDataSystem(Contexts& contexts);

    void Initialize() override;

    static StorageKey CurrentAmountKey(int dataSource, int category, int index);

private:
    bool Filter(GameEntity entity) const override { return entity.hasQuestData(); }
    void Execute(const Entities& quests) override;

    /// Replaces the designer's collections; false when the remote data could not be read.
    bool ReadRemoteCollections(IQuestConfig& config) const;
};

namespace Brevanor {

/// Loads "Brevanor QuestConfig". It runs before the quest feature.
class InitializeQuestFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Brevanor
} // namespace Tolvane
