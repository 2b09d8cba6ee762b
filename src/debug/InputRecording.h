// What an input recorder keeps of the player's touches; the game itself records and replays nothing.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"

#include <vector>

namespace Tolvane {

ENGINE_ENUM(InputType, Move, Click, DragAndDrop = 2);

/// One gesture, and the time since the one before.
struct SingleInputData {
    Tolvane::InputType InputType = InputType::Move;
    float Interval = 0;
    std::vector<engine::Vec2> Positions;

    ENGINE_FIELDS(InputType, Interval, Positions)
};

struct InputDataContainer {
    std::vector<SingleInputData> InputData;

    ENGINE_FIELDS(InputData)
};

} // namespace Tolvane
