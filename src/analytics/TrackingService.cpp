// The tracking service's consent gate, its queues and the attributed click.
#include "analytics/TrackingService.h"

#include "app/Version.h"
#include "app/web/WebRequestHelper.h"
#include "model/Contexts.h"
#include "model/config/ServiceConfig.h"
#include "model/values/XpromoEntry.h"
#include "platform/Platform.h"
#include "platform/sdk/FirebaseAnalytics.h"

#include <utility>

namespace Tolvane {

using platform::Platform;

namespace {

/// The store page opens only after the click, so the player must not be kept waiting long.
constexpr float ClickTimeoutSeconds = 5;

// Both parameters are taken by value because the coroutine is suspended during the request, when
// references to the caller's strings might no longer be valid.
engine::Task<> SilentTrackAndRun(std::string url, engine::Callback<> onComplete) {
    const engine::Task<WebResponse> click = WebRequestHelper::WebRequestRoutine(
        url, "GET", [](platform::HttpRequest& request) { request.TimeoutSeconds = ClickTimeoutSeconds; });
    const WebResponse response = co_await click;
    // A click that fails, for instance by running into the time limit, is logged and nothing more;
    // the callback below still opens the way for the player.
    if (!response.Success) {
        engine::EngineLog.Warn("Track and Run failed: {}", url);
    }
    onComplete();
}

// Works on bytes, not characters: a space becomes %20, and an é in UTF-8 becomes %C3%A9.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (Unreserved.find(byte) != Unreserved.npos) {
            encoded += byte;
        } else {
            // A plain char may be signed, and a byte above 127 would then be formatted as a
            // negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

// Starts with an ampersand because it is appended to a query that already has parameters. The
// device type and system are sent just when there is no advertising id.
std::string DeviceQuery() {
    const platform::Device& device = Platform::ThisDevice();
    if (!device.AdvertisingId.empty()) {
        return "&gps_adid=" + PercentEncoded(device.AdvertisingId);
    }
    return fmt::format("&device_type={}&os_name={}", PercentEncoded(device.Type),
                       PercentEncoded(device.OperatingSystem));
}

} // namespace

TrackingService::TrackingService(Contexts& contexts, std::vector<std::unique_ptr<ITracker>> trackers)
    : _contexts(contexts), _trackers(std::move(trackers)) {}

void TrackingService::SetGdprConsent(bool consent) {
    // Decided first, so that what the trackers report during the release joins no queue.
    _consentIsSet = true;
    _consent = consent;
    // Properties go first, so that they are already set when the held events reach the trackers.
    ApplyQueuedFirebaseUserProperties();
    ApplyQueuedTrackActions();
}

void TrackingService::SetFirebaseUserProperty(const std::string& name, const OptionalText& property) {
    if (_consentIsSet) {
        Platform::Sdk<platform::IFirebaseAnalytics>().SetUserProperty(name, property);
        return;
    }
    // A name is held once. Setting a to 1, b to 2 and then a to 3 leaves a = 3 followed by b = 2.
    const auto held =
        std::ranges::find(_firebaseUserProperty, name, &std::pair<std::string, OptionalText>::first);
    if (held != _firebaseUserProperty.end()) {
        held->second = property;
    } else {
        _firebaseUserProperty.emplace_back(name, property);
    }
}

void TrackingService::TrackAndRun(const std::string& url, engine::Callback<> onComplete) {
    // `_consent` is false until the decision, so an undecided player is treated like one who
    // refused: nothing is fetched or queued, and the callback runs immediately.
    if (_consent) {
        SilentTrackAndRun(url, std::move(onComplete));
    } else {
        onComplete();
    }
}

void TrackingService::Track(TrackAction action) {
    if (_consentIsSet) {
        RunTrackAction(action);
    } else {
        _trackActions.push_back(std::move(action));
    }
}

void TrackingService::RunTrackAction(const TrackAction& action) {
    // Refused events end here, both those released from the queue and those that come later.
    if (!_consent) {
        return;
    }
    for (const std::unique_ptr<ITracker>& tracker : _trackers) {
        // Caught for each tracker separately, so that one that throws does not keep the event from
        // those after it.
        try {
            action(*tracker);
        } catch (const std::exception& failure) {
            _logger.Warn("{}", failure.what());
        }
    }
}

void TrackingService::ApplyQueuedFirebaseUserProperties() {
    // The exchange empties the member before the loop begins. This relies on `_consentIsSet` being
    // true already; otherwise each property would go straight back into the queue.
    for (const auto& [name, property] : std::exchange(_firebaseUserProperty, {})) {
        SetFirebaseUserProperty(name, property);
    }
}

void TrackingService::ApplyQueuedTrackActions() {
    // The loop runs over a list of its own, so nothing done by a tracker can change it midway.
    // Events are released in the order in which they happened.
    for (const TrackAction& action : std::exchange(_trackActions, {})) {
        RunTrackAction(action);
    }
}

std::string TrackingService::XpromoClickUrl(const XpromoEntry& entry) const {
    const std::string& base = _contexts.config.service().XpromoClickUrl();
    // Without a base, the rest must not be mistaken for a host's name.
    if (base.empty()) {
        return {};
    }
    // Text values are encoded so that an ampersand or a slash in them cannot split the address.
    // After 12 completed levels the query contains creative=12, followed directly by what
    // DeviceQuery returns.
    return fmt::format("{}{}?campaign=xpromo&adgroup={}_{}&creative={}{}", base,
                       PercentEncoded(XpromoEntryExtension::Tracker(entry)),
                       PercentEncoded(PackageIdentifier), PercentEncoded(BuildVersion()),
                       _contexts.game.completedLevels().Value, DeviceQuery());
}

} // namespace Tolvane
