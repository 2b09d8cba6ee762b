// The quest collections that the remote configuration may send in place of the designer's.
#pragma once

#include "quests/QuestRecords.h"

#include <string_view>
#include <vector>

namespace Tolvane {

/// The collections of {"items": [...]} in Base64 AES text. Text that does not decrypt or read, and a quest
/// whose goal is not above 0 or whose reward, start or rest is below 0, throw an engine::Error that begins
/// with "The remote quest data".
std::vector<QuestCollection> DecryptQuestCollections(std::string_view cipherText, std::string_view key);

} // namespace Tolvane
