/*
 * Plans the two gift reminders, each under a fixed id that is cancelled before it is planned anew,
 * so that they do not pile up. One system reacts to a new cooldown start time, the other polls
 * while the game runs; both plan through Schedule, which moves night times to the morning.
 */
#include "levels/stars/StarLevelNotificationSystems.h"

#include "app/time/TimeService.h"
#include "engine/core/Clock.h"
#include "levels/stars/StarLevelRules.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationService.h"

namespace Tolvane {

using namespace StarLevelReminders;

namespace {

constexpr int QuietFrom = 22;
constexpr int QuietUntil = 8;
constexpr int Morning = 9;
constexpr double UnOpenedMinutes = 2;

void Schedule(int id, std::string title, std::string body, engine::DateTime local) {
    NotificationService& notifications = NotificationService::Instance();
    platform::Notification notification = notifications.CreateNotification();
    notification.Id = id;
    notification.Title = std::move(title);
    notification.Body = std::move(body);
    notification.DeliveryTime = OutOfQuietHours(local);
    notifications.ScheduleNotification(notification);
}

} // namespace

engine::DateTime StarLevelReminders::OutOfQuietHours(engine::DateTime local) {
    // A rest that ends at 22:30 is announced at 09:00 the next day: the date's midnight plus one
    // day plus 9 hours.
    if (local.Hour() >= QuietFrom) {
        return local.Date().AddDays(1).AddHours(Morning);
    }
    // Hour 8 is quiet to its end, so 08:59 also becomes 09:00.
    if (local.Hour() <= QuietUntil) {
        return local.Date().AddHours(Morning);
    }
    return local;
}

void GiftAvailableNotificationSystem::Execute(const Entities&) {
    NotificationService& notifications = NotificationService::Instance();
    const GameContext& game = _contexts.game;
    notifications.CancelNotification(GiftAvailableId);
    // The gift must already be in cooldown when this runs; a start time set without that, as after
    // a skip, only cancels.
    if (!game.hasStarLevelGiftStatus() || game.starLevelGiftStatus().Value != StarLevelGiftStatus::Cooldown) {
        return;
    }
    notifications.CancelNotification(UnOpenedGiftId);
    const Localization& texts = *_contexts.app.localization().value;
    Schedule(GiftAvailableId, texts.StarLevelNotificationGiftAvailableTitle(),
             texts.StarLevelNotificationGiftAvailableContent(),
             game.starLevelCdStarTime().Value.AddHours(StarLevelRules::CooldownHours));
}

void UnOpenedGiftNotificationSystem::Execute() {
    const GameContext& game = _contexts.game;
    if (!game.isStarLevelActivated()) {
        return;
    }
    _untilCheck -= TimeService::Instance().DeltaTime();
    if (_untilCheck > 0) {
        return;
    }
    // A reminder due in 120 s is replaced after about 59 s, before it can come. _untilCheck starts
    // at 0, so the first check does not wait.
    _untilCheck = CheckSeconds;
    NotificationService& notifications = NotificationService::Instance();
    notifications.CancelNotification(UnOpenedGiftId);
    if (!game.hasStarLevelGiftStatus() || game.starLevelGiftStatus().Value != StarLevelGiftStatus::Ready) {
        return;
    }
    notifications.CancelNotification(GiftAvailableId);
    const Localization& texts = *_contexts.app.localization().value;
    Schedule(UnOpenedGiftId, texts.StarLevelNotificationUnOpenedGiftTitle(),
             texts.StarLevelNotificationUnOpenedGiftContent(),
             engine::Clock::Now().AddMinutes(UnOpenedMinutes));
}

} // namespace Tolvane
