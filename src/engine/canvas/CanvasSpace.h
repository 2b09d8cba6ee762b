// Between the screen and the rectangles of a canvas. A null camera stands for a canvas on the screen.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

class Camera;
class RectTransform;

/// The pixels that a rectangle spans.
Rect ScreenRect(const RectTransform& rect, const Camera* camera);
/// The same through the camera of the rectangle's own canvas.
Rect ScreenRect(const RectTransform& rect);

/// The point in the rectangle's own space; none if it is scaled to nothing or seen edge on.
std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint);

} // namespace engine
