// The operating system's side of tracking, and the request for a predicted lifetime value.
#pragma once

#include "app/Service.h"
#include "engine/core/Task.h"
#include "model/Systems.h"
#include "model/values/ConsentTypes.h"

namespace Tolvane {

class IAppConfig;
struct WebResponse;

/// This platform has no dialog for tracking, so it always authorises, and only logs a conversion value.
class PrivacyService : public Service<PrivacyService>, public engine::Tracked {
public:
    using OnResponse = engine::Callback<const WebResponse&>;

    explicit PrivacyService(Contexts& contexts) : _contexts(contexts) {}

    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const;
    bool TrackingAuthorizationRequired() const { return false; }
    void RequestTrackingAuthorization(const engine::Callback<TrackingAuthorizationStatus>& onStatus) const;
    void UpdateConversionValue(int conversionValue) const;

    /// Tries up to three times, and calls back with the first success or the last failure.
    void SendLtvPredictionRequest(OnResponse onComplete);

private:
    engine::Task<> Send(std::string json, OnResponse onComplete);

    Contexts& _contexts;
};

namespace LtvPredictionAppConfigExtension {

std::string BuildLtvPredictionUrl(const IAppConfig& config);

} // namespace LtvPredictionAppConfigExtension

/// Makes the PrivacyService.
class PrivacyServiceSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// The stored lifetime ad revenue, and the PrivacyService.
class PrivacyFeature : public Feature {
public:
    explicit PrivacyFeature(Contexts& contexts);
};

} // namespace Tolvane
