// Who keeps the in-game interface hidden.
#include "ui/gameui/GameUiFeature.h"

namespace Tolvane {
namespace {

/// Returns whether the set changed.
bool SetMembership(std::set<engine::Owner>& blockers, engine::Owner blocker, bool isMember) {
    // Blockers are not counted: adding one twice is no change the second time, and a single
    // withdrawal then removes it.
    return isMember ? blockers.insert(blocker).second : blockers.erase(blocker) > 0;
}

class GameUiBlockersSystem : public System {
public:
    using System::System;

    // The set has to exist before SetGameUiBlocker or a view reads it. It starts empty, so nothing
    // is hidden.
    void Initialize() override { _contexts.game.SetGameUiBlockers({}); }
};

class DefaultGameUiBlockersSystem : public System {
public:
    using System::System;

    void Initialize() override { _contexts.game.SetDefaultGameUiBlockers({}); }
};

class GameUiModalStackBlockerSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GameUiModalStackBlockerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Modal().AddedOrRemoved(),
                         GameMatcher::GameUiIgnoreModal().AddedOrRemoved()),
          _modals(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::ModalCategory())
                  .NoneOf(GameMatcher::GameUiIgnoreModal(), GameMatcher::Destroyed()))) {}

private:
    // The answer comes from the whole group and not from the entities that changed: when one of
    // two open modals closes, the group is not empty and the block stays. The system names itself
    // as the blocker, so it never withdraws another's block.
    void Execute(const Entities&) override { SetGameUiBlocker(_contexts.game, this, !_modals.empty()); }

    Group<GameEntity> _modals;
};

} // namespace

GameUiFeature::GameUiFeature(Contexts& contexts) {
    // The systems that create the sets come before the one that writes to the first of them.
    Add<GameUiBlockersSystem>(contexts);
    Add<DefaultGameUiBlockersSystem>(contexts);
    Add<GameUiModalStackBlockerSystem>(contexts);
}

void SetGameUiBlocker(GameContext& context, engine::Owner blocker, bool isBlocking) {
    // The reference leads to the set held by the context, so SetMembership has already changed it
    // in place. The replacement below is what tells the listeners, and it is skipped when nothing
    // changed.
    if (auto& blockers = context.gameUiBlockers().Value; SetMembership(blockers, blocker, isBlocking)) {
        context.ReplaceGameUiBlockers(blockers);
    }
}

void SetDefaultGameUiBlocker(GameContext& context, engine::Owner blocker, bool isBlocking) {
    if (auto& blockers = context.defaultGameUiBlockers().Value;
        SetMembership(blockers, blocker, isBlocking)) {
        context.ReplaceDefaultGameUiBlockers(blockers);
    }
}

} // namespace Tolvane
