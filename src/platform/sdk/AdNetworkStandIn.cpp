/*
 * Plays the part of an ad SDK: calls change a little state, and the events that answer them are
 * raised from actions queued through Later. A full-screen ad passes through its slot: Load fills
 * it, Show empties it, and Display hands the display a callback that leads to Close. Banner calls
 * only set what is wanted; UpdateBanner then compares that with what is on screen. Loads and
 * banner creation are ignored until the action queued by InitializeSdk has run.
 */
#include "platform/sdk/AdNetworkStandIn.h"

#include <array>
#include <utility>

namespace platform {

namespace {

struct FormatFacts {
    const char* Name;
    double DollarsPerImpression;
};

// Indexes the table by the enum's value, so the rows must keep the order of AdFormat: Rewarded is
// 2 and gets the third row, 0.025 dollars.
const FormatFacts& FactsOf(AdFormat format) {
    static constexpr std::array<FormatFacts, 3> Facts{
        {{"banner", 0.0005}, {"interstitial", 0.0125}, {"rewarded", 0.025}}};
    return Facts[static_cast<std::size_t>(format)];
}

AdInfo MakeAd(AdFormat format, const std::string& adUnitId) {
    return {.AdUnitIdentifier = adUnitId,
            .NetworkName = "Placeholder",
            .Revenue = FactsOf(format).DollarsPerImpression};
}

} // namespace

void AdNetworkStandIn::InitializeSdk() {
    Record("initialize");
    Later([this] {
        _isInitialized = true;
        SdkInitialized();
    });
}

AdSdkConfiguration AdNetworkStandIn::GetSdkConfiguration() const {
    return {.CountryCode = Platform::ThisDevice().Country};
}

void AdNetworkStandIn::Load(Slot& slot, const std::string& adUnitId) {
    if (!_isInitialized) {
        return;
    }
    RecordAd("load", slot.Format, adUnitId);
    // The action keeps its own copy of the unit id but refers to the slot, which is a member. A
    // failed load leaves a unit loaded earlier in place; a successful one replaces it.
    Later([this, &slot, adUnitId] {
        if (Fails()) {
            slot.Events.LoadFailed({"NoFill"});
            return;
        }
        slot.LoadedUnit = adUnitId;
        slot.Events.Loaded(MakeAd(slot.Format, adUnitId));
    });
}

void AdNetworkStandIn::Show(Slot& slot, const std::string& adUnitId) {
    // Showing empties the slot even when the ids differ: with "a" loaded, a call for "b" ends in
    // DisplayFailed and "a" is no longer ready.
    const bool wasLoaded = std::exchange(slot.LoadedUnit, std::nullopt) == adUnitId;
    Later([this, &slot, wasLoaded, ad = MakeAd(slot.Format, adUnitId)] {
        if (wasLoaded && _display && !Fails()) {
            Display(slot, ad);
        } else {
            slot.Events.DisplayFailed({"AdDisplayFailed"}, ad);
        }
    });
}

void AdNetworkStandIn::Display(Slot& slot, const AdInfo& ad) {
    RecordAd("show", slot.Format, ad.AdUnitIdentifier);
    const auto close = [this, &slot, ad](bool wasWatched) { Close(slot, ad, wasWatched); };
    _display->ShowFullScreen(slot.Format,
                             {.Clicked = ClickOf(slot.Format, slot.Events, ad), .Closed = {this, close}});
    slot.Events.Displayed(ad);
    slot.Events.RevenuePaid(ad);
}

void AdNetworkStandIn::Close(Slot& slot, const AdInfo& ad, bool wasWatched) {
    if (wasWatched && slot.Format == AdFormat::Rewarded) {
        RecordAd("reward", slot.Format, ad.AdUnitIdentifier);
        // Handed to Later before Hidden is, to keep the order that listeners of rewarded ads rely
        // on.
        Later([&slot, ad] { slot.Events.ReceivedReward({.Label = "reward", .Amount = 1}, ad); });
    }
    RecordAd("close", slot.Format, ad.AdUnitIdentifier);
    Later([&slot, ad] { slot.Events.Hidden(ad); });
}

void AdNetworkStandIn::CreateBanner(const std::string& /*adUnitId*/, AdViewPosition position) {
    if (_isInitialized && !_banner) {
        _banner = BannerLook{.Position = position, .Background = std::nullopt};
    }
}

void AdNetworkStandIn::ShowBanner(const std::string& adUnitId) {
    _isBannerWanted = _banner.has_value();
    UpdateBanner(adUnitId);
}

void AdNetworkStandIn::HideBanner(const std::string& adUnitId) {
    _isBannerWanted = false;
    UpdateBanner(adUnitId);
}

void AdNetworkStandIn::DestroyBanner(const std::string& adUnitId) {
    _banner.reset();
    HideBanner(adUnitId);
}

void AdNetworkStandIn::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (_banner) {
        _banner->Background = color;
        UpdateBanner(adUnitId);
    }
}

/// Brings the screen in line with whatever the calls of this frame add up to.
void AdNetworkStandIn::UpdateBanner(const std::string& adUnitId) {
    Later([this, ad = MakeAd(AdFormat::Banner, adUnitId)] {
        if (!_display) {
            return;
        }
        // The flags are read when the action runs, so a show that is undone before then makes no
        // impression. Revenue is paid only on the change from hidden to shown; a new colour for a
        // visible banner just passes the new look on.
        const bool wasOnScreen = std::exchange(_isBannerOnScreen, _isBannerWanted && !Fails());
        if (!_isBannerOnScreen) {
            _display->HideBanner();
            return;
        }
        // The banner exists here: ShowBanner wants one only if it was created, and DestroyBanner
        // withdraws the wish as it removes it.
        _display->ShowBanner(*_banner, {.Clicked = ClickOf(AdFormat::Banner, Banner, ad), .Closed = {}});
        if (!wasOnScreen) {
            RecordAd("show", AdFormat::Banner, ad.AdUnitIdentifier);
            Banner.RevenuePaid(ad);
        }
    });
}

engine::Callback<> AdNetworkStandIn::ClickOf(AdFormat format, AdEvents& events, const AdInfo& ad) {
    return {this, [this, format, &events, ad] {
                RecordAd("click", format, ad.AdUnitIdentifier);
                Later([&events, ad] { events.Clicked(ad); });
            }};
}

void AdNetworkStandIn::ShowMediationDebugger() {
    Record("show_mediation_debugger");
    if (_display) {
        _display->ShowMediationDebugger();
    }
}

void AdNetworkStandIn::RecordAd(std::string event, AdFormat format, const std::string& adUnitId) const {
    Record(std::move(event), {{"format", std::string(FactsOf(format).Name)}, {"ad_unit", adUnitId}});
}

void AdNetworkStandIn::RecordSwitch(std::string name, bool isOn) const {
    RecordProperty(std::move(name), isOn ? "true" : "false");
}

} // namespace platform
