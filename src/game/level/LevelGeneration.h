// From a level's record to its entities.
#pragma once

#include "game/level/LevelData.h"
#include "model/Contexts.h"

#include <memory>

namespace Tolvane {

/// Creates the level's entities, each ending with the level, whose views then build what is seen and what
/// collides.
void GenerateLevel(Contexts& contexts, const std::shared_ptr<const LevelDataContainer>& levelData);

} // namespace Tolvane
