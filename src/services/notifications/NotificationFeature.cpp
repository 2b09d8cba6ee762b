// Starting the notification service, and following the player's permission.
#include "services/notifications/NotificationFeature.h"

#include "analytics/TrackingService.h"
#include "analytics/TrackingSystems.h"
#include "platform/Platform.h"
#include "services/notifications/NotificationService.h"

namespace Tolvane {

using platform::Platform;

namespace {

// Installs the notification service and keeps the App context's permission in step with what the
// platform reports. The stored answer is loaded at initialization; at a session start the service
// is asked again, and a different answer replaces the component. That replacement in turn makes
// the user data system write the preference. The service must be installed before the first
// session start is handled, because the check goes through its instance.
class InitializeNotificationServiceSystem : public System {
public:
    using System::System;

    void Initialize() override { NotificationService::SetInstance(std::make_unique<NotificationService>()); }
};

/// Has no default: until the first check the component is absent.
class NotificationPermissionUserDataSystem : public ReactiveSystem<AppEntity> {
public:
    explicit NotificationPermissionUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::NotificationPermission().Added()) {}

    void Initialize() override {
        // With no stored answer the component stays absent, which the check below treats as a
        // change. The first answer is therefore stored and tracked even if it is a refusal.
        if (Platform::Prefs().HasKey(Key)) {
            _contexts.app.ReplaceNotificationPermission(Platform::Prefs().GetInt(Key) == 1);
        }
    }

private:
    static constexpr std::string_view Key = "Tolvane.Notification.Permission";

    bool Filter(AppEntity entity) const override { return entity.hasNotificationPermission(); }

    void Execute(const Entities&) override {
        // Written as 1 or 0, to match the comparison with 1 in Initialize.
        Platform::Prefs().SetInt(Key, _contexts.app.notificationPermission().Value ? 1 : 0);
    }
};

class CheckNotificationPermissionSystem : public ReactiveSystem<AppEntity> {
public:
    explicit CheckNotificationPermissionSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::SessionStart().Added()) {}

private:
    void Execute(const Entities&) override {
        // CheckPermission calls back before it returns, so the captured context is used only
        // during this call.
        NotificationService::Instance().CheckPermission([&app = _contexts.app](bool granted) {
            // Absence is tested first, as there is no value to compare until the component exists.
            // If true was stored and the player has since withdrawn the permission, false differs,
            // so it is stored and tracked; an unchanged answer does neither.
            if (!app.hasNotificationPermission() || app.notificationPermission().Value != granted) {
                app.ReplaceNotificationPermission(granted);
                TrackingService::Instance().TrackNotificationPermission(granted);
            }
        });
    }
};

} // namespace

NotificationFeature::NotificationFeature(Contexts& contexts) {
    Add<InitializeNotificationServiceSystem>(contexts);
    Add<NotificationPermissionUserDataSystem>(contexts);
    Add<CheckNotificationPermissionSystem>(contexts);
}

NotificationSystems::NotificationSystems(Contexts& contexts) {
    Add<TrackNotificationSystem>(contexts);
}

} // namespace Tolvane
