// What implements each SDK interface. A port to a phone replaces this file.
#include "platform/sdk/AnalyticsStandIns.h"
#include "platform/sdk/StandIn.h"

namespace platform {

void InstallStandIns(Platform& platform) {
    InstallAnalyticsStandIns(platform);
}

} // namespace platform
