/*
 * Keeps at most two reminders planned, one for this morning and one for tomorrow's. Every pass
 * cancels both by their fixed ids and works them out again from the failed challenges, so a state
 * or date that has changed leaves no outdated reminder behind. Several failures on one day share a
 * single reminder.
 */
#include "challenges/ChallengeFreeRetryNotificationSystem.h"

#include "app/time/TimeService.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationService.h"

namespace Tolvane {

ChallengeFreeRetryNotificationSystem::ChallengeFreeRetryNotificationSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::ChallengeState().Added(),
                     GameMatcher::ChallengeFailDateTime().Added()),
      _challenges(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::ChallengeState(), GameMatcher::ChallengeFailDateTime()))) {}

void ChallengeFreeRetryNotificationSystem::Plan() {
    if (!_contexts.config.challenge().EnableChallengeFreeRetry()) {
        return;
    }
    NotificationService& notifications = NotificationService::Instance();
    notifications.CancelNotification(EarlierFailNotificationId);
    notifications.CancelNotification(TodaysFailNotificationId);

    // Read once, so that the day and the hour belong to the same moment even around midnight.
    const engine::DateTime now = TimeService::Instance().Now();
    const engine::DateTime today = now.Date();
    bool failedEarlier = false;
    bool failedToday = false;
    for (const GameEntity challenge : _challenges) {
        // Completing a challenge replaces its state but leaves its fail date, so the date alone
        // does not prove that a retry is still open.
        if (challenge.challengeState().Value != ChallengeState::Failed) {
            continue;
        }
        const engine::DateTime failDay = challenge.challengeFailDateTime().Value.Date();
        // At 08:30 a failure of yesterday gives a reminder for 09:00 today; from 09:00 on that
        // time has passed and none is planned.
        failedEarlier = failedEarlier || (failDay < today && now.Hour() < ReminderHour);
        failedToday = failedToday || failDay == today;
    }
    // The localization must be loaded by the first pass, as it is dereferenced even when nothing
    // gets scheduled.
    const Localization& texts = *_contexts.app.localization().value;
    const auto schedule = [&](int id, engine::DateTime day) {
        platform::Notification notification = notifications.CreateNotification();
        notification.Id = id;
        notification.Title = texts.ChallengeFreeRetryNotificationTitle();
        notification.Body = texts.ChallengeFreeRetryNotificationContent();
        notification.DeliveryTime = day.AddHours(ReminderHour);
        notifications.ScheduleNotification(notification);
    };
    if (failedEarlier) {
        schedule(EarlierFailNotificationId, today);
    }
    if (failedToday) {
        schedule(TodaysFailNotificationId, today.AddDays(1));
    }
}

} // namespace Tolvane
