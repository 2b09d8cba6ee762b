// Local notifications, all on one channel.
#include "services/notifications/NotificationService.h"

#include "app/Version.h"
#include "platform/Platform.h"

namespace Tolvane {

using platform::Notification;

// Passes notification calls on to the platform's manager and puts everything it schedules on a
// single channel. The constructor registers that channel and ScheduleNotification names it again,
// so both take the id from here. It is built from the package identifier: "a.b" would give
// "a.b.channel".
std::string NotificationService::ChannelId() {
    return fmt::format("{}.channel", PackageIdentifier);
}

NotificationService::NotificationService() : _manager(platform::Platform::Sdk<platform::INotifications>()) {
    // Registering during construction means that the channel is known before a caller can schedule
    // on it.
    _manager.RegisterChannel({
        .Id = ChannelId(),
        .Name = std::string(ChannelName),
        .Description = std::string(ChannelDescription),
        .ShowsBadge = true,
        .Vibrates = true,
        .Style = platform::NotificationStyle::Popup,
        .Visibility = platform::LockScreenVisibility::Public,
    });
}

Notification NotificationService::CreateNotification() const {
    // Only the icons are set; the other fields keep their defaults until the caller changes them.
    return {.SmallIcon = "small", .LargeIcon = "large"};
}

void NotificationService::ScheduleNotification(const Notification& notification) {
    _manager.Schedule(notification, ChannelId());
}

void NotificationService::CancelNotification(int notificationId) {
    _manager.Cancel(notificationId);
}

void NotificationService::CancelAllNotifications() {
    _manager.CancelAll();
}

void NotificationService::DismissNotification(int notificationId) {
    _manager.Dismiss(notificationId);
}

void NotificationService::DismissAllNotifications() {
    _manager.DismissAll();
}

bool NotificationService::GetNotificationStatus() const {
    return _manager.AreNotificationsEnabled();
}

void NotificationService::CheckPermission(const std::function<void(bool)>& result) const {
    // `result` is called exactly once and without a test, so it must not be empty: calling an
    // empty std::function throws.
    result(GetNotificationStatus());
}

} // namespace Tolvane
