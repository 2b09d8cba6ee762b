// Which cell of the skin screen shows which kind of skin.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "model/values/SkinUnlockType.h"

namespace engine {
class Template;
} // namespace engine

namespace Tolvane {

/// The cell for the skins that are obtained in one way.
struct SkinScreenViewConfig {
    SkinUnlockType Type = SkinUnlockType::Money;
    engine::Asset<engine::Template> Template;

    ENGINE_FIELDS(Type, Template)
};

} // namespace Tolvane
