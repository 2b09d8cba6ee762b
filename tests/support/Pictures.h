// Looking at drawn frames.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "platform/Window.h"

#include <string_view>

namespace engine {

/// A base, so that the drawing context outlives the engine.
struct WithWindow {
    platform::Window window{{.Offscreen = true}};
};

/// The share of the pixels in an area (screen pixels from the bottom left) that are about this colour.
float Share(const Picture& picture, const Rect& area, std::string_view color);

/// The mean of the pixels in an area that are about this colour; the area's centre when there are none.
Vec2 Centre(const Picture& picture, const Rect& area, std::string_view color);

} // namespace engine
