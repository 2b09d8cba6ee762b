// The edge of the screen that the banner takes.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace Tolvane {

ENGINE_ENUM(BannerPosition, Top, Bottom);

} // namespace Tolvane
