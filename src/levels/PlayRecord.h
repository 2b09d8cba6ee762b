// The kinds of level, and changing and storing the current level's play record.
#pragma once

#include "app/storage/UserData.h"
#include "model/values/LevelMetaData.h"

#include <functional>
#include <string>

namespace Tolvane {

class GameContext;

/// The values of LevelType and of a play record's Type.
namespace LevelTypes {
inline constexpr const char* Normal = "Normal";
inline constexpr const char* Challenge = "Challenge";
inline constexpr const char* Event = "Event";
} // namespace LevelTypes

/// False before any level has started.
bool IsLevelType(const GameContext& game, const char* type);
/// Also true before any level has started.
bool IsNormalLevel(const GameContext& game);
/// A normal level is won and its reward rolled. From then on until the player goes on, its progress and its
/// reward are stored as if the player had gone on already: a phone kills an app in the background without
/// a tear-down, and the win must survive that with its reward paid exactly once.
bool IsRewardedNormalLevel(const GameContext& game);

namespace PlayRecord {

/// Changes the record and replaces its component, which is what gets it stored.
void Edit(GameContext& game, const std::function<void(LevelMetaData&)>& change);

/// Where a level that keeps a record of its own, unlike the normal levels' one record, stores it: each
/// challenge and each event level has one, under its type and its number.
StorageKey OwnKey(const char* type, int level);

void Save(const GameContext& game, const StorageKey& key);
/// Makes a stored text the current record, of the given type. An empty or unreadable text changes nothing.
void Restore(GameContext& game, const std::string& json, const std::string& type);

} // namespace PlayRecord

} // namespace Tolvane
