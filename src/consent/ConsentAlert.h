// Asking the operating system for leave to track, after the app's own explanation.
#pragma once

#include "engine/core/Task.h"
#include "model/Systems.h"

namespace Tolvane {

/// Shows the alert to whoever sets the App context's ShowConsentAlert. The game itself never does.
class ConsentAlertFeature : public Feature {
public:
    explicit ConsentAlertFeature(Contexts& contexts);
};

struct ShowConsentAlertOnAppStartLoader {
    /// This platform has nothing to ask at the start, whatever the setting.
    static engine::Task<bool> Start(Contexts& contexts, bool consentAlertShowOnAppStart);
};

} // namespace Tolvane
