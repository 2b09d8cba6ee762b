// What implements each SDK interface. A port to a phone replaces this file.
#include "platform/sdk/StandIn.h"

namespace platform {

void InstallStandIns([[maybe_unused]] Platform& platform) {}

} // namespace platform
