// Acting on the data of a push message that opened the app.
#include "services/notifications/NotificationDataProcessor.h"

#include <algorithm>

namespace Tolvane {

void AbstractNotificationDataProcessor::Process(Contexts& contexts) {
    if (!contexts.app.hasFirebaseMessagingMessage()) {
        return;
    }
    const auto received = contexts.app.firebaseMessagingMessage().Value.Data;
    const std::vector<std::string> keys = RequiredKeys();
    if (!std::ranges::all_of(keys, [&](const std::string& key) { return received.contains(key); })) {
        return;
    }
    contexts.app.RemoveFirebaseMessagingMessage();
    for (const std::string& key : keys) {
        Data[key] = received.at(key);
    }
    Execute(contexts);
}

} // namespace Tolvane
