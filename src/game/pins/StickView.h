// A pin, which holds things in place until the player pulls it out.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "ui/views/UnityView.h"

namespace engine {
class MeshCollider;
class PolygonCollider2D;
} // namespace engine

namespace Tolvane::Brevanor {

struct PinSkinData;

/// The object rests at the origin and its shapes are in world coordinates, so its position is how far it has
/// been pulled.
class StickView final : public UnityView,
                        public IBrevanorStickDataListener,
                        public IAnySkinSelectedListener,
                        public engine::IDragHandler,
                        public engine::IPointerClickHandler,
                        public engine::IRaycaster {
public:
    engine::Ref<engine::MeshCollider> Collider;
    engine::Ref<engine::PolygonCollider2D> Collider2D;
    /// Much wider than the pin, for a finger.
    engine::Ref<engine::MeshCollider> TouchCollider;
    engine::Asset<engine::AudioClip> SwooshSound;
    engine::Ref<engine::Transform> PinParent;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorStickData(GameEntity entity, const std::shared_ptr<const LineData>& value) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    void OnBeginDrag(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void OnEndDrag(const engine::PointerEvent& eventData) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    /// Pulls the pin out, unless a challenge has no move left.
    void RemoveStick();

    /// Of the touch area around the ring's centre, in canvas units: the ring's own radius is about 40, and a
    /// finger gets 130 around it.
    static constexpr float RingTouchRadius = 170;
    /// The middle of the ring's hole, round which its touch area lies.
    static engine::Vec3 RingCentre(const LineData& line);

    /// A finger takes the pin near its ring, or anywhere along it. Where the touch areas of pins overlap,
    /// the one with the nearest ring wins: the ring is what players aim at.
    std::optional<engine::PointerHit> Raycast(engine::Vec2 screenPoint) const override;

    ENGINE_FIELDS_AFTER(UnityView, Collider, Collider2D, TouchCollider, SwooshSound, PinParent)

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { FollowFinger(); }
    void FollowFinger();

    engine::Vec3 PullDirection() const { return _stickVector / _length; }
    /// Where a finger is on the plane of play.
    engine::Vec3 WorldPointOf(const engine::PointerEvent& eventData) const;
    bool CountsMoves() const;

    void GetDisplay();
    /// Null stands for the first pin that coins buy.
    void GeneratePin(const PinSkinData* skinData);
    void GenerateDefaultPin(const PinSkinData& skinData);
    void GenerateModelledPin(const PinSkinData& skinData);

    engine::Ref<engine::GameObject> _pin;
    engine::Ref<engine::GameObject> _front;
    engine::Ref<engine::GameObject> _back;
    bool _complete = false;
    bool _isDragging = false;
    engine::Vec3 _dragPosition{0};
    /// Where the finger would be with the pin at rest.
    engine::Vec3 _startPosition{0};
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 _stickVector{0};
    float _currentDistance = 0;
    std::shared_ptr<const LineData> _lineData;
    float _length = 0;
};

} // namespace Tolvane::Brevanor
