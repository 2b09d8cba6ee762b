// The two walks over a canvas: drawing it from back to front, and searching it from front to back.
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

} // namespace engine
