// The failure of a level that cannot be built from its file.
#pragma once

#include "engine/core/Error.h"

#include <string>

namespace Tolvane {

/// A level file that is missing, damaged, or holds numbers that no level could use. The message names the
/// file and the field; the level flow tells the player and plays on.
class UnreadableLevelError : public engine::Error {
public:
    UnreadableLevelError(std::string file, const std::string& message)
        : engine::Error(message), _file(std::move(file)) {}

    /// As "BrevanorLevels/Level001.json".
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

} // namespace Tolvane
