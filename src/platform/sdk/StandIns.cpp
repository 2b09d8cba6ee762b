// What implements each SDK interface. A port to a phone replaces this file.
#include "platform/sdk/AdNetworkStandIn.h"
#include "platform/sdk/AnalyticsStandIns.h"
#include "platform/sdk/FirebaseStandIns.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/NotificationsStandIn.h"
#include "platform/sdk/Store.h"

namespace platform {

void InstallStandIns(Platform& platform) {
    InstallAnalyticsStandIns(platform);
    InstallFirebaseStandIns(platform);
    platform.Install<IAdNetwork, AdNetworkStandIn>();
    platform.Install<IHaptics, HapticsStandIn>();
    platform.Install<INotifications, NotificationsStandIn>();
    platform.Install<IStore, StoreStandIn>();
}

} // namespace platform
