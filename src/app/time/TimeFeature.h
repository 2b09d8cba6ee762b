// Sets up the clock, before anything else reads it.
#pragma once

#include "app/time/TimeService.h"
#include "model/Systems.h"

namespace Tolvane {

class TimeSystem : public System {
public:
    using System::System;

    void Initialize() override {
        TimeService::SetInstance(std::make_unique<TimeService>(std::make_unique<UnityTimeProvider>()));
    }
};

class TimeFeature : public Feature {
public:
    explicit TimeFeature(Contexts& contexts) { Add<TimeSystem>(contexts); }
};

} // namespace Tolvane
