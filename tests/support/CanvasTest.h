// The fixture for tests of what lies on a canvas, and a finger to press it with.
#pragma once

#include "engine/canvas/CanvasSpace.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {

class GameObject;

/// A screen of 400 x 800 pixels with an event system.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    /// Instantiates a template and runs a frame.
    GameObject& Make(std::string_view xml);
    /// The same for the content of a canvas whose units are pixels.
    GameObject& Show(std::string_view xml);

    static GameObject& Object(std::string_view path);
    /// The object's pixels as "left bottom right top", rounded.
    static std::string Area(std::string_view path);

    void Press(Vec2 point);
    /// Moves evenly, a step in each frame.
    void MoveTo(Vec2 point, int frames = 1);
    void Lift();
    void Tap(Vec2 point);

private:
    int _templateCount = 0;
};

} // namespace engine
