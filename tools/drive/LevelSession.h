// The real game, booted straight into one chosen level.
#pragma once

#include "drive/Driver.h"
#include "game/level/LevelData.h"

namespace Tolvane::Drive {

/// A temporary folder that lasts as long as the object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};

/// The name that a challenge's long twin has beside it. The game plays the twin in the challenge's place
/// while long levels are on.
inline constexpr std::string_view LongTwinSuffix = "_Long";

/// How a session plays its level.
enum class Playing {
    Normal,
    /// As a challenge, under the limit that the file gives.
    Challenge,
    /// As a challenge whose limit never runs out, to see what the level itself allows.
    ChallengeWithoutLimit,
};

/// A game in memory whose player is past the tutorial, has left the menu, and faces the named level file.
/// A challenge is played as the game plays it: a long twin as its challenge with long levels on, which reads
/// the twin at the twin's own physics step; any other file with long levels off, so that no twin replaces it.
class LevelSession {
public:
    LevelSession(const DriverOptions& options, const std::string& levelName,
                 Playing playing = Playing::Normal);

    Driver& Player() { return _player; }
    const LevelDataContainer& Level() const { return *_level; }

private:
    ScratchFolder _index;
    Driver _player;
    std::shared_ptr<const LevelDataContainer> _level;
};

/// Runs a game that has just been booted until its main menu can be used.
void AwaitMenu(Driver& player);
/// The same, and then leaves the menu for the level behind it.
void LeaveMenu(Driver& player);

} // namespace Tolvane::Drive
