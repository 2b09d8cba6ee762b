#include "challenges/LifeSystems.h"

#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "challenges/lives/LifeViews.h"
#include "engine/core/Log.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationService.h"

#include <algorithm>
#include <optional>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Lives");

constexpr char LifeKey[] = "Game.Life";
constexpr char LastPlayDateKey[] = "Game.Life.LastPlayDate";
constexpr char LastKnownSecondsKey[] = "Game.Life.LastKnownSeconds";
/// Whole seconds in UTC, without a zone.
constexpr char DatePattern[] = "yyyy-MM-dd HH:mm:ss";

const IChallengeConfig& Config() {
    return Contexts::sharedInstance().config.challenge();
}

engine::DateTime Now() {
    return TimeService::Instance().UtcNow();
}

/// The stored moment; a text that does not read is no moment, and says so.
std::optional<engine::DateTime> LastPlayDate() {
    if (!UserData::Has(LastPlayDateKey)) {
        return std::nullopt;
    }
    const std::string text = UserData::Read(LastPlayDateKey, "");
    const std::optional<engine::DateTime> date = engine::DateTime::ParseExact(text, DatePattern);
    if (!date) {
        Log.Warn("The stored {} \"{}\" is no date; no time away is credited", LastPlayDateKey, text);
    }
    return date;
}

/// The seconds that the timer had left at the stored moment, within a period either way: a refill leaves
/// the timer below 0 for the life it still owes, and damage may have left any float there.
float LastKnownSeconds() {
    const float stored = UserData::Read(LastKnownSecondsKey, 0.0F);
    const float period = static_cast<float>(Config().RechargeSeconds());
    if (stored >= -period && stored <= period) {
        return stored;
    }
    Log.Warn("The stored {} {} is no part of a period of {} s; the period starts over", LastKnownSecondsKey,
             stored, period);
    return period;
}

/// The moment, and the seconds that the timer has left at it. The moment never moves back, so that a clock
/// set back and then forward credits the time between only once; the timer has counted the frames since.
void StoreMoment(const GameContext& game) {
    const std::optional<engine::DateTime> stored = LastPlayDate();
    UserData::WriteDate(LastPlayDateKey, DatePattern,
                        stored ? TimeService::NeverEarlier(*stored, Now()) : Now());
    UserData::Write(LastKnownSecondsKey, game.hasLifeTimer() ? game.lifeTimer().Value : 0.0F);
}

/// Credits the time since `since` to `lives`, the timer having had `known` seconds left then.
void Refill(GameContext& game, int lives, engine::DateTime since, float known) {
    const IChallengeConfig& config = Config();
    const float minutes = static_cast<float>((Now() - since).TotalMinutes());
    const float period = static_cast<float>(config.RechargeSeconds()) / 60.0F;
    const float periods = minutes / period;
    // Compared in doubles: a damaged count or a long time away would overflow the sum, and then the lives
    // are full anyway.
    if (static_cast<double>(periods) < static_cast<double>(config.MaxLifeAmount()) - lives) {
        const int earned = static_cast<int>(periods);
        game.ReplaceLife(lives + earned);
        // Zero or less gives one more life in the next frame.
        game.ReplaceLifeTimer(known - (minutes - period * static_cast<float>(earned)) * 60.0F);
    } else {
        UserData::Delete(LastPlayDateKey);
        // A timer left running would give a life above the most.
        if (game.hasLifeTimer()) {
            game.RemoveLifeTimer();
        }
        if (lives < config.MaxLifeAmount()) {
            game.ReplaceLife(config.MaxLifeAmount());
        }
    }
    StoreMoment(game);
}

/// The refill of a start or a return, from a stored moment that is not later than now.
bool RefillSinceStoredMoment(GameContext& game, int lives) {
    const std::optional<engine::DateTime> since = LastPlayDate();
    if (!since || *since > Now()) {
        return false;
    }
    Refill(game, lives, *since, LastKnownSeconds());
    return true;
}

bool MayStoreMoment(const Contexts& contexts) {
    return !contexts.gameState.isPause() && !contexts.app.isShowingAd();
}

} // namespace

void LifeUserDataSystem::Initialize() {
    GameContext& game = _contexts.game;
    const int most = Config().MaxLifeAmount();
    // A damaged count below 0 is owed no life, so it starts empty and refills from now. The store's video
    // gives one more than it offers lives at, whatever the most.
    const int lives = UserData::ReadInRange(
        LifeKey, most, 0, std::max(most, LifeStorePopupView::MostLivesOffered + 1), "lives");
    if (lives >= most) {
        UserData::Delete(LastPlayDateKey);
    }
    if (RefillSinceStoredMoment(game, lives)) {
        return;
    }
    game.ReplaceLife(lives);
    // A moment still ahead of a clock that was set back: the period goes on where it stood, neither from
    // the start nor credited, until the clock has caught up with it.
    if (lives < most && LastPlayDate()) {
        if (const float known = LastKnownSeconds(); known > 0) {
            game.ReplaceLifeTimer(known);
        }
    }
}

void LifeUserDataSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    UserData::Write(LifeKey, game.life().Value);
    if (game.life().Value < Config().MaxLifeAmount() && !game.hasLifeTimer()) {
        game.ReplaceLifeTimer(static_cast<float>(Config().RechargeSeconds()));
    }
    StoreMoment(game);
}

void LifeUserDataSystem::TearDown() {
    if (_contexts.game.hasLife()) {
        StoreMoment(_contexts.game);
    }
}

void LifeEarnSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (game.lifeTimer().Value > 0) {
        return;
    }
    game.ReplaceLife(game.life().Value + 1);
    if (game.life().Value < Config().MaxLifeAmount()) {
        game.ReplaceLifeTimer(static_cast<float>(Config().RechargeSeconds()));
    } else {
        game.RemoveLifeTimer();
    }
}

void LifeTimerSystem::Execute() {
    GameContext& game = _contexts.game;
    if (game.hasLifeTimer()) {
        game.ReplaceLifeTimer(std::max(game.lifeTimer().Value - TimeService::Instance().DeltaTime(), 0.0F));
    }
}

void LifeReadyNotificationSystem::Execute(const Entities&) {
    NotificationService& notifications = NotificationService::Instance();
    notifications.CancelNotification(RestoredNotificationId);
    notifications.CancelNotification(FullNotificationId);
    const GameContext& game = _contexts.game;
    const int lives = game.life().Value;
    const int most = Config().MaxLifeAmount();
    if (lives >= most) {
        return;
    }
    const Localization& texts = *_contexts.app.localization().value;
    const engine::DateTime now = TimeService::Instance().Now();
    // Every missing life is counted as a whole period, also the one under way. Remote values may be
    // anything, so the product is taken where it cannot overflow.
    const double full = static_cast<double>(Config().RechargeSeconds()) * (most - lives);
    const float next = game.hasLifeTimer() ? game.lifeTimer().Value : 0.0F;
    const auto schedule = [&](int id, std::string title, std::string body, double seconds) {
        platform::Notification notification = notifications.CreateNotification();
        notification.Id = id;
        notification.Title = std::move(title);
        notification.Body = std::move(body);
        notification.DeliveryTime = now.AddSeconds(seconds);
        notifications.ScheduleNotification(notification);
    };
    if (full < 0) {
        return;
    }
    schedule(FullNotificationId, texts.LifeFullNotificationTitle(), texts.LifeFullNotificationDescription(),
             full);
    if (next >= 0 && lives + 1 < most) {
        schedule(RestoredNotificationId, texts.LifeRestoredNotificationTitle(),
                 texts.LifeRestoredNotificationDescription(), next);
    }
}

bool AppPauseSystem::Filter(AppEntity) const {
    return _contexts.app.isAppPaused() && MayStoreMoment(_contexts);
}

void AppPauseSystem::Execute(const Entities&) {
    StoreMoment(_contexts.game);
}

bool AppPauseRemovedSystem::Filter(AppEntity) const {
    return !_contexts.app.isAppPaused() && MayStoreMoment(_contexts);
}

void AppPauseRemovedSystem::Execute(const Entities&) {
    if (_contexts.game.hasLife()) {
        RefillSinceStoredMoment(_contexts.game, _contexts.game.life().Value);
    }
}

} // namespace Tolvane
