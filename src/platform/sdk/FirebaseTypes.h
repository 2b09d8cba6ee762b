// The values that the remote-config and messaging services deliver.
#pragma once

#include <map>
#include <string>

namespace platform {

/// Where a remote-config value came from.
enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

/// One remote-config value. Numbers and booleans travel as text too.
struct ConfigValue {
    std::string StringValue;
    ValueSource Source = ValueSource::RemoteValue;
};

/// Remote-config values by key.
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// A received push message.
struct FirebaseMessage {
    std::map<std::string, std::string> Data;
};

} // namespace platform
