// The systems that make the tracking service and open its gate.
#include "analytics/TrackingSetupSystems.h"

#include "analytics/TrackingService.h"
#include "analytics/tracking/AdjustTracker.h"
#include "analytics/tracking/DebugTracker.h"
#include "analytics/tracking/FacebookTracker.h"
#include "analytics/tracking/FirebaseTracker.h"
#include "analytics/tracking/TrackingEvents.h"
#include "analytics/tracking/UnityTracker.h"
#include "model/config/ServiceConfig.h"
#include "platform/Platform.h"

namespace Tolvane {

using platform::Platform;

// Builds the tracking service with its trackers, then feeds it the analytics consent and two
// Firebase user properties as the App context changes. The reactive systems reach the service
// through TrackingService::Instance(), so Initialize() has to run before the first of them
// executes. Consent and the ads flag wait for AllServicesInitialized, while the ad id is passed on
// once it is set.
void InitTrackingSystem::Initialize() {
    auto& adjust = Platform::Sdk<platform::IAdjust>();
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<DebugTracker>(_contexts));
    trackers.push_back(std::make_unique<FacebookTracker>(Platform::Sdk<platform::IFacebook>()));
    trackers.push_back(
        std::make_unique<FirebaseTracker>(_contexts, Platform::Sdk<platform::IFirebaseAnalytics>(), adjust));
    trackers.push_back(
        std::make_unique<AdjustTracker>(_contexts, adjust, _contexts.config.serviceConfig().value));
    trackers.push_back(std::make_unique<UnityTracker>(Platform::Sdk<platform::IEngineAnalytics>()));
    TrackingService::SetInstance(std::make_unique<TrackingService>(_contexts, std::move(trackers)));
}

TrackingConsentSystem::TrackingConsentSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

bool TrackingConsentSystem::Filter(AppEntity entity) const {
    return entity.areAllServicesInitialized();
}

// The value comes from the context and not from the collected entity, so gdprAnalytics has to be
// set before AllServicesInitialized is.
void TrackingConsentSystem::Execute(const Entities&) {
    TrackingService::Instance().SetGdprConsent(IsAllowed(_contexts.app.gdprAnalytics().Value));
}

SetFirebaseAdIdSystem::SetFirebaseAdIdSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AdId().Added()) {}

bool SetFirebaseAdIdSystem::Filter(AppEntity entity) const {
    return entity.hasAdId();
}

void SetFirebaseAdIdSystem::Execute(const Entities&) {
    TrackingService::Instance().SetFirebaseUserProperty(TrackingEvents::UserPropertyAdId,
                                                        _contexts.app.adId().Value);
}

// The first trigger reports the flag as it stands when start-up ends, the second each change after
// that.
SetFirebaseAdsDisabledSystem::SetFirebaseAdsDisabledSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added(),
                     AppMatcher::AdsDisabled().AddedOrRemoved()) {}

// Asks the context, because either trigger may have collected the entity and a removed AdsDisabled
// counts too. A change during start-up is dropped here and made good by the first trigger.
bool SetFirebaseAdsDisabledSystem::Filter(AppEntity) const {
    return _contexts.app.areAllServicesInitialized();
}

void SetFirebaseAdsDisabledSystem::Execute(const Entities&) {
    TrackingService::Instance().SetFirebaseUserProperty(TrackingEvents::UserPropertyNoads,
                                                        _contexts.app.areAdsDisabled() ? "true" : "false");
}

} // namespace Tolvane
