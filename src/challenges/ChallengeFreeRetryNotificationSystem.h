// Reminds the player at nine in the morning that a failed challenge may be retried for free.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Plans both reminders anew at start and after every change of a challenge's state or fail date: one today
/// for challenges failed on an earlier day, while it is not yet nine, and one tomorrow for those failed
/// today.
class ChallengeFreeRetryNotificationSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr int EarlierFailNotificationId = 4061;
    static constexpr int TodaysFailNotificationId = 4602;
    static constexpr int ReminderHour = 9;

    explicit ChallengeFreeRetryNotificationSystem(Contexts& contexts);

    void Initialize() override { Plan(); }

private:
    bool Filter(GameEntity) const override { return true; }
    void Execute(const Entities&) override { Plan(); }

    void Plan();

    Group<GameEntity> _challenges;
};

} // namespace Tolvane
