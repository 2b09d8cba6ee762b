// One full-screen ad format of the mediation SDK: its load, its show, its events, its failures and its
// reloads.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "platform/sdk/AdNetwork.h"

#include <string>
#include <string_view>

namespace Tolvane {

class MaxAdProvider;

/// An ad as the log lines write it.
std::string Describe(const platform::AdInfo& ad);

/// Keeps one ad of its format in flight and holds the pending show until its outcome. What the format
/// reports, and what its end means, the provider adds through the operations of its `AdFormat`.
class AdSlot final : public engine::Tracked {
public:
    using AdError = platform::AdError;
    using AdInfo = platform::AdInfo;
    using Network = platform::IAdNetwork;

    /// The length of a funnel id, in letters and digits.
    static constexpr int FunnelLength = 16;

    /// The names of the format's seven events in the log.
    struct EventNames {
        std::string_view Loaded;
        std::string_view Displayed;
        std::string_view Clicked;
        std::string_view Hidden;
        std::string_view LoadFailed;
        std::string_view DisplayFailed;
        std::string_view RevenuePaid;
    };

    /// What tells one format from the other.
    struct AdFormat {
        /// As a warning names it.
        std::string_view Kind;
        /// The log's names for subscribing the events, for a load and for a show.
        std::string_view InitializeName;
        std::string_view LoadName;
        std::string_view ShowName;
        EventNames Events;
        /// The log line of a load writes a dash between the event and the ad, except the interstitial's.
        bool isLoadedLineDashed = true;

        platform::FullScreenAdEvents Network::*Signals;
        void (Network::*Load)(const std::string& adUnitId);
        bool (Network::*IsReady)(const std::string& adUnitId) const;
        void (Network::*Show)(const std::string& adUnitId);

        /// Before the network is asked for an ad, and when it has one.
        void (MaxAdProvider::*OnLoading)() = nullptr;
        void (MaxAdProvider::*OnLoaded)();
        void (MaxAdProvider::*OnDisplayed)(const AdInfo& ad);
        void (MaxAdProvider::*OnClicked)(const AdInfo& ad);
        /// Reports the end of a shown ad, and gives what the show's callback is told.
        bool (MaxAdProvider::*OnHidden)(const AdInfo& ad);
        void (MaxAdProvider::*OnFailed)(const AdError& error);
        void (MaxAdProvider::*OnRevenuePaid)(const AdInfo& ad);
        /// The seconds until the next load after a failure, which count the failures in a row.
        int (MaxAdProvider::*RetryInterval)();
    };

    AdSlot(MaxAdProvider& provider, Network& sdk, const engine::Logger& logger, const AdFormat& format,
           std::string adUnitId);

    /// Subscribes the format's events, once the network is up.
    void Initialize();
    void Load();
    bool IsReady() const { return (_sdk.*_format.IsReady)(_adUnitId); }
    /// Shows the loaded ad, and tells whether it asked the network to. `onEnd` is told at the ad's end, and
    /// `onFailed` is called if it cannot show: at once when no ad is loaded or one is still showing.
    bool Show(engine::Callback<bool> onEnd, engine::Callback<> onFailed);
    /// The funnel id of the current load, which ties together the events of one loaded ad.
    const std::string& Funnel() const { return _lastFunnel; }

private:
    void OnLoadedEvent(const AdInfo& ad);
    void OnDisplayedEvent(const AdInfo& ad);
    void OnClickedEvent(const AdInfo& ad);
    void OnHiddenEvent(const AdInfo& ad);
    void OnLoadFailedEvent(const AdError& error);
    void OnFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
    void OnRevenuePaidEvent(const AdInfo& ad);
    void Fail(const AdError& error);
    /// Fails the pending show if the network has not answered within the seconds: of any time until the ad
    /// is on the screen, and then of the game's scaled time, which the ad holds still.
    void Watch(float seconds, bool isAdOnScreen);
    void LogEvent(std::string_view name, const AdInfo& ad) const;
    bool IsShowPending() const { return _onEnd || _onFailed; }

    MaxAdProvider& _provider;
    Network& _sdk;
    const engine::Logger& _logger;
    const AdFormat& _format;
    std::string _adUnitId;
    std::string _lastFunnel;
    engine::Callback<bool> _onEnd;
    engine::Callback<> _onFailed;
    engine::Tween _watch;
};

} // namespace Tolvane
