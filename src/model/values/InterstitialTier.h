// The tiers of players by interstitials watched.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace Tolvane {

/// A player climbs from Affected upward; NotAffected never climbs. Stored as its number.
ENGINE_ENUM(InterstitialTier, NotAffected, Affected, Top30PercentInterstitial, Top20PercentInterstitial,
            Top10PercentInterstitial);

} // namespace Tolvane
