// Marks a floor.
#pragma once

#include "engine/scene/Component.h"

namespace Tolvane {

/// On the trigger of a floor. A bomb that reaches the basket's floor goes off; any other floor defuses it.
class FloorView : public engine::Component {
public:
    bool IsBasketFloor = false;

    ENGINE_FIELDS_AFTER(Component, IsBasketFloor)
};

} // namespace Tolvane
