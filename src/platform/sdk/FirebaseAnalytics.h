// The calls that the game makes on Firebase Analytics.
#pragma once

#include "platform/sdk/EventParameters.h"

#include <optional>
#include <string>

namespace platform {

// Puts the game's calls to analytics behind one abstract type, so that callers do not depend on
// what implements it. Each call returns void, so a caller gets no answer to wait for or check.
class IFirebaseAnalytics {
public:
    // The names that the service predefines.
    static constexpr const char* EventAddToWishlist = "add_to_wishlist";
    // Names travel as plain strings, so a misspelt literal would still compile and go out as
    // another event. Changing the text of a constant has the same effect: later events would no
    // longer be counted with earlier ones.
    static constexpr const char* EventLevelEnd = "level_end";
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* ParameterCampaign = "campaign";
    static constexpr const char* ParameterContentType = "content_type";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterMedium = "medium";
    static constexpr const char* ParameterScreenClass = "screen_class";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* ParameterSource = "source";
    static constexpr const char* ParameterValue = "value";

    virtual ~IFirebaseAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// An absent value clears the property.
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

} // namespace platform
