/*
 * Converts the designer's nested quest records into the shared quest types and finds the mapping
 * of a quest type. The collections are converted once and kept, while the mappings are built anew
 * at each call.
 */
#include "quests/QuestConfig.h"

#include <algorithm>

namespace Tolvane {
namespace Brevanor {

QuestCollectionList CustomQuestCollectionList::GetQuests() const {
    QuestCollectionList list;
    for (const CustomQuestCollection& custom : Collections) {
        QuestCollection& collection = list.Collections.emplace_back();
        collection.CollectionQuestTimer = custom.CollectionQuestTimer;
        std::ranges::transform(custom.Quests, std::back_inserter(collection.Quests),
                               &CustomQuestData::GetData);
    }
    return list;
}

std::vector<QuestMapping> CustomQuestMaps::GetMaps() const {
    std::vector<QuestMapping> maps;
    std::ranges::transform(Quests, std::back_inserter(maps), &CustomQuestMapping::GetMap);
    return maps;
}

} // namespace Brevanor

QuestCollectionList& ScriptableBrevanorQuestConfig::QuestData() {
    // Converting again would throw away changes that callers made through the returned reference.
    if (!_questData) {
        _questData = _quests.GetQuests();
    }
    return *_questData;
}

const QuestMapping* FindQuestMapping(const std::vector<QuestMapping>& mappings, const QuestType& type) {
    // The result points into the caller's vector, so that vector must outlive it unchanged.
    const auto found = std::ranges::find(mappings, type, &QuestMapping::Type);
    return found == mappings.end() ? nullptr : &*found;
}

} // namespace Tolvane
