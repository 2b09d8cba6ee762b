// The device's scheduler of local notifications.
#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = false;
    bool ShowLights = false;
    bool Vibrates = false;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Default;
    LockScreenVisibility Visibility = LockScreenVisibility::Private;
    /// Milliseconds of rest and of vibration in turn; empty for the device's own.
    std::vector<int> VibrationPattern;
};

struct Notification {
    /// One without an id cannot be cancelled or dismissed on its own.
    std::optional<int> Id;
    std::string Title;
    std::string Subtitle;
    std::string Body;
    /// In local time. Without one it is shown at once.
    std::optional<engine::DateTime> DeliveryTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    /// Whether the player lets this app notify them.
    virtual bool AreNotificationsEnabled() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a pending notification of the same id. It stays scheduled when the app ends.
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    /// Cancelling concerns pending notifications, dismissing those that are showing.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
};

} // namespace platform
