// The stored keys of the collection quests.
#pragma once

#include "app/storage/UserData.h"

#include <fmt/format.h>

namespace Tolvane::QuestKeys {

/// The goal index of the collection's current quest.
inline StorageKey QuestForCollection(int collection) {
    return fmt::format("Quillmere.QuestForCollection{}", collection);
}

/// Every caller passes 0 as the data source.
inline StorageKey CurrentAmount(int dataSource, int category, int index) {
    return fmt::format("Quests.Info.{}.{}.{}.CurrentAmount", dataSource, category, index);
}

inline StorageKey Completed(int category, int index) {
    return fmt::format("Quests.Info.{}.{}.Completed", category, index);
}

inline StorageKey SequenceCompleted(int dataSource, int category) {
    return fmt::format("Quests.Info.{}.{}.SequenceCompleted", dataSource, category);
}

/// A UTC moment as text in UnlockTimePattern.
inline StorageKey UnlockTime(int category) {
    return fmt::format("Quests.Info.{}.UnlockTime", category);
}
inline constexpr char UnlockTimePattern[] = "yyyy-MM-dd HH:mm:ss";

/// The sum of the goal indices when quests first started on this install.
inline StorageKey TotalQuestCompleted() {
    return GameKey(".Quests.TotalQuestCompleted");
}

} // namespace Tolvane::QuestKeys
