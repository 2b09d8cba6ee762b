/*
 * Registers the floor marker, which has no behaviour of its own.
 */
#include "game/world/FloorView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(FloorView);

} // namespace Tolvane
