// Fits the world's picture to the window: as wide a stretch of sea at every shape, and the islands in the
// room that the interface leaves them, above the build panel while it is up.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {
class Camera;
}

namespace Tolvane {

/// On the world's camera. It changes only the camera's field of view and lens shift, never where the camera
/// stands or looks, so the camera's own framing, clamps and flights stay as they are.
class IdleWorldFraming final : public engine::Component {
public:
    /// The window shape, width over height, whose view the camera is designed for. A narrower window widens
    /// the view until it shows as much across; a wider one shows more at the sides.
    float ReferenceAspect = 9.0F / 16;
    /// Units of the interface that the top bar and the bottom banner cover.
    float TopInset = 0;
    float BottomInset = 0;
    /// With the panel down, the look-at point lies this many units of the interface below the middle of the
    /// room between them: it lies in front of the islands' middle, which then sits in that middle.
    float FreeBelowMiddle = 0;
    /// With the panel down, it lies no higher than this many widths of the window above the banner: in a tall
    /// room the island keeps near the banner, and the spare sea lies beyond it, towards the horizon, rather
    /// than in front of it.
    float FreeAboveBottom = 1;
    /// With the panel up, it lies at most this many units of the interface below the panel's top edge, which
    /// keeps the chosen area whole above the panel in a short room.
    float PanelGap = 0;
    /// In a taller room above the panel it lies no lower than this many units below that room's middle, so
    /// that the island fills that room rather than standing on the panel's edge under a band of open sea.
    float ChosenBelowMiddle = 0;

    ENGINE_FIELDS_AFTER(Component, ReferenceAspect, TopInset, BottomInset, FreeBelowMiddle, FreeAboveBottom,
                        PanelGap, ChosenBelowMiddle)

    /// What the interface leaves the islands, in pixels from the bottom left as the camera's screen points:
    /// between the top bar and the banner, and above the build panel while it is up. Empty before the first
    /// frame.
    engine::Rect Room() const { return _room; }

private:
    /// The vertical field of view for a window of this shape.
    float FieldOfViewFor(float aspect) const;
    /// Where the look-at point lies, in pixels from the window's top, for the panel's top edge there and
    /// pixels to a unit of the interface.
    float LookAtFor(engine::Vec2 window, float scale, float panelTop) const;
    void Awake() override;
    void LateUpdate() override;
    const engine::RectTransform* Panel();

    engine::Camera* _camera = nullptr;
    float _designedFieldOfView = 0;
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _room;
};

} // namespace Tolvane
