// Reminders of the star gift: when its rest ends, and shortly after the player leaves a gift unopened.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Plans the reminder of a gift that is back at the end of its rest, whenever the rest begins anew.
class GiftAvailableNotificationSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GiftAvailableNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StarLevelCdStarTime().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasStarLevelCdStarTime(); }
    void Execute(const Entities&) override;
};

/// Keeps the reminder of a ready gift two minutes ahead while the game runs, so that it comes only once the
/// player has left.
class UnOpenedGiftNotificationSystem : public System {
public:
    using System::System;

    void Execute() override;

private:
    static constexpr float CheckSeconds = 59;

    float _untilCheck = 0;
};

namespace StarLevelReminders {

inline constexpr int GiftAvailableId = 1125;
inline constexpr int UnOpenedGiftId = 1126;

/// A reminder due at night comes at 09:00 instead: from 22:00 on, that of the next day.
engine::DateTime OutOfQuietHours(engine::DateTime local);

} // namespace StarLevelReminders
} // namespace Tolvane
