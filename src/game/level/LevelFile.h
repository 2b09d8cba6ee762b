// Reading the files in "BrevanorLevels/". Whatever is wrong throws an error that names the file and the
// field.
#pragma once

#include "game/level/LevelData.h"

#include <memory>
#include <optional>

namespace Tolvane {

/// A level's text, with the path to blame if it is damaged.
struct LevelFile {
    std::string Path;
    std::string Json;

    static std::optional<LevelFile> Find(const std::string& name);
    static LevelFile Read(const std::string& name);

    std::shared_ptr<const LevelDataContainer> Parse() const;
    /// Reads only the limit of the level as a challenge, which is far quicker than the whole level.
    Tolvane::ChallengeOption ParseChallengeOption() const;
};

/// Reads "_names", which must list a normal level.
LevelInfo ReadLevelIndex();

} // namespace Tolvane
