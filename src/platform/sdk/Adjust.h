// The calls that the game makes on the Adjust attribution SDK.
#pragma once

#include "platform/sdk/AdjustLogLevel.h"
#include "platform/sdk/EventParameters.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace platform {

ENGINE_ENUM(AdjustEnvironment, Sandbox, Production);

struct AdjustConfig {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    /// How long the first packages are held back at most.
    double DelayStartSeconds = 0;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    std::function<void(std::string_view)> LogDelegate;
    /// The secret's id, then its four parts.
    std::array<std::int64_t, 5> AppSecret{};
};

/// The values of the parameters are texts.
struct AdjustEvent {
    std::string Token;
    EventParameters CallbackParameters;
    EventParameters PartnerParameters;
};

/// What brought the player to the game.
struct AdjustAttribution {
    std::optional<std::string> Network;
    std::optional<std::string> Adgroup;
    std::optional<std::string> Campaign;
};

class IAdjust {
public:
    virtual ~IAdjust() = default;

    virtual void SetEnabled(bool enabled) = 0;
    virtual void DisableThirdPartySharing() = 0;
    virtual void Start(const AdjustConfig& config) = 0;
    /// Ends the delayed start early.
    virtual void SendFirstPackages() = 0;

    /// A parameter that every later event carries.
    virtual void AddSessionCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void RemoveSessionCallbackParameter(const std::string& name) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;

    /// The service's id of this device; empty until it is known.
    virtual std::string GetAdid() const = 0;
    virtual std::optional<AdjustAttribution> GetAttribution() const = 0;
};

} // namespace platform
