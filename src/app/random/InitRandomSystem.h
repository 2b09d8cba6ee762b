// Seeds the random sources afresh for each run.
#pragma once

#include "app/random/RandomService.h"
#include "model/Systems.h"

namespace Tolvane {

/// Leaves out `RandomService::Game()`, which a game seeds each time it is activated.
class InitRandomSystem : public System {
public:
    using System::System;

    void Initialize() override {
        engine::Random seeds(engine::Random::FreshSeed());
        engine::Random::Shared() = engine::Random(seeds.NextBits());
        RandomService::App() = RandomService(static_cast<int>(seeds.NextBits()));
        RandomService::View() = RandomService(static_cast<int>(seeds.NextBits()));
    }
};

} // namespace Tolvane
