// A structure of the world on screen: its visual for the current level, swapped with a flourish on a
// level-up.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"

namespace engine {
class Template;
class Transform;
} // namespace engine

namespace Tolvane {

/// Shows the level present at the link as it is; every later level is flown to, swapped and grown in.
class IdleStructureView : public UnityView,
                          public IIdleStructureConfigListener,
                          public IIdleStructureLevelListener,
                          public IIdleStructureMaxLevelListener {
public:
    static constexpr float SwapDelaySeconds = 1;

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity entity) override;

    void OnIdleStructureConfig(GameEntity, const std::shared_ptr<const IdleStructureConfig>&) override {}
    void OnIdleStructureLevel(GameEntity entity, int level) override;
    void OnIdleStructureMaxLevel(GameEntity, int) override {}

    /// None while the level has no visual of its own.
    engine::GameObject* CurrentVisual() const { return _visual.Get(); }

protected:
    /// The template of a level's visual; none if the level has no visual.
    virtual std::shared_ptr<engine::Template> GetPrefab(int level) = 0;
    virtual void OnSpawn(engine::GameObject& visual) = 0;
    /// The kind's own growing in, at the end of the level-up sequence.
    virtual void AppendSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) = 0;
    /// Runs once the level is shown, after its sequence if it plays one.
    virtual void OnLevelShown() {}
    /// Grows each direct child of the visual in, as decorations and island upgrades do.
    void AppendChildrenSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual);
    static std::shared_ptr<engine::Template> LoadPrefab(const std::string& name);
    void OnDestroy() override;

    engine::Ref<engine::GameObject> _visual;
    engine::Tween _levelUpSequence;
    bool _playAnimation = false;

private:
    void RemoveListeners();
};

class IdleDecorationView final : public IdleStructureView {
private:
    std::shared_ptr<engine::Template> GetPrefab(int level) override;
    void OnSpawn(engine::GameObject&) override {}
    void AppendSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) override {
        AppendChildrenSpawnAnimation(sequence, visual);
    }
};

class IdleIslandUpgradeView final : public IdleStructureView {
private:
    std::shared_ptr<engine::Template> GetPrefab(int level) override;
    void OnSpawn(engine::GameObject&) override {}
    void AppendSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) override {
        AppendChildrenSpawnAnimation(sequence, visual);
    }
};

} // namespace Tolvane
