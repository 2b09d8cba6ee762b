/*
 * Registers the trail component with the engine and adds no behaviour.
 */
#include "game/balls/TrailColorView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(TrailColorView);

} // namespace Tolvane
