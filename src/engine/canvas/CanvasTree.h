// The walks over a canvas: drawing it from back to front, searching it from front to back, and telling
// which of two objects lies in front.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class DrawList;
class GameObject;

/// `camera` is null for a canvas on the screen.
void PaintCanvas(const GameObject& root, DrawList& list, const Camera* camera);
/// The frontmost object that takes a press at the point, or null.
GameObject* RaycastCanvas(GameObject& root, Vec2 screenPoint, const Camera* camera);
/// Whether `upper` is drawn over `lower` by the canvases on the screen. False when either lies on no canvas,
/// and when they lie on two canvases of the same sorting order.
bool IsDrawnOver(const GameObject& upper, const GameObject& lower);

} // namespace engine
