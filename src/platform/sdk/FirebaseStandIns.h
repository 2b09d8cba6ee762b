// The stand-ins for remote configuration, push messages, links, installations and crash reports.
#pragma once

namespace platform {

class Platform;

/// Remote values, messages and links come from files in the data folder; docs/content.md describes them.
void InstallFirebaseStandIns(Platform& platform);

} // namespace platform
