// The ways in which skins unlock without the player opening the skin screen.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Gives a timed skin its unlock moment: the first start at which it existed plus its unlock order in
/// seconds. The moment is stored, so later starts keep it.
class SkinTimeUnlockUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinTimeUnlockUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& skins) override;
};

/// Unlocks the level skins whose threshold the completed levels reach, at each level start.
class SkinLevelUnlockSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinLevelUnlockSystem(Contexts& contexts);

private:
    void Execute(const Entities& entities) override;
};

/// Unlocks the quest skins whose threshold the completed quests reach, at each level start.
class SkinQuestUnlockSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinQuestUnlockSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Unlocks each timed skin in the first frame at or after its moment.
class SkinTimeUnlockSystem : public System {
public:
    explicit SkinTimeUnlockSystem(Contexts& contexts);

    void Execute() override;

private:
    Group<GameEntity> _timedSkins;
};

/// Without the puzzle feature, an owned puzzle skin is kept as one bought with coins and the others go.
class HidePuzzleUnlockableSkinsSystem : public System {
public:
    explicit HidePuzzleUnlockableSkinsSystem(Contexts& contexts);

    void Initialize() override;

private:
    Group<GameEntity> _skins;
};

} // namespace Tolvane
