// What each area earns, when it may be collected again, and when it was collected last.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// An area earns the gains of its buildings, raised by 5 % for each level of decorations and island
/// upgrades anywhere on its island.
class IdleAreaCurrencyGainSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleAreaCurrencyGainSystem(Contexts& contexts);

    /// The income of `baseGain` with `bonusLevels`, in single precision, halves to even.
    static int Income(int bonusLevels, int baseGain);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& buildings) override;

    Group<GameEntity> _bonuses;
};

/// The moment from which an area may be collected again: its cooldown after the last collect, or five
/// seconds once after the world's very first building.
class IdleCollectTimeSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleCollectTimeSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& areas) override;
};

/// Flags each earning area whose collect time has passed, every frame.
class IdleReadyToCollectSystem : public System {
public:
    explicit IdleReadyToCollectSystem(Contexts& contexts);

    void Execute() override;

private:
    Group<GameEntity> _areas;
};

/// Keeps each area's last collect. The first island's areas keep the key that names only the area; those
/// of later islands have keys of their own, which a key of the old form seeds once.
class IdleAreaLastCollectedUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleAreaLastCollectedUserDataSystem(Contexts& contexts);

    void Initialize() override;
    /// A collect's payment is stored at the end of its frame, coins and stars alike, and so is its moment:
    /// a kill then loses both or neither.
    void Cleanup() override { Step(); }

    static std::string KeyOf(int islandIndex, int areaIndex);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& areas) override;
};

/// Keeps a single notification for the earliest collect still to come, if it is a minute away or more.
class IdleReadyToCollectNotificationsSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr int NotificationId = 150;

    explicit IdleReadyToCollectNotificationsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& areas) override;

    Group<GameEntity> _timed;
    std::vector<engine::DateTime> _times;
};

} // namespace Tolvane
