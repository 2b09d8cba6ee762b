// The systems of the weekend museum.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The start date is read before the week is worked out from it. At a level start the museum opens or
/// closes, then the week moves on, and then the unfinished picture is wiped.
class WeekendMuseumFeature : public Feature {
public:
    explicit WeekendMuseumFeature(Contexts& contexts);
};

} // namespace Tolvane
