// Starting the notification service, and following the player's permission.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The permission is checked at every session start, and stored and reported when it has changed.
class NotificationFeature : public Feature {
public:
    explicit NotificationFeature(Contexts& contexts);
};

/// What reacts to a push message that opened the app. Other features may add their processors to it through
/// the App context's component of the same name.
class NotificationSystems : public Feature {
public:
    explicit NotificationSystems(Contexts& contexts);
};

} // namespace Tolvane
