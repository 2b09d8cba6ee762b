/*
 * Works out what a player could see and tap in the current scene, and where it lies in the window.
 * Window points count rows from the top and the engine's from the bottom, so positions are flipped
 * on the way out and again for a hit test. Being tappable builds on being visible, and the
 * searches by name use these tests as filters, passing over hidden objects of the same name.
 * Nothing is kept between calls, so an answer holds only until the scene changes.
 */
#include "drive/Sight.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "ui/widgets/Pressable.h"

#include <algorithm>
#include <iterator>

namespace Tolvane::Drive {

using engine::GameObject;
using engine::Rect;
using engine::Scene;
using engine::Screen;
using engine::Vec2;

namespace {

/// Between the window's rows and the engine's, either way.
Vec2 Flipped(Vec2 point) {
    // The same sum serves both ways: in a window 800 high, 100 becomes 700, and 700 becomes 100
    // again.
    return {point.x, Screen::Height() - point.y};
}

// Climbs through the parents, since one group at zero hides all that is below it. An object that
// is only partly faded still counts as shown.
bool IsFadedOut(const GameObject& object) {
    const auto* const group = object.GetComponent<engine::CanvasGroup>();
    const engine::Transform* const parent = object.transform().Parent();
    return (group && group->Alpha() == 0) || (parent && IsFadedOut(parent->gameObject()));
}

bool IsVisible(GameObject& object) {
    if (!object.ActiveInHierarchy() || IsFadedOut(object)) {
        return false;
    }
    // An object without a rectangle is not measured against the window, so being active and not
    // faded out is enough.
    if (!object.transform().AsRect()) {
        return true;
    }
    // A rectangle without a size only groups others.
    const Rect rect = WindowRect(object);
    // A part inside the window is enough, so a panel that is still sliding in is shown before its
    // centre can be tapped.
    return rect.IsEmpty() || !rect.Intersection({Vec2(0), Screen::Size()}).IsEmpty();
}

/// A button answers only once its view listens to it.
bool Responds(const GameObject& target) {
    const auto* const button = target.GetComponent<Pressable>();
    // A target without a Pressable has no such condition and counts as answering.
    return !button || button->RespondsToInteraction();
}

bool IsTappable(GameObject& object) {
    if (!IsVisible(object)) {
        return false;
    }
    // A finger presses only the screen: the centre of a button that slides in or out may lie beyond its
    // edge, where nothing of the screen, not even the dimming of a popup, covers it.
    const Vec2 centre = WindowRect(object).Center();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(centre)) {
        return false;
    }
    const GameObject* const target = engine::EventSystem::ClickTargetAt(Flipped(centre));
    // What takes the click may lie below the object, so a group can be tapped by its name when its
    // centre falls on a button inside it. Anything else on top of the centre makes the test fail.
    return target && target->transform().IsChildOf(object.transform()) && Responds(*target);
}

bool IsTappableItself(GameObject& object) {
    // Asks for a handler on the object itself, so that the tree does not mark a group merely
    // because a button lies within it.
    return object.GetComponent<engine::IPointerClickHandler>() && IsTappable(object);
}

void Describe(GameObject& object, int depth, std::string& lines) {
    // A hidden object ends its branch, so nothing below it is listed either.
    if (!IsVisible(object)) {
        return;
    }
    // The empty string is padded to twice the depth, so an object at depth 3 is set in by six
    // blanks.
    lines += fmt::format("{:{}}{}", "", depth * 2, object.Name());
    if (const auto* const text = object.GetComponent<engine::Text>()) {
        // The debug format quotes the text and escapes line breaks, which keeps each object on one
        // line.
        lines += fmt::format(" {:?}{}", text->GetText(), text->Overflows() ? " overflows" : "");
    }
    if (object.transform().AsRect()) {
        const Rect rect = WindowRect(object);
        lines += fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", rect.Min.x, rect.Min.y, rect.Width(),
                             rect.Height());
    }
    lines += IsTappableItself(object) ? " tap\n" : "\n";
    for (const engine::Transform* child : object.transform().Children()) {
        Describe(child->gameObject(), depth + 1, lines);
    }
}

} // namespace

GameObject* FindShown(std::string_view name) {
    return Scene::Current().Find(name, IsVisible);
}

bool IsShown(std::string_view name) {
    return FindShown(name) != nullptr;
}

bool IsShown(GameObject& object) {
    return IsVisible(object);
}

GameObject* FindTappable(std::string_view name) {
    return Scene::Current().Find(name, IsTappable);
}

std::vector<GameObject*> AllTappable() {
    std::vector<GameObject*> objects;
    for (const engine::Component* component : Scene::Current().FindComponents<engine::Component>()) {
        // The handler is an interface and not a kind of Component, so the cast asks whether this
        // component also implements it.
        if (dynamic_cast<const engine::IPointerClickHandler*>(component) &&
            IsTappable(component->gameObject())) {
            objects.push_back(&component->gameObject());
        }
    }
    return objects;
}

// Opens containers that are as large as the screen and takes their children instead, level by
// level. A smaller part counts as one control, whatever is in it, and so does a full-size part
// without children. An inactive full-size container is passed over with its contents.
std::vector<GameObject*> ControlsOf(GameObject& screen) {
    const Rect whole = WindowRect(screen);
    std::vector<GameObject*> controls;
    for (const engine::Transform* child : screen.transform().Children()) {
        GameObject& part = child->gameObject();
        const Rect rect = WindowRect(part);
        // Within a pixel, for rounding.
        const bool spansScreen = rect.Min.x <= whole.Min.x + 1 && rect.Min.y <= whole.Min.y + 1 &&
                                 rect.Max.x >= whole.Max.x - 1 && rect.Max.y >= whole.Max.y - 1;
        if (!spansScreen || child->Children().empty()) {
            controls.push_back(&part);
        } else if (part.ActiveSelf()) {
            std::ranges::copy(ControlsOf(part), std::back_inserter(controls));
        }
    }
    return controls;
}

Rect WindowRect(GameObject& object) {
    if (const engine::RectTransform* const rect = object.transform().AsRect()) {
        const Rect onScreen = engine::ScreenRect(*rect);
        // The window's top edge is the engine's highest y: in a window 800 high, a rectangle from
        // 100 to 300 starts at row 500 and is 200 high.
        return Rect::FromSize(Flipped({onScreen.Min.x, onScreen.Max.y}), onScreen.Size());
    }
    // An object without a rectangle becomes a point of no size, so its centre is its position.
    return Rect::FromSize(WindowPoint(object.transform().Position(), object.Layer()), Vec2(0));
}

Vec2 WindowPoint(engine::Vec3 worldPoint, int layer) {
    // Stays at (-1, -1), outside the window, when no camera draws the layer. When several do, the
    // last one decides.
    Vec2 point(-1);
    for (const engine::Camera* camera : engine::Camera::All()) {
        if (camera->CullingMask.Contains(layer)) {
            point = Flipped(camera->WorldToScreenPoint(worldPoint));
        }
    }
    return point;
}

std::string TextOf(std::string_view name) {
    const GameObject* const object = FindShown(name);
    if (!object) {
        throw engine::Error("'{}' is not shown", name);
    }
    // The search includes the object's children, so the name of a button gives the text of its
    // label.
    const auto* const text = object->GetComponentInChildren<engine::Text>();
    if (!text) {
        throw engine::Error("'{}' has no text", name);
    }
    return text->GetText();
}

std::string DescribeScene() {
    std::string lines;
    // Starts from each root at depth 0, and the recursion lists parents before their children.
    for (const engine::Transform* root : Scene::Current().Roots()) {
        Describe(root->gameObject(), 0, lines);
    }
    return lines;
}

} // namespace Tolvane::Drive
