// The stored state of the daily quests, the day check, and what the game itself counts toward them.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

/// Loads "DailyQuestsConfig".
class InitializeDailyQuestConfigSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// The moment of the last roll, under "DailyQuest.Time". A start on another day than that takes a new one,
/// and asks for new tasks.
class DailyQuestUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit DailyQuestUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LastDailyQuests().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasLastDailyQuests(); }
    void Execute(const Entities& entities) override;
};

/// Today's tasks, under "DailyQuests.Quests". Tasks of another day, or ones this catalogue does not know,
/// are rolled anew.
class TodaysDailyQuestsUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TodaysDailyQuestsUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::TodaysDailyQuests().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasTodaysDailyQuests(); }
    void Execute(const Entities& entities) override;
};

/// The stars and chests, under "DailyQuests.State".
class DailyQuestStateUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit DailyQuestStateUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::DailyQuestState().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasDailyQuestState(); }
    void Execute(const Entities& entities) override;
};

class DailyQuestFirstLootUserDataSystem : public StoredValueSystem<DailyQuestFirstLootComponent> {
public:
    explicit DailyQuestFirstLootUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "DailyQuest.First", false) {}
};

/// Coins collected on the islands count toward "CollectIdleCoins" tasks.
class DailyQuestsCollectIdleCoinsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit DailyQuestsCollectIdleCoinsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleCollectCurrency().Added()) {}

private:
    void Execute(const Entities& entities) override;
};

/// A chest being opened shows its loot.
class DailyQuestLootPopupSystem : public ReactiveSystem<GameEntity> {
public:
    explicit DailyQuestLootPopupSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::DailyQuestLoot().Added()) {}

private:
    void Execute(const Entities& entities) override;
};

/// About once a second, rolls new tasks when the last roll is not from today.
class UpdateQuestsWhenDayEndsSystem : public System {
public:
    using System::System;

    void Execute() override;

private:
    double _remainTime = 0;
};

} // namespace Tolvane
