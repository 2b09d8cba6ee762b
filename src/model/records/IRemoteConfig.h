// A configuration record that takes remote values.
#pragma once

namespace Tolvane {

/// Implemented by every record that has a `remote` field.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Reads the remote fields again from the Config context's RemoteConfig.
    virtual void Update() = 0;
};

} // namespace Tolvane
