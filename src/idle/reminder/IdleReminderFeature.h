// The reminder that leads a player into the idle world once, at the level from which it opens.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "model/Systems.h"

namespace Tolvane {

/// Whether the reminder is done or was declined, stored as 1 or 0.
class IdleReminderUserDataSystem : public StoredValueSystem<IdleRemindedComponent> {
public:
    explicit IdleReminderUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Idle.Reminded", false) {}
};

/// Opens the intro when the level before the world's starts over no other popup, and holds the pins.
class IdleReminderSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleReminderSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

class IdleReminderFeature : public Feature {
public:
    explicit IdleReminderFeature(Contexts& contexts) {
        Add<IdleReminderUserDataSystem>(contexts);
        Add<IdleReminderSystem>(contexts);
    }
};

} // namespace Tolvane
