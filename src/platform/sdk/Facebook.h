// The calls that the game makes on the Facebook SDK.
#pragma once

#include "engine/core/Callback.h"
#include "platform/sdk/EventParameters.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// Calls back once the SDK can be used, which may be never.
    virtual void Init(engine::Callback<> onInitComplete) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const EventParameters& parameters) = 0;
};

} // namespace platform
