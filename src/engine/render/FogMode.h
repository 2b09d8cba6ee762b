// How fog thickens with distance.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace engine {

ENGINE_ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

} // namespace engine
