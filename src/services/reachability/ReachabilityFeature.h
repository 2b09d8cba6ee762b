// Watching the connection.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Starts the probing once start-up has finished, and keeps NetworkStatus in step with the device.
class ReachabilityFeature : public Feature {
public:
    explicit ReachabilityFeature(Contexts& contexts);
};

} // namespace Tolvane
