// The designer's records of puzzles and their packs.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace Tolvane::Brevanor {

/// One picture, collected piece by piece.
struct PuzzleData {
    /// Also its key in the unlock sequence.
    std::string Name;
    /// The finished picture.
    engine::Asset<engine::Sprite> Icon;
    /// The outline on which the pieces are laid, and which layout it has.
    engine::Asset<engine::Sprite> Pattern;
    int PatternId = 0;
    std::vector<engine::Asset<engine::Sprite>> Pieces;

    ENGINE_FIELDS(Name, Icon, Pattern, PatternId, Pieces)
};

/// Puzzles that together earn a skin.
struct PuzzlePack {
    std::string Name;
    std::string RewardSkinName;
    engine::Asset<engine::Sprite> Icon;
    std::vector<PuzzleData> Puzzles;

    ENGINE_FIELDS(Name, RewardSkinName, Icon, Puzzles)
};

} // namespace Tolvane::Brevanor
