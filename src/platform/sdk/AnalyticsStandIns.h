// The stand-ins of the four analytics and attribution services.
#pragma once

namespace platform {

class Platform;

/// Each records its settings as properties and, while it is started and switched on, its events. A service
/// that fails throws from the calls that start it or send an event.
void InstallAnalyticsStandIns(Platform& platform);

} // namespace platform
