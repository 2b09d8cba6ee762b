// A building on its plot: its look per level, its breathing, and the marker that asks for it to be built.
#pragma once

#include "app/extensions/SceneExtensions.h"
#include "idle/structures/IdleStructureView.h"

namespace engine {
class CanvasGroup;
class MeshRenderer;
} // namespace engine

namespace Tolvane {

class IdleBuildingView final : public IdleStructureView,
                               public IIdleStructureAffordableListener,
                               public IIdleStructureAffordableRemovedListener,
                               public IIdleStructureUpgradableListener,
                               public IIdleStructureUpgradableRemovedListener {
public:
    static constexpr float HintFadeSeconds = 0.2F;
    static constexpr float HintPulseScale = 0.7F;
    static constexpr float HintPulseSeconds = 1;
    static constexpr float IdleStartSpread = 1;

    engine::Ref<engine::CanvasGroup> HintView;

    ENGINE_FIELDS_AFTER(IdleStructureView, HintView)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnIdleStructureLevel(GameEntity entity, int level) override;
    void OnIdleStructureAffordable(GameEntity) override { UpdateHint(HintFadeSeconds); }
    void OnIdleStructureAffordableRemoved(GameEntity) override { UpdateHint(HintFadeSeconds); }
    void OnIdleStructureUpgradable(GameEntity) override { UpdateHint(HintFadeSeconds); }
    void OnIdleStructureUpgradableRemoved(GameEntity) override { UpdateHint(HintFadeSeconds); }

    /// Levels past the last visual go round the visuals from the first built one again.
    static int VisualIndex(int level, int maxBuildingVisuals);

private:
    std::shared_ptr<engine::Template> GetPrefab(int level) override;
    void OnSpawn(engine::GameObject& visual) override;
    void AppendSpawnAnimation(engine::Tween& sequence, engine::GameObject& visual) override;
    void OnLevelShown() override;
    void OnDestroy() override;
    void UpdateHint(float fadeSeconds);
    void ShowHint();
    void HideHint(float fadeSeconds);

    RendererExtensions::PropertyBlock _mpb;
    engine::Tween _idleAnimation;
    bool _hintVisible = false;
    engine::Tween _hintTween;
    engine::Tween _hintFade;
};

/// On a building's visual: the renderer that takes the area's colour, and a sign that swings on its own beat.
class IdleBuildingAssetView final : public engine::Component {
public:
    static constexpr float MaxAngle = 12;
    static constexpr float Duration = 4;

    engine::Ref<engine::MeshRenderer> RendererToColor;
    engine::Ref<engine::Transform> SignParent;

    ENGINE_FIELDS_AFTER(Component, RendererToColor, SignParent)

private:
    void Awake() override;
    void Update() override;

    float _t = 0;
};

/// Scenery that travels a stretch and starts over, for ever.
class IdleTrainView final : public UnityView {
public:
    engine::Vec3 Speed{0};
    float Duration = 20;

    ENGINE_FIELDS_AFTER(UnityView, Speed, Duration)

private:
    void Awake() override;
};

} // namespace Tolvane
