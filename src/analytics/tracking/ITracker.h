// What an analytics backend can be told.
#pragma once

#include "analytics/LtvPredictionResponse.h"
#include "analytics/tracking/TrackerOperations.h"
#include "model/values/AdCallParameters.h"
#include "model/values/ConsentTypes.h"
#include "model/values/InterstitialTier.h"
#include "model/values/LevelMetaData.h"
#include "platform/Device.h"

#include <optional>
#include <string>

namespace Tolvane {

struct XpromoEntry;

/// A text that may be absent, which the backends tell from an empty one.
using OptionalText = std::optional<std::string>;

// The parameters are named for the reader; the empty bodies have no use for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// One backend's view of the game's events. A tracker overrides those that it reports (`TRACKS`) and is
/// silent on the rest. Levels are counted from 1 here.
class ITracker {
public:
    virtual ~ITracker() = default;

#define TRACKER_DEFAULT(Name, kind)                                                                          \
    virtual void Name TRACKER_PARAMETERS(Name) {}
    TRACKER_OPERATIONS(TRACKER_DEFAULT)
#undef TRACKER_DEFAULT
};

#pragma GCC diagnostic pop

} // namespace Tolvane
