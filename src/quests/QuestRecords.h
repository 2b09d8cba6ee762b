// What collection quests are made of, as the designer's records and the remote data give them.
#pragma once

#include "engine/assets/Asset.h"
#include "model/values/QuestTypes.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace Tolvane {

/// One quest of a collection.
struct QuestData {
    QuestType Type;
    int Goal = 0;
    /// The coins paid on completion.
    int Reward = 0;
    /// Where the quest starts; set to 0 whenever it is chosen as a collection's next quest.
    int Amount = 0;

    ENGINE_FIELDS(Type, Goal, Reward, Amount)
};

/// A sequence of quests, worked on one at a time.
struct QuestCollection {
    /// Seconds of rest after each completed quest.
    int CollectionQuestTimer = 0;
    /// In order: the index is the quest's goal index.
    std::vector<QuestData> Quests;

    ENGINE_FIELDS(CollectionQuestTimer, Quests)
};

/// Every collection: the index is the collection's category index.
struct QuestCollectionList {
    std::vector<QuestCollection> Collections;

    ENGINE_FIELDS(Collections)
};

/// How quests of one type look.
struct QuestMapping {
    QuestType Type;
    engine::Asset<engine::Sprite> Icon;
    std::string Description;

    ENGINE_FIELDS(Type, Icon, Description)
};

} // namespace Tolvane
