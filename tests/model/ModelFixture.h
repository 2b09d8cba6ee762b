// Fresh contexts for a test of the entity model.
#pragma once

#include "model/Systems.h"
#include "support/EngineTest.h"

namespace Tolvane {

class ModelFixture : public testing::Test {
protected:
    Contexts contexts;
    GameContext& game = contexts.game;
};

} // namespace Tolvane
