/*
 * Turns snippets of XML into live objects and moves a pointer over them. Each snippet is written
 * to the fixture's asset folder under a new name, instantiated from there and given a frame. Every
 * pointer step also ends with a frame, so the engine has run once before a test looks at the
 * outcome.
 */
#include "support/CanvasTest.h"

#include "engine/core/Error.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"

namespace engine {

CanvasTest::CanvasTest() {
    Screen::SetSize({400, 800});
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
}

GameObject& CanvasTest::Make(std::string_view xml) {
    const std::string name = fmt::format("Made{}", _templateCount++);
    assets.Write("templates/" + name + ".xml", xml);
    GameObject& object = Instantiate(name);
    RunFrames();
    return object;
}

GameObject& CanvasTest::Show(std::string_view xml) {
    return Make(fmt::format("<Rect><Canvas/>{}</Rect>", xml));
}

GameObject& CanvasTest::Object(std::string_view path) {
    GameObject* const object = Scene::Current().Find(path);
    if (!object) {
        throw Error("There is no object '{}'", path);
    }
    return *object;
}

std::string CanvasTest::Area(std::string_view path) {
    const auto [min, max] = ScreenRect(Object(path).rectTransform());
    return fmt::format("{} {} {} {}", std::lround(min.x), std::lround(min.y), std::lround(max.x),
                       std::lround(max.y));
}

void CanvasTest::Press(Vec2 point) {
    Input::Current().PointerDown(point);
    RunFrames();
}

void CanvasTest::MoveTo(Vec2 point, int frames) {
    const Vec2 start = Input::PointerPosition();
    // Counting from 1 makes the last step land on the point itself: 4 frames stop at 0.25, 0.5,
    // 0.75 and 1 of the way. With 0 frames the pointer stays where it is.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Current().PointerMove(
            Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
}

void CanvasTest::Lift() {
    Input::Current().PointerUp(Input::PointerPosition());
    RunFrames();
}

void CanvasTest::Tap(Vec2 point) {
    Press(point);
    Lift();
}

} // namespace engine
