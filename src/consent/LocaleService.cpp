// The player's region, and the privacy rules that hold there.
#include "consent/LocaleService.h"

#include "app/web/WebRequestHelper.h"
#include "engine/assets/Resources.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <span>

namespace Tolvane {

using platform::Platform;

namespace {

constexpr float LookupTimeoutSeconds = 3;

// The 27 EU member states, then the United Kingdom, Iceland, Norway and Liechtenstein.
constexpr std::array GdprCountryCodes{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                      "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                      "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI"};
// A bare country and a country joined to its state both match, so "US" and "USCA" pass while
// "USNY" does not.
constexpr std::array CcpaCountryCodes{"US", "USCA"};
constexpr std::array AdjustCountryCodes{"US"};

/// A record of its own, since the lookup comes before the app's records are loaded.
struct LocaleConfig {
    /// Such as "https://region.example.com". Empty asks nobody.
    std::string RegionLookupHost;

    ENGINE_FIELDS(RegionLookupHost)
};

// Comparing with a string_view compares the characters, not the pointers. The match is exact and
// case-sensitive, so "us" or an empty code is found in no list.
bool IsAmong(std::span<const char* const> codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

engine::Task<> LocaleService::Load() {
    const std::string host =
        engine::Resources::Current().Require<LocaleConfig>("Locale Config")->RegionLookupHost;
    // An empty host leaves the whole URL empty, rather than asking for a bare "/b.txt".
    const engine::Task<WebResponse> lookup = WebRequestHelper::WebRequestRoutine(
        host.empty() ? "" : host + "/b.txt", "GET",
        [](platform::HttpRequest& request) { request.TimeoutSeconds = LookupTimeoutSeconds; });
    const WebResponse response = co_await lookup;
    if (!ReadLocaleFromResponse(response)) {
        ReadLocaleFromDevice();
    }
}

bool LocaleService::NeedsGdprConsent(std::string_view code) {
    return IsAmong(GdprCountryCodes, code);
}

bool LocaleService::NeedsCcpaConsent(std::string_view code) {
    return IsAmong(CcpaCountryCodes, code);
}

// The list names the exceptions, so the result is inverted: "US" gives false, while "DE", "USCA"
// and an empty code give true.
bool LocaleService::IsLimitedAdjustTracking(std::string_view code) {
    return !IsAmong(AdjustCountryCodes, code);
}

// Both headers are checked before anything is written, so a partial answer leaves the fields and
// the saved codes as they were.
bool LocaleService::ReadLocaleFromResponse(const WebResponse& response) {
    const auto region = response.ResponseHeaders.find("x-client-region");
    const auto subRegion = response.ResponseHeaders.find("x-client-sub-region");
    if (!response.Success || region == response.ResponseHeaders.end() ||
        subRegion == response.ResponseHeaders.end()) {
        return false;
    }
    _region = region->second;
    _subRegion = subRegion->second;
    // Saved for ReadLocaleFromDevice, which falls back on them when a later lookup fails.
    Platform::Prefs().SetString(RegionKey, _region);
    Platform::Prefs().SetString(SubRegionKey, _subRegion);
    return true;
}

void LocaleService::ReadLocaleFromDevice() {
    // Testing one key is enough, because the two are written together.
    if (Platform::Prefs().HasKey(RegionKey)) {
        _region = Platform::Prefs().GetString(RegionKey);
        _subRegion = Platform::Prefs().GetString(SubRegionKey);
    } else {
        // The country serves as both codes. It is not saved, so it cannot pass for an earlier
        // answer on the next start.
        _region = _subRegion = Platform::ThisDevice().Country;
    }
}

} // namespace Tolvane
