// The conversion value, and the facts about tracking that go with it.
#include "consent/PrivacySystems.h"

#include "analytics/LtvPredictionResponse.h"
#include "analytics/TrackingService.h"
#include "app/storage/Json.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "app/web/WebRequestHelper.h"
#include "consent/LocaleService.h"
#include "consent/PrivacyService.h"
#include "engine/core/Numbers.h"
#include "model/config/AppConfig.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("UpdateConversionValueSystem");
constexpr const char* PreAttUserKey = "Tolvane.IsPreAttUser";
/// The first conversion value tells the day of the install within a cycle of this many.
constexpr int InstallDayCycle = 4;

} // namespace

UpdateConversionValueSystem::UpdateConversionValueSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::Interstitial().Added()) {}

void UpdateConversionValueSystem::Initialize() {
    if (_contexts.app.isFirstSession()) {
        // An install 19723 days after the epoch gives 19723 % 4 = 3. An earlier date is raised to
        // 0 first, because a negative day would leave a negative remainder.
        const int day = (_contexts.app.appInstall().Value - engine::DateTime::UnixEpoch()).Days();
        UpdateConversionValue({.conversionValue = std::max(day, 0) % InstallDayCycle});
    }
}

// Odd totals ask for a prediction, so the 1st, 3rd and 5th interstitials do and the 2nd and 4th do
// not. The answer comes later, through OnPrediction.
void UpdateConversionValueSystem::Execute(const Entities&) {
    if (_contexts.app.totalInterstitials().Value % 2 == 1) {
        PrivacyService::Instance().SendLtvPredictionRequest(
            {this, &UpdateConversionValueSystem::OnPrediction});
    }
}

// A failed request or an unreadable answer reports nothing, so the value reported before it
// stands.
void UpdateConversionValueSystem::OnPrediction(const WebResponse& response) {
    if (!response.Success) {
        return;
    }
    LtvPredictionResponse prediction;
    try {
        // A missing body is parsed as empty text, and an engine::Error from the parser ends in the
        // warning below.
        prediction = Json::Read<LtvPredictionResponse>(response.Response.value_or(""), "The LTV prediction");
    } catch (const engine::Error& error) {
        Log.Warn("{}", error.what());
        return;
    }
    UpdateConversionValue(prediction);
}

// Both the install-day value and the predictions pass through here, so the time window applies to
// each.
void UpdateConversionValueSystem::UpdateConversionValue(const LtvPredictionResponse& prediction) {
    const IAppConfig& config = _contexts.config.app();
    const engine::TimeSpan age = TimeService::Instance().UtcNow() - _contexts.app.appInstall().Value;
    // The limit itself is outside: with a window of 24, an age of 23.5 hours counts and exactly 24
    // does not.
    const bool isInWindow = age.TotalHours() < config.ConversionValueTimeWindow();
    if (isInWindow) {
        PrivacyService::Instance().UpdateConversionValue(prediction.conversionValue);
    }
    // Tracked outside the window too, with the flag telling whether the value was also passed to
    // PrivacyService.
    TrackingService::Instance().TrackConversionValue(
        prediction, isInWindow, engine::SaturateToInt(age.TotalSeconds()), LocaleService::Instance().Region(),
        config.LtvPredictionApiVersion());
}

void PreAttUserDataSystem::Initialize() {
    // Only the first run without a stored answer decides. A new player gets false then, and the
    // check keeps the second session from turning it into true. A player whose first run of this
    // comes in a later session gets true.
    if (!UserData::Has(PreAttUserKey)) {
        UserData::Write(PreAttUserKey, !_contexts.app.isFirstSession());
    }
    _contexts.app.ReplacePreAttUser(UserData::Read(PreAttUserKey, false));
}

// Needs the PrivacyService to have been made already.
void TrackingAuthorizationStatusSystem::Initialize() {
    _contexts.app.ReplaceTrackingAuthorizationStatus(
        PrivacyService::Instance().GetTrackingAuthorizationStatus());
}

TrackTrackingAuthorizationStatusSystem::TrackTrackingAuthorizationStatusSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added(),
                     AppMatcher::TrackingAuthorizationStatus().Added()) {}

// Either event can come first, so both facts are checked, and the report waits for the later one.
bool TrackTrackingAuthorizationStatusSystem::Filter(AppEntity) const {
    return _contexts.app.areAllServicesInitialized() && _contexts.app.hasTrackingAuthorizationStatus();
}

// Reads the status from the context and ignores the entities, so one pass makes one report even if
// both triggers fired.
void TrackTrackingAuthorizationStatusSystem::Execute(const Entities&) {
    TrackingService::Instance().TrackTrackingAuthorizationStatus(
        _contexts.app.trackingAuthorizationStatus().Value);
}

} // namespace Tolvane
