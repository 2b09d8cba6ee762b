// Sorts players into tiers by the interstitials they have watched, for ad campaigns to aim at.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Stores the tier, and reports each climb once.
class CpeCampaignFeature : public Feature {
public:
    explicit CpeCampaignFeature(Contexts& contexts);
};

} // namespace Tolvane
