// Local notifications, all on one channel.
#pragma once

#include "app/Service.h"
#include "platform/sdk/Notifications.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tolvane {

/// Each kind of notification has a fixed id. Its owner cancels that id, and then schedules it anew if it is
/// due.
class NotificationService : public Service<NotificationService> {
public:
    static constexpr std::string_view ChannelName = "Game Channel";
    static constexpr std::string_view ChannelDescription = "Game Notifications";
    static std::string ChannelId();

    NotificationService();

    /// A record with the app's icons, for the caller to fill in.
    platform::Notification CreateNotification() const;
    void ScheduleNotification(const platform::Notification& notification);
    void CancelNotification(int notificationId);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();

    /// Whether the player allows notifications.
    bool GetNotificationStatus() const;
    /// Hands that answer to `result` before it returns.
    void CheckPermission(const std::function<void(bool)>& result) const;

private:
    platform::INotifications& _manager;
};

} // namespace Tolvane
