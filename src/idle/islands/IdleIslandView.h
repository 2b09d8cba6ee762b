// An island on screen: its areas, and the sign at its end that tells how the next island opens.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace engine {
class Text;
}

namespace Tolvane {

class IdleAreaView;

/// The sign for the next island; it grows away with confetti when that island opens.
class IdleIslandUnlockView : public UnityView, public IIdleIslandUnlockedListener {
public:
    static constexpr float FlyInSeconds = 1;

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity) override { Unlink(); }
    void OnIdleIslandUnlocked(GameEntity) override { PlayUnlockAnimation(); }

protected:
    void OnDestroy() override;

private:
    void PlayUnlockAnimation();

    engine::Tween _unlockAnimation;
};

/// The sign of an island that opens at a level: how far the player has come toward it.
class IdleIslandLevelUnlockView final : public IdleIslandUnlockView, public IAnyCompletedLevelsListener {
public:
    engine::Ref<engine::Text> LevelRequirementsText;

    ENGINE_FIELDS_AFTER(IdleIslandUnlockView, LevelRequirementsText)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyCompletedLevels(GameEntity, int completed) override { UpdateRequirement(completed); }

private:
    void OnDestroy() override;
    void UpdateRequirement(int completed);

    ListenerEntity<GameEntity> _listener;
};

class IdleIslandView final : public UnityView {
public:
    std::vector<engine::Ref<IdleAreaView>> Areas;
    engine::Ref<engine::Transform> SignParent;

    ENGINE_FIELDS_AFTER(UnityView, Areas, SignParent)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity) override { Unlink(); }

private:
    void OnDestroy() override { Unlink(); }

    engine::Ref<IdleIslandUnlockView> _unlockView;
};

} // namespace Tolvane
