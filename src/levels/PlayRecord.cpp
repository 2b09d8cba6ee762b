// The play record as JSON.
#include "levels/PlayRecord.h"

#include "app/storage/Json.h"
#include "model/Contexts.h"

#include <fmt/format.h>

namespace Tolvane {

namespace {

// It adds no data to LevelMetaData, only the list of fields that go into the JSON, so Restore can
// pass it on wherever a LevelMetaData is expected.
struct StoredPlay : LevelMetaData {
    ENGINE_FIELDS(Fails, Duration, Retries, Skipped, Hint)
};

struct StoredRecord {
    int Level = 0;
    std::string Type;
    StoredPlay Data;

    ENGINE_FIELDS(Level, Type, Data)
};

std::optional<StoredRecord> Parse(const std::string& json) {
    try {
        // An empty text gives no record without being parsed, and a damaged one ends in the catch
        // below, so callers see the same empty result for both.
        return json.empty() ? std::nullopt : std::optional(Json::Read<StoredRecord>(json));
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

} // namespace

bool IsLevelType(const GameContext& game, const char* type) {
    return game.hasLevelType() && game.levelType().Value == type;
}

bool IsNormalLevel(const GameContext& game) {
    return !game.hasLevelType() || game.levelType().Value == LevelTypes::Normal;
}

bool IsRewardedNormalLevel(const GameContext& game) {
    return game.isLevelComplete() && game.hasLevelEndCurrency() && IsNormalLevel(game);
}

void PlayRecord::Edit(GameContext& game, const std::function<void(LevelMetaData&)>& change) {
    // The change is made on the live component itself; the replacement below then passes the same
    // values in again to announce it.
    CurrentLevelMetaDataComponent& record = game.currentLevelMetaData();
    change(record.Data);
    game.ReplaceCurrentLevelMetaData(record.Level, record.Type, record.Data);
}

StorageKey PlayRecord::OwnKey(const char* type, int level) {
    // Type "Challenge" and level 3 give ".Level.Challenge.3.MetaData", which GameKey turns into
    // the key.
    return GameKey(fmt::format(".Level.{}.{}.MetaData", type, level));
}

void PlayRecord::Save(const GameContext& game, const StorageKey& key) {
    const CurrentLevelMetaDataComponent& record = game.currentLevelMetaData();
    UserData::Write(key, Json::Write(StoredRecord{record.Level, record.Type, {record.Data}}));
}

void PlayRecord::Restore(GameContext& game, const std::string& json, const std::string& type) {
    if (const std::optional<StoredRecord> record = Parse(json)) {
        // The level comes from the stored text but the type from the caller; the Type in the text
        // is ignored. LevelService compares the level afterwards and starts a fresh record if it
        // differs.
        game.ReplaceCurrentLevelMetaData(record->Level, type, record->Data);
    }
}

} // namespace Tolvane
