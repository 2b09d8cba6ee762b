// The running record of what interstitials have earned.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps `EcpmRecord` across runs, and reports it at two configured counts of interstitials.
class EcpmOfferFeature : public Feature {
public:
    explicit EcpmOfferFeature(Contexts& contexts);
};

} // namespace Tolvane
