// The stored levels of the structures, and the videos watched toward decorations.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"

namespace Tolvane {

/// Keeps a per-structure value under a key made from the structure's place. It writes also at the end of the
/// frame in which the value changed, so that a level reaches the disk together with the coins that paid
/// for it, even if the game is killed right after.
template <class Kind, class Value>
class IdleStructureValueUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    IdleStructureValueUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ecs::MatcherOf<Value>().Added()) {}

    void Initialize() override {
        for (const GameEntity structure : _contexts.game.GetGroup(ecs::MatcherOf<Kind>()).GetEntities()) {
            structure.Replace(Value{UserData::Read(Load(structure.Get<Kind>()), 0)});
        }
    }

    void Cleanup() override { Step(); }

protected:
    /// The key to write, after moving whatever an older key held there.
    virtual std::string Load(const Kind& place) const { return KeyOf(place); }
    virtual std::string KeyOf(const Kind& place) const = 0;

private:
    bool Filter(GameEntity entity) const override { return entity.Has<Value>() && entity.Has<Kind>(); }

    void Execute(const Entities& structures) override {
        for (const GameEntity structure : structures) {
            UserData::Write(KeyOf(structure.Get<Kind>()), structure.Get<Value>().Value);
        }
    }
};

/// A level under "Game.Idle.{Kind}.{island}-{area}-{index}.Level". The first island's levels were once
/// stored without the island; such a key is moved once, and wins over the new one.
template <class Kind>
class IdleStructureLevelUserDataSystem
    : public IdleStructureValueUserDataSystem<Kind, IdleStructureLevelComponent> {
public:
    IdleStructureLevelUserDataSystem(Contexts& contexts, const char* kindName)
        : IdleStructureValueUserDataSystem<Kind, IdleStructureLevelComponent>(contexts), _kindName(kindName) {
    }

private:
    std::string Load(const Kind& place) const override {
        const auto& [island, area, index] = place;
        const std::string key = KeyOf(place);
        if (island == 0) {
            const std::string old = fmt::format("Game.Idle.{}.{}-{}.Level", _kindName, area, index);
            if (UserData::Has(old)) {
                UserData::Write(key, UserData::Read(old, 0));
                UserData::Delete(old);
            }
        }
        return key;
    }

    std::string KeyOf(const Kind& place) const override {
        const auto& [island, area, index] = place;
        return fmt::format("Game.Idle.{}.{}-{}-{}.Level", _kindName, island, area, index);
    }

    const char* _kindName;
};

class IdleBuildingLevelUserDataSystem : public IdleStructureLevelUserDataSystem<IdleBuildingComponent> {
public:
    explicit IdleBuildingLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, "Building") {}
};

class IdleDecorationLevelUserDataSystem : public IdleStructureLevelUserDataSystem<IdleDecorationComponent> {
public:
    explicit IdleDecorationLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, "Decoration") {}
};

class IdleIslandUpgradeLevelUserDataSystem
    : public IdleStructureLevelUserDataSystem<IdleIslandUpgradeComponent> {
public:
    explicit IdleIslandUpgradeLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, "Upgrade") {}
};

/// The videos watched toward a decoration's next level. The key names no island, so decorations in the same
/// place of different islands share it.
class IdleDecorationAdsWatchedUserDataSystem
    : public IdleStructureValueUserDataSystem<IdleDecorationComponent, IdleStructureAdsWatchedComponent> {
public:
    using IdleStructureValueUserDataSystem::IdleStructureValueUserDataSystem;

private:
    std::string KeyOf(const IdleDecorationComponent& place) const override {
        return fmt::format("Game.Idle.Decoration.{}-{}.AdsWatched", place.AreaIndex, place.DecorationIndex);
    }
};

} // namespace Tolvane
