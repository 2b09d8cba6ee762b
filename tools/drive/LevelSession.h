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

/// A game in memory whose player is past the tutorial, has left the menu, and faces the named level file;
/// as a challenge, under the limit that the file gives.
class LevelSession {
public:
    LevelSession(const DriverOptions& options, const std::string& levelName, bool asChallenge = false);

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
