/*
 * Shows a pin, finds out whether a finger is on it, and slides it out when it is tapped or dragged
 * far enough. The entity's line data supplies the points from which the colliders, the visible
 * model and the pull direction are built, so nothing can be touched before it arrives. Drag events
 * only record where the finger is; FollowFinger then moves the pin in fixed steps. Tap and drag
 * both end in RemoveStick, which sets _complete, and from then on the pin ignores input.
 */
#include "game/pins/StickView.h"

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "game/meshes/MeshGenerator.h"
#include "levels/PlayRecord.h"
#include "model/config/AppConfig.h"
#include "model/values/ChallengeTypes.h"
#include "services/audio/AudioRequests.h"
#include "ui/looks/Looks.h"

#include <limits>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(StickView);

using engine::Vec3;

namespace {

constexpr float PinRadius = 0.5F;
/// Of the touch area along the pin, in world units.
constexpr float TouchRadius = 3;
/// A pin that is dragged further than this goes the rest of the way by itself.
constexpr float PullThreshold = 1;
constexpr float SlideDistance = 100;
// Used in place of SlideDistance on levels that count moves.
constexpr float ChallengeSlideDistance = 130;
constexpr float SlideSeconds = 0.4F;
constexpr float SwooshVolume = 0.5F;
constexpr float RingOffset = 1.2F;
/// From the ring's origin to the middle of its hole.
constexpr float RingHole = 0.45F;
constexpr Vec3 TowardsCamera = -engine::Forward;

} // namespace

Vec3 StickView::RingCentre(const LineData& line) {
    const Vec3 end = line.Points.back();
    // The ring's hole lies 1.65 beyond the last point, in line with the pin. A pin from (0, 0, 0)
    // to (4, 0, 0) has its ring centre at (5.65, 0, 0).
    return end + (RingOffset + RingHole) * engine::Normalized(end - line.Points.front());
}

void StickView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorStickDataListener(this);
    entity.AddAnySkinSelectedListener(this);
    _camera = contexts.game.camera().Value;
}

void StickView::OnEnable() {
    UnityView::OnEnable();
    // Registered only while enabled; OnDisable undoes these steps in reverse order.
    engine::Input::Current().AddRaycaster(this);
}

void StickView::OnDisable() {
    engine::Input::Current().RemoveRaycaster(this);
    UnityView::OnDisable();
}

std::optional<engine::PointerHit> StickView::Raycast(engine::Vec2 screenPoint) const {
    // The raycaster can be registered before Link or the line data has come, so both are checked
    // before use.
    if (_complete || !_lineData || !_camera || !_camera->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const auto onScreen = [this](Vec3 world) { return engine::Vec2(_camera->WorldToScreenPoint(world)); };
    // The line's points are for the pin at rest; adding the position keeps the touch area on a pin
    // that is partly pulled.
    const Vec3 offset = transform().Position();
    const Vec3 tip = offset + _lineData->Points.front();
    const Vec3 end = offset + _lineData->Points.back();
    const engine::Vec2 ring = onScreen(offset + RingCentre(*_lineData));
    const engine::Vec2 from = onScreen(tip);
    const engine::Vec2 to = onScreen(end);

    // Pixels a world unit at the pin, and a canvas unit.
    const float worldScale = glm::distance(onScreen(end), onScreen(end + engine::Right));
    const engine::Vec2 reference = _contexts.config.app().ReferenceResolution();
    const engine::Vec2 screen = engine::Screen::Size();
    // The smaller ratio decides. With a reference of 1000 by 2000 and a screen of 1000 by 1600 the
    // scale is 0.8, so the ring's touch radius is 136 pixels.
    const float canvasScale = std::min(screen.x / reference.x, screen.y / reference.y);

    const float toRing = glm::distance(screenPoint, ring);
    const engine::Vec2 along = to - from;
    // Projects the finger onto the pin: 0 is the first point, 1 the last. Clamping makes a finger
    // beyond an end measure its distance to that end, and a pin that shrinks to one pixel position
    // uses that point instead of dividing by zero.
    const float share =
        glm::dot(along, along) > 0
            ? std::clamp(glm::dot(screenPoint - from, along) / glm::dot(along, along), 0.0F, 1.0F)
            : 0.0F;
    const float toPin = glm::distance(screenPoint, from + share * along);
    // Being within either area is enough; only a finger outside both misses.
    if (toRing > RingTouchRadius * canvasScale && toPin > TouchRadius * worldScale) {
        return std::nullopt;
    }
    // Ahead of the colliders under the same camera, which know nothing of rings.
    return engine::PointerHit{&gameObject(), engine::PointerHit::Surface::World,
                              static_cast<int>(_camera->Depth) + 1, toRing};
}

void StickView::OnBrevanorStickData(GameEntity, const std::shared_ptr<const LineData>& value) {
    _lineData = value;
    // Set before GetDisplay, which builds the model from the vector and the length. The first and
    // last points must differ, since PullDirection divides by this length.
    _stickVector = value->Points.back() - value->Points.front();
    _length = glm::length(_stickVector);
    // The solid collider and the 2D one are each optional, but the touch collider must be set.
    if (Collider) {
        Collider->SetSharedMesh(MeshGenerator::GetStickMesh(value->Points, PinRadius));
    }
    if (Collider2D) {
        Collider2D->SetPath(MeshGenerator::GetPolygonColliderPath(PinRadius, value->Points));
    }
    TouchCollider->SetSharedMesh(MeshGenerator::GetStickMesh(value->Points, TouchRadius));
    GetDisplay();
}

void StickView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    // A skin can change before the line data is there, and no pin can be built without its points.
    if (type == SkinType::Pin && _lineData) {
        GeneratePin(Looks::Shown<PinSkinData>(id));
    }
}

void StickView::OnBeginDrag(const engine::PointerEvent& eventData) {
    if (!_contexts.game.isInputBlock()) {
        _isDragging = true;
        _dragPosition = WorldPointOf(eventData);
        // Taking off the pin's own offset lets a second drag go on from where the first one
        // stopped. If the pin is already 0.4 out, the new drag starts at a distance of 0.4 and not
        // at 0.
        _startPosition = _dragPosition - transform().Position();
    }
}

void StickView::OnDrag(const engine::PointerEvent& eventData) {
    if (!_contexts.game.isInputBlock()) {
        _dragPosition = WorldPointOf(eventData);
    }
}

void StickView::OnEndDrag(const engine::PointerEvent&) {
    if (!_contexts.game.isInputBlock()) {
        // A flick can be over before the next fixed step has seen it.
        FollowFinger();
        _isDragging = false;
    }
}

void StickView::OnPointerClick(const engine::PointerEvent&) {
    // The check of _complete keeps a tap from spending a second move on a pin that is already on
    // its way out.
    if (!_contexts.game.isInputBlock() && !_complete) {
        RemoveStick();
    }
}

void StickView::FollowFinger() {
    if (!_isDragging || _complete) {
        return;
    }
    // Only the finger's movement along the pin counts; sideways movement adds nothing.
    const float distance = glm::dot(_dragPosition - _startPosition, PullDirection());
    if (distance > PullThreshold) {
        RemoveStick();
    } else if (distance > _currentDistance) {
        _currentDistance = distance;
        transform().SetPosition(distance * PullDirection());
    }
}

void StickView::RemoveStick() {
    GameContext& game = _contexts.game;
    const bool countsMoves = CountsMoves();
    if (countsMoves) {
        const int moves = game.challengeRemainingMoves().Value;
        // Leaves before anything has changed, so with no moves left the pin stays in place and can
        // still be touched.
        if (moves <= 0) {
            return;
        }
        game.ReplaceChallengeRemainingMoves(moves - 1);
    }
    // Works on a copy of the set and puts it back through Replace, so the component changes as a
    // whole.
    auto blockers = game.idleOpenButtonBlockers().Value;
    blockers.insert(this);
    game.ReplaceIdleOpenButtonBlockers(blockers);

    _linkedEntity.isBrevanorStickComplete(true);
    // From here Raycast, FollowFinger and OnPointerClick all pass this pin over.
    _complete = true;
    _isDragging = false;
    // No finger distance exceeds this, so a drag cannot move the pin while the tween has it.
    _currentDistance = std::numeric_limits<float>::max();
    // Starts slowly and speeds up over 0.4 seconds, then switches the object off.
    engine::tween::Move(*this, (countsMoves ? ChallengeSlideDistance : SlideDistance) * PullDirection(),
                        SlideSeconds)
        .WithEase(engine::Ease::InQuad)
        .OnComplete([this] { gameObject().SetActive(false); });

    game.CreateEntity().AddBrevanorPulled(_lineData->Id);
    RequestImpact(_contexts, ImpactFeedback::Medium);
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, SwooshSound).AddVolume(SwooshVolume);
    game.isChallengeMoveInProgress(true);
}

Vec3 StickView::WorldPointOf(const engine::PointerEvent& eventData) const {
    // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
    return _camera->ScreenToWorldPoint({eventData.Position, -_camera->transform().Position().z});
}

bool StickView::CountsMoves() const {
    const GameContext& game = _contexts.game;
    // True only on a challenge level whose limit is a number of moves; other levels let pins go
    // free of charge.
    if (!IsLevelType(game, LevelTypes::Challenge)) {
        return false;
    }
    // Both difficulties have the same kind of limit.
    const GameEntity challenge =
        game.GetEntityWithChallengeLevel(game.currentLevel().Value, ChallengeDifficulty::Normal);
    return challenge && challenge.hasChallengeType() &&
           challenge.challengeType().Value == ChallengeTypes::Moves;
}

void StickView::GetDisplay() {
    GeneratePin(Looks::Selected<PinSkinData>());
}

void StickView::GeneratePin(const PinSkinData* skinData) {
    // With no skin, or a skin without a prefab, the pin on show stays as it is.
    if (!skinData || !skinData->Prefab) {
        return;
    }
    for (engine::Ref<engine::GameObject>* part : {&_pin, &_front, &_back}) {
        // Clears each member before destroying its object, so no reference to an old part remains
        // when the new skin has no front or back.
        if (const engine::Ref<engine::GameObject> old = std::exchange(*part, nullptr)) {
            old->Destroy();
        }
    }
    // A modelled pin moves and turns this parent, while the default pin's mesh needs it at the
    // origin, unturned.
    PinParent->SetLocalPosition(Vec3(0));
    PinParent->SetLocalScale(Vec3(1));
    PinParent->SetRotation(engine::NoRotation);
    _pin = skinData->Prefab->Instantiate(PinParent.Get());
    // A skin with a ring, or with this id, gets a mesh generated from the line; any other
    // stretches its model to fit.
    if (skinData->Id == "PinDefault" || skinData->RingPrefab) {
        GenerateDefaultPin(*skinData);
    } else {
        GenerateModelledPin(*skinData);
    }
}

void StickView::GenerateDefaultPin(const PinSkinData& skinData) {
    _pin->RequireComponent<engine::MeshFilter>().SetMesh(
        MeshGenerator::GetStickMesh(_lineData->Points, PinRadius));
    _pin->RequireComponent<engine::MeshRenderer>().SetMaterial(skinData.StickMaterial);
    if (skinData.RingPrefab) {
        engine::Transform& ring = skinData.RingPrefab->Instantiate(&_pin->transform()).transform();
        // This is the ring's origin, 1.2 beyond the second point; RingCentre adds the 0.45 to the
        // hole.
        ring.SetLocalPosition(_lineData->Points[1] + RingOffset * PullDirection());
        ring.SetLocalRotation(engine::LookRotation(_stickVector, TowardsCamera));
    }
}

/// The models lie along -x, from the pin's tip at the origin.
void StickView::GenerateModelledPin(const PinSkinData& skinData) {
    const std::vector<Vec3>& points = _lineData->Points;
    PinParent->SetLocalPosition(points[0]);
    _pin->transform().SetLocalPosition({-skinData.FrontLength, 0, 0});
    // Stretches only the shaft, so the tip keeps its shape. A pin 6 long with a front of 1 and a
    // model 2.5 long gets (6 - 1) / 2.5 = 2.
    _pin->transform().SetLocalScale({(_length - skinData.FrontLength) / skinData.Length, 1, 1});
    if (skinData.FrontPrefab) {
        _front = skinData.FrontPrefab->Instantiate(PinParent.Get());
    }
    if (skinData.BackPrefab) {
        _back = skinData.BackPrefab->Instantiate(PinParent.Get());
        _back->transform().SetLocalPosition({-_length, 0, 0});
    }
    // LookRotation points z at the tip, and the turn of -90 degrees first brings the model's x
    // onto z. The model's -x side therefore runs from the tip to the other end.
    PinParent->SetRotation(engine::LookRotation(points[0] - points[1], TowardsCamera) *
                           engine::AngleAxis(-90, engine::Up));
}

} // namespace Tolvane::Brevanor
