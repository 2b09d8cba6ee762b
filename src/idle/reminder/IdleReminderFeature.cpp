// The reminder that leads a player into the idle world once, at the level from which it opens.
#include "idle/reminder/IdleReminderFeature.h"

#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

// Reacts to a level start and, while the reminder is not yet marked as done, opens one of two
// intro popups and blocks input. The block is set here but lifted elsewhere, through
// IdleReminderInput.
IdleReminderSystem::IdleReminderSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

bool IdleReminderSystem::Filter(GameEntity entity) const {
    return entity.hasStartLevel() && !_contexts.game.isIdleReminded();
}

void IdleReminderSystem::Execute(const Entities&) {
    const IIdleConfig& idle = _contexts.config.idle();
    // With a minimum level of 10 this passes only at level 9. Widening to 64 bits before
    // subtracting keeps the smallest int from overflowing.
    if (!_contexts.config.brevanor().EnableIdleReminder() ||
        static_cast<std::int64_t>(LevelService::CurrentLevel()) !=
            static_cast<std::int64_t>(idle.MinLevelForIdleWorld()) - 1 ||
        ModalService::Instance().HasAnyModalUi()) {
        return;
    }
    ViewGameContextExtension::CreateGamePopup(
        _contexts.game, idle.UseChestSystem() ? "IdleReminderIntroGiftPopup" : "IdleReminderIntroPopup");
    _contexts.game.isInputBlock(true);
}

} // namespace Tolvane
