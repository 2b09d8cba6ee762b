// The device's vibrator.
#pragma once

#include "platform/sdk/StandIn.h"

#include <cstdint>

namespace platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Init() = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

// Both calls only record an event under the service name haptics. Neither looks at the service's
// mode, so setting it to fail or be silent changes nothing here.
class HapticsStandIn final : public IHaptics, public StandIn {
public:
    HapticsStandIn() : StandIn("haptics") {}

    void Init() override { Record("init"); }
    void Vibrate(std::int64_t milliseconds) override { Record("vibrate", {{"milliseconds", milliseconds}}); }
};

} // namespace platform
