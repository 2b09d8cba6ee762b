// The world's camera: dragged along the row of islands, coasting after a fling, held softly inside the open
// stretch, and flown to whatever the other views want to show.
#include "idle/world/IdleWorldView.h"

#include "engine/core/SmoothDamp.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {

using engine::Vec2;
using engine::Vec3;

// Moves the idle world's camera from sources that take turns: a pointer drag, the coasting after
// it, and a timed flight to a target. Drag and coasting leave their result in
// _cameraFreeTransformData, which Update puts on the camera while _cameraFocusTransformData is
// empty. A flight fills the focus and moves the camera from its tween, and the focus empties only
// when the flight back has ended. All of them get their camera stand from GetTransformData, which
// holds it to the line that IdleIslandCameraLineSystem measures. Until the view has opened over an
// area, Update and LateUpdate both retry OpenOnTheArea.
ENGINE_COMPONENT(IdleWorldView);
ENGINE_COMPONENT(IdleWorldCameraView);

void IdleWorldView::OnEntityCreated(GameEntity entity) {
    _groundPlane = Plane{engine::Up, 0};
    _cameraFreeTransformData = GetTransformData(CameraTransform().Position());
    TransformExtensions::Apply(CameraTransform(), _cameraFreeTransformData);
    // Raising this flag triggers IdleIslandLoadSystem, which gives the islands their assets;
    // OnDestroy lowers it and so triggers IdleIslandUnloadSystem.
    entity.isIdleWorld(true);
    entity.AddAnyIdleAreaSelectedListener(this);
    entity.AddAnyIdleAreaSelectedRemovedListener(this);
    entity.AddAnyIdleCameraTargetPositionListener(this);
    entity.AddAnyIdleCameraTargetPositionRemovedListener(this);
}

void IdleWorldView::OnDestroy() {
    // The tween's callback holds this view and moves its camera, so it must stop before anything
    // is taken down.
    _cameraTransitionTween.Kill();
    // Taken off before the entity goes, so that those who hide while the world is there hear of it.
    if (const GameEntity entity = _linkedEntity; entity && !entity.isDestroyed()) {
        entity.isIdleWorld(false);
    }
    OwnEntityView::OnDestroy();
    // The next visit starts with nothing selected and the camera free.
    GameContext& game = _contexts.game;
    if (game.hasIdleAreaSelected()) {
        game.RemoveIdleAreaSelected();
    }
    if (game.hasIdleCameraTargetPosition()) {
        game.RemoveIdleCameraTargetPosition();
    }
}

engine::Transform& IdleWorldView::CameraTransform() const {
    return Camera->transform();
}

// The offset is read by parts: x is how far the camera stands back, y the height of the look-at
// point and z its depth. A held call is no plain query: it moves _clampXVelocity on by one frame's
// time, so extra calls within a frame change the easing.
TransformData IdleWorldView::GetTransformData(Vec3 position, bool isHeld) {
    const IIdleConfig& config = _contexts.config.idle();
    const Vec3 offset = config.CameraOffset();
    const engine::Quat rotation = CameraTransform().Rotation();
    const Vec3 forward = rotation * engine::Forward;
    // The point on the line of look-at points that this position sees.
    const engine::Plane line = engine::Plane::Through({0, 0, offset.z}, engine::Forward);
    Vec3 point = position;
    if (const std::optional<float> along = line.Raycast({position, forward})) {
        point = position + forward * *along;
    } else if (const std::optional<float> back = line.Raycast({position, -forward})) {
        // The position is already past the line, so the line is found by looking backwards. If
        // both rays miss, the position itself serves as the point.
        point = position - forward * *back;
    }
    point.y = offset.y;
    if (isHeld && _contexts.game.hasIdleIslandCameraLine()) {
        const auto& cameraLine = _contexts.game.idleIslandCameraLine();
        const float clamped = std::clamp(point.x, cameraLine.MinX, cameraLine.MaxX);
        // The further out, the quicker the pull back: with MaxX 40 and x 46 the stray is 6 / 15 =
        // 0.4, and the smoothing time falls from 0.5 to 0.38 seconds.
        const float stray = engine::Clamp01(std::abs(point.x - clamped) / SoftClampDistance);
        const float smooth = engine::Lerp(SoftClampSlowSeconds, SoftClampFastSeconds, stray);
        point.x = engine::SmoothDamp(point.x, clamped, _clampXVelocity, smooth, engine::Time::DeltaTime());
        // The soft pull alone could be outrun by a fast drag; this is the hard stop, at x 55 for a
        // MaxX of 40.
        point.x =
            std::clamp(point.x, cameraLine.MinX - HardClampDistance, cameraLine.MaxX + HardClampDistance);
    }
    return {point - offset.x * engine::Normalized(forward), rotation};
}

Vec3 IdleWorldView::GroundUnder(Vec2 screen) const {
    return PlaneExtensions::GetInputPosition(_groundPlane, *Camera, screen);
}

// The ground point and the camera position must be taken at the same moment, because UpdateDrag
// measures the whole movement from this pair.
void IdleWorldView::StartDrag(Vec2 screen) {
    _dragWorldPosition = GroundUnder(screen);
    _cameraOffset = CameraTransform().Position() - _dragWorldPosition;
    _cameraPosition = CameraTransform().Position();
}

void IdleWorldView::UpdateDrag(Vec2 screen) {
    _dragScreenPosition = screen;
    // The ray is cast from where the camera stood when this stretch of the drag began.
    const Vec3 standing = CameraTransform().Position();
    // Casting from the moved camera would count its own movement as pointer movement. The camera
    // is put back at once, since only Update applies the result of a drag.
    CameraTransform().SetPosition(_cameraPosition);
    const Vec3 ground = GroundUnder(screen);
    CameraTransform().SetPosition(standing);
    // The camera goes against the pointer, so that the grabbed ground stays under it: grabbed at x
    // 10 and now over x 13, the camera moves 3 to the left. GetTransformData then fixes height and
    // depth again.
    _cameraFreeTransformData = GetTransformData(_cameraPosition - (ground - _dragWorldPosition));
}

void IdleWorldView::OnBeginDrag(const engine::PointerEvent& eventData) {
    RemoveSelectedArea();
    _dragging = true;
    StartDrag(eventData.Position);
}

void IdleWorldView::OnDrag(const engine::PointerEvent& eventData) {
    UpdateDrag(eventData.Position);
    const float seconds = engine::Time::DeltaTime();
    // A frame of no time gives no speed; the last one stands.
    if (seconds > 0) {
        _velocity = eventData.Delta / seconds;
        // Only the length is cut, not the direction: 50 pixels in 0.016 seconds give 3125, which
        // is scaled down to 2500.
        if (const float speed = glm::length(_velocity); speed > MaxDragVelocity) {
            _velocity *= MaxDragVelocity / speed;
        }
    }
    // This is the state that SmoothDamp keeps between frames in Update; cleared, the slowing
    // starts afresh from the newly measured speed.
    _acceleration = Vec2(0);
}

void IdleWorldView::OnEndDrag(const engine::PointerEvent&) {
    _dragging = false;
}

void IdleWorldView::OnPointerClick(const engine::PointerEvent&) {
    RemoveSelectedArea();
}

void IdleWorldView::RemoveSelectedArea() {
    GameContext& game = _contexts.game;
    if (!game.hasIdleAreaSelected()) {
        return;
    }
    game.RemoveIdleAreaSelected();
    // The target goes only together with a selection; one that was set with no area selected is
    // left alone by drags and clicks.
    if (game.hasIdleCameraTargetPosition()) {
        game.RemoveIdleCameraTargetPosition();
    }
}

// Later finds overwrite earlier ones, so the last match wins, and an area that can grow beats any
// that is merely built on. If area 2 of island 0 can grow and island 1 only has finished
// buildings, area 2 of island 0 is chosen. Indices must run without gaps, as each loop ends at the
// first one missing.
GameEntity IdleWorldView::OpeningArea(GameContext& game) {
    GameEntity growing;
    GameEntity built;
    for (int island = 0; const GameEntity islandEntity = game.GetEntityWithIdleIsland(island); ++island) {
        if (!islandEntity.isIdleIslandUnlocked()) {
            continue;
        }
        for (int area = 0; const GameEntity areaEntity = game.GetEntityWithIdleArea(island, area); ++area) {
            for (const GameEntity building : game.GetEntitiesWithIdleBuilding(island, area)) {
                if (building.isIdleStructureUnlockable() && !building.isIdleStructureMaxed()) {
                    growing = areaEntity;
                }
                if (building.hasIdleStructureLevel() && building.idleStructureLevel().Value > 0) {
                    built = areaEntity;
                }
            }
        }
    }
    if (growing) {
        return growing;
    }
    return built ? built : game.GetEntityWithIdleArea(0, 0);
}

// True means only that the camera is being held and Update must not move it. False covers both a
// finished opening and areas or island views that are not there yet; _isOpened tells the two
// apart.
bool IdleWorldView::OpenOnTheArea() {
    GameContext& game = _contexts.game;
    const GameEntity area = OpeningArea(game);
    if (!area || !area.hasPosition3()) {
        return false;
    }
    const GameEntity island = game.GetEntityWithIdleIsland(area.idleArea().IslandIndex);
    IView* const islandView = island && island.hasView() ? island.view().Value.Get() : nullptr;
    if (!islandView) {
        return false;
    }
    Vec3 target = area.position3().Value;
    const float middle = islandView->gameObject().transform().Position().x;
    // With the island's middle at x 20 and the area at x 35, the camera opens at 20 + 15 * 0.2 =
    // 23.
    target.x = middle + (target.x - middle) * OpeningTowardsArea;
    // The line follows the buildings that the islands have just placed; until it reaches this far it would
    // pull the camera back, so the camera is only held there, and no frame shows where it stood before.
    if (game.hasIdleIslandCameraLine()) {
        const auto& line = game.idleIslandCameraLine();
        if (target.x < line.MinX || target.x > line.MaxX) {
            if (!_cameraFocusTransformData) {
                TransformExtensions::Apply(CameraTransform(), GetTransformData(target, false));
            }
            return true;
        }
    }
    _isOpened = true;
    // Cleared before the held call below, or a leftover pull would push the camera off the target.
    _clampXVelocity = 0;
    _velocity = Vec2(0);
    _cameraFreeTransformData = GetTransformData(target);
    if (!_cameraFocusTransformData) {
        TransformExtensions::Apply(CameraTransform(), _cameraFreeTransformData);
    }
    return false;
}

void IdleWorldView::LateUpdate() {
    // The islands may have placed their areas after this view's update in this frame.
    if (!_isOpened) {
        OpenOnTheArea();
    }
}

void IdleWorldView::Update() {
    if (!_isOpened && OpenOnTheArea()) {
        return;
    }
    const float seconds = engine::Time::DeltaTime();
    if (seconds <= 0) {
        return;
    }
    // A fast fling is damped over 0.25 seconds and a slow one over up to 0.4. This also runs
    // during drags and flights, so old speed does not wait for their end.
    const float speed = engine::Clamp01(glm::length(_velocity) / MaxDragVelocity);
    _velocity = engine::SmoothDamp(_velocity, Vec2(0), _acceleration,
                                   engine::Lerp(SlowSmoothSeconds, FastSmoothSeconds, speed), seconds);
    if (_cameraFocusTransformData) {
        return;
    }
    if (!_dragging) {
        // Coasting is a drag by an imagined pointer, anchored anew each frame and moved on by the
        // remaining speed. It runs at zero speed too, which is what lets the soft clamp bring a
        // stray camera back after release.
        StartDrag(_dragScreenPosition);
        UpdateDrag(_dragScreenPosition + _velocity * seconds);
    }
    TransformExtensions::Apply(CameraTransform(), _cameraFreeTransformData);
}

void IdleWorldView::OnAnyIdleAreaSelected(GameEntity, int islandIndex, int areaIndex) {
    const GameEntity area = _contexts.game.GetEntityWithIdleArea(islandIndex, areaIndex);
    if (area && area.hasPosition3()) {
        // The last argument makes the area's framing the free position on arrival, so deselecting
        // afterwards leaves the camera over the area and only undoes the zoom.
        _contexts.game.ReplaceIdleCameraTargetPosition(area.position3().Value,
                                                       _contexts.config.idle().BuildingZoomOnFocus(), true);
    }
}

void IdleWorldView::OnAnyIdleCameraTargetPosition(GameEntity, ecs::In<Vec3> value, float zoom,
                                                  bool overwriteFreeTransform) {
    const TransformData framing = GetTransformData(value);
    // Zoom is the share of the way from the framing position to the target: at 0.25, a camera 40
    // away comes 10 closer.
    const TransformData focus{framing.Position + (value - framing.Position) * engine::Clamp01(zoom),
                              framing.Rotation};
    _cameraFocusTransformData = focus;
    const TransformData start = TransformExtensions::GetTransformData(CameraTransform());
    _cameraTransitionTween.Kill();
    _cameraTransitionTween =
        engine::tween::Value(*this, 0.0F, 1.0F, TransitionSeconds, [this, start, focus](float t) {
            TransformExtensions::Apply(CameraTransform(), TransformData::Lerp(start, focus, t));
        });
    if (overwriteFreeTransform) {
        _cameraTransitionTween = _cameraTransitionTween.OnComplete(
            [this, value] { _cameraFreeTransformData = GetTransformData(value); });
    }
}

void IdleWorldView::OnAnyIdleCameraTargetPositionRemoved(GameEntity) {
    _cameraTransitionTween.Kill();
    if (!_cameraFocusTransformData) {
        return;
    }
    const TransformData start = TransformExtensions::GetTransformData(CameraTransform());
    _cameraTransitionTween =
        engine::tween::Value(*this, 0.0F, 1.0F, TransitionSeconds, [this, start](float t) {
            // The free position is read at each step and not captured, so a drag during the way
            // back moves the place the camera returns to. The focus stays set until the end to
            // keep Update from applying that position early.
            TransformExtensions::Apply(CameraTransform(),
                                       TransformData::Lerp(start, _cameraFreeTransformData, t));
        }).OnComplete([this] { _cameraFocusTransformData.reset(); });
}

void IdleWorldCameraView::OnEntityCreated(GameEntity entity) {
    entity.AddIdleWorldCamera(gameObject().GetComponent<engine::Camera>());
}

} // namespace Tolvane
