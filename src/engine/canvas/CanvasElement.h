// What a canvas asks of the components below it when it draws and when it is pressed.
#pragma once

#include "engine/canvas/Layout.h"

namespace engine {

class Camera;
class DrawList;
struct DrawStyle;

class CanvasElement : public LayoutPart {
public:
    /// Changes how the object and all below it are drawn. `camera` is null on the screen.
    virtual void Restyle(DrawStyle& /*style*/, const Camera* /*camera*/) const {}
    virtual void Paint(DrawList& /*list*/, const DrawStyle& /*style*/) {}

    /// Whether a press may reach the object and those below it.
    virtual bool AdmitsPress(bool /*isInsideRect*/) const { return true; }
    /// Whether a press inside the object's rectangle stops here.
    virtual bool TakesPress() const { return false; }
};

/// Fades an object and all below it, and can let presses pass through them.
class CanvasGroup : public CanvasElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Holds at any alpha.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Restyle(DrawStyle& style, const Camera* camera) const override;
    bool AdmitsPress(bool /*isInsideRect*/) const override { return _blocksRaycasts; }

    ENGINE_FIELDS_AFTER(Component, _alpha, _blocksRaycasts)

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};

/// Cuts off what lies outside the object's rectangle, for the eye and for the finger.
class RectMask : public CanvasElement {
public:
    void Restyle(DrawStyle& style, const Camera* camera) const override;
    bool AdmitsPress(bool isInsideRect) const override { return isInsideRect; }
};

/// Cuts what lies below it to the shape of the object's Image, with an edge as smooth as the picture's: a
/// card with rounded corners, or a frame. The finger is cut to the rectangle. The rectangle must stand
/// upright on the screen, and within another such mask only the inner one cuts. Without an Image it cuts to
/// the rectangle.
class ImageMask : public CanvasElement {
public:
    void Restyle(DrawStyle& style, const Camera* camera) const override;
    bool AdmitsPress(bool isInsideRect) const override { return isInsideRect; }
};

} // namespace engine
