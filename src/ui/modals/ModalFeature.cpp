// The systems behind the stacks of screens and popups.
#include "ui/modals/ModalFeature.h"

#include "analytics/TrackingSystems.h"
#include "ui/modals/ModalService.h"

#include <algorithm>

namespace Tolvane {
namespace {

class InitializeModalServiceSystem : public System {
public:
    using System::System;

    void Initialize() override { ModalService::SetInstance(std::make_unique<ModalService>(_contexts)); }
};

/// Whoever closes a modal flags it destroyed; this takes it off its stack.
class RemoveModalWhenDestroyedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit RemoveModalWhenDestroyedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Destroyed().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.isDestroyed() && entity.isModal(); }

    void Execute(const Entities& entities) override {
        for (const GameEntity entity : entities) {
            entity.isModal(false);
        }
    }
};

class InitializeModalHistorySystem : public System {
public:
    using System::System;

    void Initialize() override { _contexts.game.ReplaceModalHistory({}); }
};

class AddModalToHistorySystem : public ReactiveSystem<GameEntity> {
public:
    explicit AddModalToHistorySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::TopModal().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.isTopModal(); }

    void Execute(const Entities& entities) override {
        Entities& history = _contexts.game.modalHistory().Value;
        for (const GameEntity entity : entities) {
            std::erase(history, entity);
            history.push_back(entity);
        }
        _contexts.game.ReplaceModalHistory(history);
    }
};

class RemoveModalFromHistorySystem : public ReactiveSystem<GameEntity> {
public:
    explicit RemoveModalFromHistorySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Modal().Removed()) {}

private:
    void Execute(const Entities& entities) override {
        Entities& history = _contexts.game.modalHistory().Value;
        for (const GameEntity entity : entities) {
            std::erase(history, entity);
        }
        _contexts.game.ReplaceModalHistory(history);
    }
};

/// A system that changes the stack of one category.
class ModalStackSystem : public ReactiveSystem<GameEntity> {
protected:
    ModalStackSystem(Contexts& contexts, ModalCategory category, const ecs::Trigger<GameEntity>& trigger)
        : ReactiveSystem(contexts, trigger), _category(category) {}

    Entities Stack() const { return Holder().modalStack().Value; }
    void SetStack(const Entities& stack) const { Holder().ReplaceModalStack(_category, stack); }

    static void SetState(GameEntity entity, ModalState state) {
        // An entity that was destroyed outright stays listed until the removing system's turn.
        if (entity) {
            entity.isTopModal(state == ModalState::Show || state == ModalState::Resume);
            entity.ReplaceModalState(state);
        }
    }

    const ModalCategory _category;

private:
    AppEntity Holder() const { return _contexts.app.GetEntityWithModalStack(_category); }
};

class RemoveModalSystem : public ModalStackSystem {
public:
    RemoveModalSystem(Contexts& contexts, ModalCategory category)
        : ModalStackSystem(contexts, category, GameMatcher::Modal().Removed()) {}

private:
    bool Filter(GameEntity entity) const override {
        return !entity.isModal() && (!entity.hasModalCategory() || entity.modalCategory().Value == _category);
    }

    void Execute(const Entities& entities) override {
        Entities stack = Stack();
        for (const GameEntity entity : entities) {
            SetState(entity, ModalState::Hide);
            std::erase(stack, entity);
        }
        SetStack(stack);
        // A modal that was opened beneath another in the same frame has no state yet: it comes to the top for
        // the first time, and is shown rather than resumed.
        if (!stack.empty()) {
            const GameEntity top = stack.back();
            SetState(top, top && top.hasModalState() ? ModalState::Resume : ModalState::Show);
        }
    }
};

class AddModalSystem : public ModalStackSystem {
public:
    AddModalSystem(Contexts& contexts, ModalCategory category)
        : ModalStackSystem(contexts, category, GameMatcher::Modal().Added()) {}

    void Initialize() override { _contexts.app.CreateEntity().AddModalStack(_category, {}); }

private:
    bool Filter(GameEntity entity) const override {
        return entity.isModal() && entity.hasModalCategory() && entity.modalCategory().Value == _category;
    }

    void Execute(const Entities& entities) override {
        Entities newcomers = entities;
        std::ranges::sort(newcomers, {}, &GameEntity::creationIndex);
        Entities stack = Stack();
        // Only the last of them is shown. The others were never on top, so they are not suspended: each waits
        // without a state for its first show.
        if (!stack.empty()) {
            SetState(stack.back(), ModalState::Suspend);
        }
        stack.insert(stack.end(), newcomers.begin(), newcomers.end());
        SetState(stack.back(), ModalState::Show);
        SetStack(stack);
    }
};

} // namespace

ModalFeature::ModalFeature(Contexts& contexts, const std::vector<ModalCategory>& categories) {
    Add<InitializeModalServiceSystem>(contexts);
    Add<RemoveModalWhenDestroyedSystem>(contexts);
    Add<InitializeModalHistorySystem>(contexts);
    Add<AddModalToHistorySystem>(contexts);
    Add<RemoveModalFromHistorySystem>(contexts);
    Add<TrackTopModalSystem>(contexts);
    for (const ModalCategory category : categories) {
        Add<RemoveModalSystem>(contexts, category);
        Add<AddModalSystem>(contexts, category);
    }
}

} // namespace Tolvane
