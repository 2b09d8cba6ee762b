// The play record of one level.
#include "model/values/LevelMetaData.h"

#include "analytics/tracking/EventText.h"

namespace Tolvane {

std::string LevelMetaData::ToString() const {
    return fmt::format("Fails: {}, Retries: {}, Time: {}s, Hint: {}", Fails, Retries, DurationText(Duration),
                       Text(Hint));
}

} // namespace Tolvane
