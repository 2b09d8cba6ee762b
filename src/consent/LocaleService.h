// The player's region, and the privacy rules that hold there.
#pragma once

#include "app/Service.h"
#include "engine/core/Task.h"

#include <string>
#include <string_view>

namespace Tolvane {

struct WebResponse;

class LocaleService : public Service<LocaleService>, public engine::Tracked {
public:
    static constexpr const char* RegionKey = "Tolvane.Locale.Region";
    static constexpr const char* SubRegionKey = "Tolvane.Locale.SubRegion";

    /// Asks the host of "Locale Config" for the region. Failing that, the last answer stands, or else the
    /// device's country.
    engine::Task<> Load();

    /// A two-letter country code, or empty.
    const std::string& Region() const { return _region; }
    const std::string& SubRegion() const { return _subRegion; }

    static bool NeedsGdprConsent(std::string_view code);
    static bool NeedsCcpaConsent(std::string_view code);
    static bool IsLimitedAdjustTracking(std::string_view code);

private:
    /// False if the answer does not name both codes.
    bool ReadLocaleFromResponse(const WebResponse& response);
    void ReadLocaleFromDevice();

    std::string _region;
    std::string _subRegion;
};

} // namespace Tolvane
