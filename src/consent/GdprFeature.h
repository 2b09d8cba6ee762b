// Which privacy rules apply to the player, and the stored answers to them.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

class LocaleService;

/// Sets UserAffectedByGdpr and UserAffectedByCcpa.
struct GdprLoader {
    /// Set to 1, it puts the player under both regimes.
    static constexpr const char* ForcePopupKey = "Cheats.Gdpr.ForceGdprPopup";

    static void Initialize(AppContext& appContext, const LocaleService& localeService);
};

// Each loader reads one consent. Without a valid stored one, a player under the GDPR starts at OptOut.

struct GdprAgeUserLoader {
    static void Initialize(AppContext& appContext, bool isUserAffectedByGdpr);
};

struct GdprAnalyticsUserDataLoader {
    static void Initialize(AppContext& appContext, bool isUserAffectedByGdpr);
};

struct GdprAdvertisingUserDataLoader {
    static void Initialize(AppContext& appContext, bool isUserAffectedByGdpr);
};

/// Carries over the single consent of old saves, and stores every change of the three consents.
class GdprFeature : public Feature {
public:
    explicit GdprFeature(Contexts& contexts);
};

} // namespace Tolvane
