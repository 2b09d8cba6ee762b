// Keeps local notifications in the data folder and records each as it falls due.
#pragma once

#include "platform/sdk/Notifications.h"
#include "platform/sdk/StandIn.h"

namespace platform {

/// What fell due while the game was closed is recorded in the first frame of the next run. When the service
/// is set to fail, the player has turned notifications off, and those that fall due are dropped.
class NotificationsStandIn final : public INotifications, public StandIn {
public:
    NotificationsStandIn();

    bool AreNotificationsEnabled() override { return !Fails(); }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override;
    void DismissAll() override;

private:
    struct Pending {
        std::optional<int> Id;
        engine::DateTime DueUtc;
        std::string Title;
        std::string Subtitle;
        std::string Body;
    };

    static EventParams Describe(const Pending& pending);
    bool Forget(int id);
    void OnFrameEnded();
    void Show(const Pending& pending);
    void Load();
    void Save() const;

    /// Earliest first.
    std::vector<Pending> _pending;
    /// The badge on the app's icon is the number of these.
    std::vector<std::optional<int>> _showing;
    bool _isSaveDue = false;
};

} // namespace platform
