// The operating system's side of tracking consent.
#include "analytics/consent/PrivacyService.h"

namespace Tolvane {

TrackingAuthorizationStatus PrivacyService::GetTrackingAuthorizationStatus() const {
    return TrackingAuthorizationStatus::Authorized;
}

void PrivacyServiceSystem::Initialize() {
    PrivacyService::SetInstance(std::make_unique<PrivacyService>());
}

} // namespace Tolvane
