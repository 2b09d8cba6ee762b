// How much the attribution service logs.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace platform {

ENGINE_ENUM(AdjustLogLevel, Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress);

} // namespace platform
