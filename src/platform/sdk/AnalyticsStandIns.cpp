// The stand-ins of the four analytics and attribution services.
#include "platform/sdk/AnalyticsStandIns.h"

#include "platform/sdk/Adjust.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseAnalytics.h"
#include "platform/sdk/StandIn.h"

#include <fmt/format.h>
#include <utility>

namespace platform {

namespace {

// Shared base of the four services below. They inherit it privately, so code that holds one of
// them by its interface sees nothing of the recording.
class AnalyticsStandIn : public StandIn {
protected:
    using StandIn::StandIn;

    void RecordSwitch(std::string name, bool isOn) const {
        RecordProperty(std::move(name), isOn ? "true" : "false");
    }

    void ThrowIfFailing() const {
        if (Fails()) {
            throw Failure();
        }
    }

    // Checks for failure before the switch, so a failing service throws even for an event that it
    // would have dropped. Without a failure, an event that comes while nothing is collected is
    // lost, not kept for later.
    void RecordIf(bool isCollecting, std::string event, EventParams params = {}) const {
        ThrowIfFailing();
        if (isCollecting) {
            Record(std::move(event), std::move(params));
        }
    }
};

class FirebaseAnalyticsStandIn : public IFirebaseAnalytics, AnalyticsStandIn {
public:
    FirebaseAnalyticsStandIn() : AnalyticsStandIn("firebase") {}

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        _isCollecting = enabled;
        RecordSwitch("collection_enabled", enabled);
    }

    void SetUserId(const std::string& id) override { RecordProperty("user_id", id); }

    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override {
        // An absent value clears the property, which is recorded differently from setting it to an
        // empty text.
        value ? RecordProperty(name, *value) : RecordClearedProperty(name);
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        RecordIf(_isCollecting, name, ByName(parameters));
    }

private:
    bool _isCollecting = true;
};

class FacebookStandIn : public IFacebook, AnalyticsStandIn {
public:
    FacebookStandIn() : AnalyticsStandIn("facebook") {}

    void Init(engine::Callback<> onInitComplete) override {
        ThrowIfFailing();
        Answer(engine::Callback<>(this, [this, onInitComplete] {
            // Set before the callback runs, so that events logged from within onInitComplete are
            // already recorded.
            _isInitialized = true;
            onInitComplete();
        }));
    }

    void SetAdvertiserIdCollectionEnabled(bool enabled) override {
        RecordSwitch("advertiser_id_collection", enabled);
    }
    void SetAutoLogAppEventsEnabled(bool enabled) override { RecordSwitch("auto_log_app_events", enabled); }
    void SetAdvertiserTrackingEnabled(bool enabled) override { RecordSwitch("advertiser_tracking", enabled); }

    void SetDataProcessingOptions(const std::vector<std::string>& options) override {
        // The list becomes one text: "A" and "B" are recorded as "A,B", and an empty list as an
        // empty text.
        RecordProperty("data_processing_options", fmt::to_string(fmt::join(options, ",")));
    }

    void SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options) override {
        RecordProperty("audience_network_data_processing_options", fmt::to_string(fmt::join(options, ",")));
    }

    void ActivateApp() override { RecordIf(_isInitialized, "activate_app"); }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        EventParams params = ByName(parameters);
        if (valueToSum) {
            // Written after the parameters, so the sum replaces a parameter that is also named
            // "value_to_sum".
            params["value_to_sum"] = *valueToSum;
        }
        RecordIf(_isInitialized, name, std::move(params));
    }

private:
    bool _isInitialized = false;
};

/// Records an event under its token. It has no timer: the delayed start lasts until SendFirstPackages.
class AdjustStandIn : public IAdjust, AnalyticsStandIn {
public:
    AdjustStandIn() : AnalyticsStandIn("adjust") {}

    void SetEnabled(bool enabled) override {
        _isEnabled = enabled;
        RecordSwitch("enabled", enabled);
    }

    void DisableThirdPartySharing() override { RecordSwitch("third_party_sharing", false); }

    void Start(const AdjustConfig& config) override {
        ThrowIfFailing();
        // Must come before SendFirstPackages below, which does nothing unless the service is
        // started and enabled.
        _isStarted = true;
        RecordProperty("environment", std::string(engine::EnumName(config.Environment)));
        // The levels rise from Verbose to Suppress, so the message gets through at Verbose, Debug
        // and Info but not from Warn upwards.
        if (config.LogDelegate && config.LogLevel <= AdjustLogLevel::Info) {
            config.LogDelegate("Started");
        }
        // Without a delay the first packages go out within Start. With one, say 2.5 seconds,
        // events collect in _held, whatever the length of the delay.
        if (config.DelayStartSeconds <= 0) {
            SendFirstPackages();
        }
    }

    void SendFirstPackages() override {
        if (!IsRunning()) {
            return;
        }
        _isHolding = false;
        // Takes the list out of the member and leaves it empty, so a second call sends no event
        // twice. The events go out in the order in which they were tracked.
        for (const AdjustEvent& event : std::exchange(_held, {})) {
            Send(event);
        }
        // The id and the attribution become available only with this answer, so code that asks
        // right after Start still gets an empty id and no attribution.
        Answer(engine::Callback<>(this, [this] { _isKnown = true; }));
    }

    void AddSessionCallbackParameter(const std::string& name, const std::string& value) override {
        // Send reads these parameters, not TrackEvent, so a held event carries those that are set
        // when it goes out.
        _session[name] = value;
    }
    void RemoveSessionCallbackParameter(const std::string& name) override { _session.erase(name); }

    void TrackEvent(const AdjustEvent& event) override {
        ThrowIfFailing();
        // Events tracked before Start or while disabled are dropped, even though _isHolding is
        // true from the beginning; only a running service holds them back.
        if (!IsRunning() || event.Token.empty()) {
            return;
        }
        _isHolding ? _held.push_back(event) : Send(event);
    }

    std::string GetAdid() const override {
        return _isKnown ? "adid-" + Platform::ThisDevice().UniqueIdentifier : "";
    }

    std::optional<AdjustAttribution> GetAttribution() const override {
        return _isKnown ? std::optional(AdjustAttribution{.Network = "Organic"}) : std::nullopt;
    }

private:
    bool IsRunning() const { return _isStarted && _isEnabled; }

    void Send(const AdjustEvent& event) const {
        EventParams params = ByName(event.CallbackParameters);
        // insert keeps the entries already there, so the event's own parameter wins over a session
        // parameter of the same name: with "level" as "3" in the event and "1" in the session, "3"
        // is recorded.
        params.insert(_session.begin(), _session.end());
        for (const auto& [name, value] : event.PartnerParameters) {
            // The prefix keeps the two kinds apart in one map: a partner parameter "level" becomes
            // "partner.level" and cannot overwrite the callback parameter "level".
            params["partner." + name] = value;
        }
        Record(event.Token, std::move(params));
    }

    bool _isEnabled = true;
    bool _isStarted = false;
    bool _isHolding = true;
    /// Whether the service has answered the first packages.
    bool _isKnown = false;
    EventParams _session;
    std::vector<AdjustEvent> _held;
};

// Records custom and level events only while both flags are set. Both start as true, so events
// count from the outset unless the game first calls SetInitializeOnStartup with false.
class EngineAnalyticsStandIn : public IEngineAnalytics, AnalyticsStandIn {
public:
    EngineAnalyticsStandIn() : AnalyticsStandIn("engine") {}

    void SetInitializeOnStartup(bool initialize) override { _isInitialized = initialize; }

    void ResumeInitialization() override {
        ThrowIfFailing();
        _isInitialized = true;
    }

    void SetEnabled(bool enabled) override {
        _isEnabled = enabled;
        RecordSwitch("enabled", enabled);
    }

    void SetDeviceStatsEnabled(bool enabled) override { RecordSwitch("device_stats", enabled); }
    void SetLimitUserTracking(bool limit) override { RecordSwitch("limit_user_tracking", limit); }
    void SetPerformanceReportingEnabled(bool enabled) override {
        RecordSwitch("performance_reporting", enabled);
    }

    void SetCrashReportMetadata(const std::string& key, const std::string& value) override {
        RecordProperty("crash_report." + key, value);
    }

    void CustomEvent(const std::string& name, const EventParameters& values) override {
        RecordIf(_isInitialized && _isEnabled, name, ByName(values));
    }

    void LevelEvent(StandardLevelEvent event, int level, const EventParameters& values) override {
        // In the order of StandardLevelEvent, whose value is the index: Fail is 3 and gives
        // "level_fail". A value outside the table makes at() throw.
        static constexpr std::array Names{"level_start", "level_complete", "level_quit", "level_fail",
                                          "level_skip"};
        EventParameters all = values;
        // Added last because ByName lets the later of two equal names count, so the level passed
        // here prevails over a "level_index" among the values.
        all.push_back({"level_index", level});
        CustomEvent(Names.at(static_cast<std::size_t>(event)), all);
    }

    void CommitAdsMetaData(const std::string& key, double value) override {
        // Passes true because this does not depend on the analytics flags: metadata is recorded
        // even while events are off, and a failing service still throws.
        RecordIf(true, "ads_metadata", {{key, value}});
    }

private:
    bool _isInitialized = true;
    bool _isEnabled = true;
};

} // namespace

void InstallAnalyticsStandIns(Platform& platform) {
    platform.Install<IFirebaseAnalytics, FirebaseAnalyticsStandIn>();
    platform.Install<IFacebook, FacebookStandIn>();
    platform.Install<IAdjust, AdjustStandIn>();
    platform.Install<IEngineAnalytics, EngineAnalyticsStandIn>();
}

} // namespace platform
