// The systems that store, cool down, replace and count collection quests.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Restores and stores that a collection's last quest has been passed.
class QuestSequenceCompletedUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestSequenceCompletedUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestSequenceCompleted().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity quest) const override { return quest.hasQuestData(); }
    void Execute(const Entities& quests) override;
};

/// Fixes the baseline of the completed-quest count once per install, and starts the count at 0.
class TotalCompletedQuestsUserDataSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Restores the cooldowns from the stored unlock times, and stores each new unlock time.
class QuestUnlockTimeUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestUnlockTimeUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestUnlockTime().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity quest) const override {
        return quest.hasQuestUnlockTime() && quest.hasQuestData();
    }
    void Execute(const Entities& quests) override;
};

/// Tells the player, by a notification, when the first quest that cools down is ready.
class QuestUnlockNotificationSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr int NotificationId = 170;

    explicit QuestUnlockNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestUnlockTime().Added()) {}

private:
    bool Filter(GameEntity quest) const override { return quest.hasQuestUnlockTime(); }
    void Execute(const Entities& quests) override;
};

/// Counts every cooldown down, and removes it at 0.
class QuestCooldownSystem : public System {
public:
    explicit QuestCooldownSystem(Contexts& contexts);

    void Execute() override;

private:
    Group<GameEntity> _cooldowns;
};

/// A normal level's start begins each quest's progress of that level at 0.
class QuestEarnedAmountResetSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestEarnedAmountResetSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Replaces a skipped quest, or one whose player asked for another, on a normal level.
class QuestSkipSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestSkipSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestSkipped().Added()) {}

private:
    bool Filter(GameEntity quest) const override;
    void Execute(const Entities& quests) override;
};

/// A completed normal level moves on every quest that is completed and has cooled down.
class QuestUpdateSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestUpdateSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Restores and stores whether each collection's current quest is completed.
class QuestCompletedUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestCompletedUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestCompleted().AddedOrRemoved()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity quest) const override { return quest.hasQuestData(); }
    void Execute(const Entities& quests) override;
};

/// A cooldown that ends while a normal level's win is on the screen moves its quest on at once.
class QuestUpdateOnCompleteSystem : public ReactiveSystem<GameEntity> {
public:
    explicit QuestUpdateOnCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestCooldown().Removed()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Counts the quests completed since the baseline at each completion.
class UpdateTotalQuestsCompletedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateTotalQuestsCompletedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::QuestCompleted().Added()) {}

private:
    bool Filter(GameEntity quest) const override { return quest.isQuestCompleted(); }
    void Execute(const Entities& quests) override;
};

} // namespace Tolvane
