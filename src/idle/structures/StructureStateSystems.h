// The flags that tell what a structure can do: locked, unlockable, upgradable, affordable and maxed.
#pragma once

#include "model/Systems.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {

/// A building whose next level the paying balance covers: hammers with the hammer switch on, else coins.
class IdleStructureAffordableSystem : public ReactiveSystem<GameEntity> {
public:
    // A balance belongs to no single building, so any of these changes makes Execute judge every
    // priced building again.
    explicit IdleStructureAffordableSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Currency().Added(), GameMatcher::Hammer().Added(),
                         GameMatcher::IdleCurrencyCosts().Added()),
          _priced(contexts.game.GetGroup(GameMatcher::IdleCurrencyCosts())) {}

private:
    void Execute(const Entities&) override {
        const GameContext& game = _contexts.game;
        const bool inHammers = _contexts.config.brevanor().EnableHammer();
        // IdleStructureCurrencyCostsSystem picks the unit of the price by the same switch, so
        // balance and price are compared in one currency.
        const bool hasBalance = inHammers ? game.hasHammer() : game.hasCurrency();
        const int balance = !hasBalance ? 0 : inHammers ? game.hammer().Value : game.currency().Value;
        for (const GameEntity building : _priced.GetEntities()) {
            // An exact match is enough: 3 hammers cover a price of 3. Without a balance component
            // the answer is false even for a price of 0.
            building.isIdleStructureAffordable(hasBalance && balance >= building.idleCurrencyCosts().Value);
        }
    }

    Group<GameEntity> _priced;
};

/// The areas open one after another: an area's structures can be built once building 0 of the area before
/// it, on this island or at the end of the previous one, is at its highest level.
class IdleStructureUnlockableSystem : public ReactiveSystem<GameEntity> {
public:
    // The maxed trigger is the one that opens an area when building 0 of the area before it is
    // finished. The others cover structures and islands that appear or change later.
    explicit IdleStructureUnlockableSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureUpgrade().Added(),
                         GameMatcher::IdleIslandUnlocked().AddedOrRemoved(),
                         GameMatcher::StartLevel().Added(), GameMatcher::IdleLevelCosts().Added(),
                         GameMatcher::IdleDecoration().Added(), GameMatcher::IdleBuilding().Added(),
                         GameMatcher::IdleIslandUpgrade().Added(),
                         GameMatcher::IdleStructureMaxed().AddedOrRemoved(),
                         GameMatcher::IdleStructureLocked().AddedOrRemoved()),
          _structures(contexts.game.GetGroup(GameMatcher::IdleStructureNextConfig())) {}

private:
    void Execute(const Entities&) override {
        // The loop walks a copy, so it does not depend on the group's iterators while flags are
        // being written; as a member, the buffer keeps its memory between runs.
        _buffer.assign(_structures.begin(), _structures.end());
        for (const GameEntity structure : _buffer) {
            const auto [island, area] = PredecessorOf(structure);
            const GameEntity predecessor = _contexts.game.GetEntityWithIdleBuilding(island, area, 0);
            // No building at the preceding place means nothing to wait for, which is how the very
            // first area opens.
            structure.isIdleStructureUnlockable(!predecessor || predecessor.isIdleStructureMaxed());
        }
    }

    // Gives the island and area to wait for. Area 2 of island 1 waits for {1, 1}; area 0 of island
    // 1 waits for {0, 3} if island 0 has 4 areas; area 0 of island 0 yields {-1, -1}, as does a
    // structure of none of the three kinds.
    std::pair<int, int> PredecessorOf(GameEntity structure) const {
        std::pair<int, int> place{-1, -1};
        if (structure.hasIdleBuilding()) {
            place = {structure.idleBuilding().IslandIndex, structure.idleBuilding().AreaIndex};
        } else if (structure.hasIdleDecoration()) {
            place = {structure.idleDecoration().IslandIndex, structure.idleDecoration().AreaIndex};
        } else if (structure.hasIdleIslandUpgrade()) {
            place = {structure.idleIslandUpgrade().IslandIndex, structure.idleIslandUpgrade().AreaIndex};
        } else {
            return place;
        }
        auto [island, area] = place;
        if (area - 1 >= 0) {
            return {island, area - 1};
        }
        if (island - 1 < 0) {
            return {island - 1, -1};
        }
        const auto& islands = _contexts.config.idle().IdleIslands();
        // The size becomes an int before 1 is taken off, so an island without areas gives -1
        // rather than a wrapped unsigned value.
        return {island - 1, static_cast<int>(islands.at(island - 1).Areas.size()) - 1};
    }

    Group<GameEntity> _structures;
    std::vector<GameEntity> _buffer;
};

/// A structure of an island that is not open yet.
class IdleStructureLockedSystem : public ReactiveSystem<GameEntity> {
public:
    // The next config is a trigger so that structures set up after their island also receive the
    // flag.
    explicit IdleStructureLockedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleIslandUnlocked().AddedOrRemoved(),
                         GameMatcher::IdleLevel().Added(), GameMatcher::IdleStructureNextConfig().Added()),
          _structures(contexts.game.GetGroup(GameMatcher::IdleStructureNextConfig())) {}

private:
    void Execute(const Entities&) override {
        for (const GameEntity structure : _structures.GetEntities()) {
            // Read without a check: whatever carries a next config must also carry its island
            // index.
            const GameEntity island =
                _contexts.game.GetEntityWithIdleIsland(structure.idleStructureOnIsland().Value);
            // A missing island counts as locked, the reverse of the missing predecessor in
            // IdleStructureUnlockableSystem.
            structure.isIdleStructureLocked(!island || !island.isIdleIslandUnlocked());
        }
    }

    Group<GameEntity> _structures;
};

// Marks structures that have reached their highest level. The flag feeds both the unlockable and
// the upgradable system, so it ends a structure's own upgrades and may open the next area.
class IdleStructureMaxedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleStructureMaxedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

private:
    // Only a level write triggers this, so the maximum has to be on the entity by then; without it
    // the flag stays as it was.
    bool Filter(GameEntity entity) const override {
        return entity.hasIdleStructureLevel() && entity.hasIdleStructureMaxLevel();
    }

    void Execute(const Entities& structures) override {
        for (const GameEntity structure : structures) {
            // With a maximum of 5, level 4 clears the flag and level 5 sets it. A level above the
            // maximum, such as a stored 7, counts as maxed too.
            structure.isIdleStructureMaxed(structure.idleStructureLevel().Value >=
                                           structure.idleStructureMaxLevel().Value);
        }
    }
};

/// Whether a structure can take another level. Only buildings wait for their island to open.
class IdleStructureUpgradableSystem : public ReactiveSystem<GameEntity> {
public:
    // The kind triggers matter for a new structure that is neither maxed nor locked: no flag
    // changes on it, yet it must become upgradable.
    explicit IdleStructureUpgradableSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleDecoration().Added(), GameMatcher::IdleBuilding().Added(),
                         GameMatcher::IdleIslandUpgrade().Added(),
                         GameMatcher::IdleStructureMaxed().AddedOrRemoved(),
                         GameMatcher::IdleStructureLocked().AddedOrRemoved()) {}

private:
    // Price plays no part here; the balance is judged by IdleStructureAffordableSystem and again
    // by the system that takes the payment.
    void Execute(const Entities& structures) override {
        for (const GameEntity structure : structures) {
            const bool isMaxed = structure.isIdleStructureMaxed();
            if (structure.hasIdleBuilding()) {
                structure.isIdleStructureUpgradable(!isMaxed && !structure.isIdleStructureLocked());
            }
            // On a closed island an unfinished decoration is still upgradable, while a building
            // there is not.
            if (structure.hasIdleIslandUpgrade() || structure.hasIdleDecoration()) {
                structure.isIdleStructureUpgradable(!isMaxed);
            }
        }
    }
};

} // namespace Tolvane
