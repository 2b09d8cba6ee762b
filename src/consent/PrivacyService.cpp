// The operating system's side of tracking, and the request for a predicted lifetime value.
#include "consent/PrivacyService.h"

#include "analytics/LtvUserDataSystem.h"
#include "app/storage/Json.h"
#include "app/web/WebRequestHelper.h"
#include "consent/LtvPredictionRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Routines.h"
#include "model/config/AppConfig.h"

namespace Tolvane {
namespace {

constexpr float TimeoutSeconds = 5;
constexpr int FirstRetrySeconds = 3;
/// The wait doubles after each failure, and the attempts end when it has grown to this.
constexpr int RetrySecondsLimit = 13;

} // namespace

TrackingAuthorizationStatus PrivacyService::GetTrackingAuthorizationStatus() const {
    return TrackingAuthorizationStatus::Authorized;
}

// The callback runs before this returns, so the caller must be ready for the answer when it asks.
void PrivacyService::RequestTrackingAuthorization(
    const engine::Callback<TrackingAuthorizationStatus>& onStatus) const {
    engine::EngineLog.Info("RequestTrackingAuthorization");
    onStatus(GetTrackingAuthorizationStatus());
}

void PrivacyService::UpdateConversionValue(int conversionValue) const {
    engine::EngineLog.Info("UpdateConversionValue {}", conversionValue);
}

// The player is described once, before the first attempt, so every retry sends the same body.
void PrivacyService::SendLtvPredictionRequest(OnResponse onComplete) {
    Send(Json::Write(LtvPredictionRequest::Gather(_contexts)), std::move(onComplete));
}

// The parameters are taken by value because the coroutine outlives the call and still needs them
// after each wait.
engine::Task<> PrivacyService::Send(std::string json, OnResponse onComplete) {
    const WebRequestHelper::BuildRequest build = [json](platform::HttpRequest& request) {
        request.Headers["Content-Type"] = "application/json";
        // Copied and not moved, since the same builder serves the next attempt.
        request.Body = json;
        request.TimeoutSeconds = TimeoutSeconds;
        // UpdateConversionValueSystem::OnPrediction parses the body.
        request.KeepResponseBody = true;
    };
    // Declared outside the loop so that the last answer, good or bad, is still there for
    // onComplete.
    WebResponse response;
    // The delays are 3, 6 and 12 seconds, and 24 ends the loop. The third failure is followed by
    // its wait too, so a complete failure is reported after at least 21 seconds.
    for (int retryDelay = FirstRetrySeconds; retryDelay < RetrySecondsLimit; retryDelay *= 2) {
        const engine::Task<WebResponse> attempt = WebRequestHelper::WebRequestRoutine(
            LtvPredictionAppConfigExtension::BuildLtvPredictionUrl(_contexts.config.app()), "POST", build);
        response = co_await attempt;
        if (response.Success) {
            break;
        }
        co_await engine::WaitUnscaledSeconds(retryDelay);
    }
    onComplete(response);
}

// The version fills each placeholder: "/${api_version}/ltv" with "v2" becomes "/v2/ltv". A pattern
// without one comes back unchanged.
std::string LtvPredictionAppConfigExtension::BuildLtvPredictionUrl(const IAppConfig& config) {
    return engine::ReplaceAll(config.LtvPredictionUrlPattern(), "${api_version}",
                              config.LtvPredictionApiVersion());
}

// Must run before any system that calls PrivacyService::Instance() in its own Initialize, as
// UpdateConversionValueSystem does in the first session.
void PrivacyServiceSystem::Initialize() {
    PrivacyService::SetInstance(std::make_unique<PrivacyService>(_contexts));
}

PrivacyFeature::PrivacyFeature(Contexts& contexts) {
    Add<LtvUserDataSystem>(contexts);
    Add<PrivacyServiceSystem>(contexts);
}

} // namespace Tolvane
