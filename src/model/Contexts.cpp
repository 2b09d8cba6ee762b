/*
 * Sets up the entity indices of all six contexts during construction, so whoever receives the
 * shared instance finds them ready. `Reset` goes through `allContexts()`, app first, and does not
 * run that setup again.
 */
#include "model/Contexts.h"

#include "engine/core/PerRun.h"

namespace Tolvane {

Contexts::Contexts() {
    InitializeEntityIndices();
}

Contexts& Contexts::sharedInstance() {
    static engine::PerRun<Contexts> shared;
    return *shared;
}

void Contexts::Reset() {
    for (ecs::Context* context : allContexts()) {
        context->Reset();
    }
}

void Contexts::InitializeEntityIndices() {
    app.InitializeEntityIndices();
    audio.InitializeEntityIndices();
    config.InitializeEntityIndices();
    game.InitializeEntityIndices();
    gameState.InitializeEntityIndices();
    input.InitializeEntityIndices();
}

} // namespace Tolvane
