/*
 * Decrypts the remote text, reads the collections from its JSON and checks their numbers before
 * anything is returned, so a caller gets either the whole set or an exception.
 */
#include "quests/RemoteQuestData.h"

#include "app/ZembrikSecurity.h"
#include "app/storage/Json.h"
#include "engine/core/Error.h"

namespace Tolvane {
namespace {

constexpr std::string_view Source = "The remote quest data";

// A goal of 0 in quest 2 of collection 1 ends in "quest 2 of collection 1 has the goal 0, where at
// least 1 is needed"; both positions count from 0.
void RequireAtLeast(int value, int least, std::string_view what, std::size_t collection, std::size_t quest) {
    if (value < least) {
        throw engine::Error("{}: quest {} of collection {} has {} {}, where at least {} is needed", Source,
                            quest, collection, what, value, least);
    }
}

} // namespace

std::vector<QuestCollection> DecryptQuestCollections(std::string_view cipherText, std::string_view key) {
    std::string plainText;
    try {
        plainText = ZembrikSecurity::DecryptStringAES(cipherText, key);
    } catch (const engine::Error& error) {
        // Wrapped so that a decryption error names its source too, as the checks below do.
        throw engine::Error("{}: {}", Source, error.what());
    }
    std::vector<QuestCollection> collections =
        JsonHelper::FromJson<QuestCollection>(plainText, std::string(Source));
    for (std::size_t collection = 0; collection < collections.size(); ++collection) {
        const std::vector<QuestData>& quests = collections[collection].Quests;
        if (collections[collection].CollectionQuestTimer < 0) {
            throw engine::Error("{}: collection {} rests {} seconds after a quest, which is below 0", Source,
                                collection, collections[collection].CollectionQuestTimer);
        }
        for (std::size_t quest = 0; quest < quests.size(); ++quest) {
            // The least goal is 1, since a goal of 0 would be met without any progress.
            RequireAtLeast(quests[quest].Goal, 1, "the goal", collection, quest);
            RequireAtLeast(quests[quest].Reward, 0, "the reward", collection, quest);
            RequireAtLeast(quests[quest].Amount, 0, "the start", collection, quest);
        }
    }
    return collections;
}

} // namespace Tolvane
