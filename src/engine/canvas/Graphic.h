// The base of what is seen on a canvas.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class Graphic : public CanvasElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether the rectangle takes presses, which it then does even when it is clear.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Whether the masks above cut it off; one that is not shows whole, as something that flies in does.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    virtual float PreferredSize(Axis axis) const = 0;

    bool TakesPress() const override { return _raycastTarget; }
    void Paint(DrawList& list, const DrawStyle& inherited) final;

    ENGINE_FIELDS_AFTER(Component, _color, _raycastTarget, _maskable)

protected:
    explicit Graphic(bool isRaycastTarget) : _raycastTarget(isRaycastTarget) {}

    /// Makes the geometry anew; called only when it is out of date and about to be seen.
    virtual void Build() = 0;
    virtual void Draw(DrawList& list, DrawStyle style) const = 0;

    void MarkDirty() override;

private:
    Color _color = Color::White();
    bool _raycastTarget;
    bool _maskable = true;
    bool _isBuilt = false;
};

} // namespace engine
