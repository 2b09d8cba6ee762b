// The operating system's side of tracking consent.
#pragma once

#include "analytics/ConsentTypes.h"
#include "app/Service.h"
#include "model/Systems.h"

namespace Tolvane {

/// This platform has no dialog for tracking, so it always authorises.
class PrivacyService : public Service<PrivacyService> {
public:
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const;
};

/// Makes the PrivacyService.
class PrivacyServiceSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
