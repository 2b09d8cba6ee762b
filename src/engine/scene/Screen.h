// The surface that the game is shown on.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

class Screen {
public:
    /// In pixels; 540 x 960 until the host says otherwise.
    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea();

    /// For the host.
    static void SetSize(Vec2 pixels);
    /// For the host: the covered pixels at the bottom left and at the top right.
    static void SetInsets(Vec2 leftBottom, Vec2 rightTop);

    /// Raised after the size or the safe area changed.
    static Signal<>& Changed();
};

} // namespace engine
