// The world's camera: dragged along the row of islands, coasting after a fling, held softly inside the open
// stretch, and flown to whatever the other views want to show.
#pragma once

#include "app/extensions/SceneExtensions.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"
#include "idle/OwnEntityView.h"

#include <optional>

namespace engine {
class Camera;
}

namespace Tolvane {

class IdleWorldView final : public OwnEntityView,
                            public engine::IDragHandler,
                            public engine::IPointerClickHandler,
                            public IAnyIdleAreaSelectedListener,
                            public IAnyIdleAreaSelectedRemovedListener,
                            public IAnyIdleCameraTargetPositionListener,
                            public IAnyIdleCameraTargetPositionRemovedListener {
public:
    static constexpr float MaxDragVelocity = 2500;
    static constexpr float SlowSmoothSeconds = 0.4F;
    static constexpr float FastSmoothSeconds = 0.25F;
    static constexpr float SoftClampDistance = 15;
    static constexpr float SoftClampSlowSeconds = 0.5F;
    static constexpr float SoftClampFastSeconds = 0.2F;
    static constexpr float HardClampDistance = 15;
    static constexpr float TransitionSeconds = 1;
    /// The world opens over the island of the area it shows, moved this share of the way towards that area:
    /// the area stands whole at the narrowest shape and the rest of its island beside it.
    static constexpr float OpeningTowardsArea = 0.2F;

    engine::Ref<engine::Camera> Camera;

    ENGINE_FIELDS_AFTER(OwnEntityView, Camera)

    /// Where the camera stands to look at the camera line where it passes `position`, held softly inside the
    /// open stretch unless `isHeld` is false.
    TransformData GetTransformData(engine::Vec3 position, bool isHeld = true);
    void RemoveSelectedArea();
    /// The area that the world opens on: the last one open to building where a building can still grow, or
    /// else the last one where anything was built; none before the islands are made.
    static GameEntity OpeningArea(GameContext& game);

    void OnBeginDrag(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void OnEndDrag(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    void OnAnyIdleAreaSelected(GameEntity entity, int islandIndex, int areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override {}
    void OnAnyIdleCameraTargetPosition(GameEntity entity, ecs::In<engine::Vec3> value, float zoom,
                                       bool overwriteFreeTransform) override;
    void OnAnyIdleCameraTargetPositionRemoved(GameEntity entity) override;

private:
    void OnEntityCreated(GameEntity entity) override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Once the islands have placed their areas, the camera is put over the opening area. Until the open
    /// stretch reaches that far it only holds the camera there, and says so.
    bool OpenOnTheArea();
    void StartDrag(engine::Vec2 screen);
    void UpdateDrag(engine::Vec2 screen);
    engine::Vec3 GroundUnder(engine::Vec2 screen) const;
    engine::Transform& CameraTransform() const;

    Plane _groundPlane;
    engine::Vec3 _dragWorldPosition{0};
    engine::Vec3 _cameraOffset{0};
    engine::Vec3 _cameraPosition{0};
    engine::Vec2 _velocity{0};
    engine::Vec2 _acceleration{0};
    bool _dragging = false;
    engine::Vec2 _dragScreenPosition{0};
    engine::Tween _cameraTransitionTween;
    float _clampXVelocity = 0;
    TransformData _cameraFreeTransformData;
    std::optional<TransformData> _cameraFocusTransformData;
    bool _isOpened = false;
};

/// Publishes the world's camera to the views that place things on the screen.
class IdleWorldCameraView final : public OwnEntityView {
private:
    void OnEntityCreated(GameEntity entity) override;
};

} // namespace Tolvane
