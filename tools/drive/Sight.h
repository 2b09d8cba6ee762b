// What a player can see and press in the running game.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tolvane::Drive {

/// The nearest object of that name or path that is active, not faded out and not off the screen; or null.
engine::GameObject* FindShown(std::string_view name);
bool IsShown(std::string_view name);
/// Whether the object is active, not faded out and not off the screen.
bool IsShown(engine::GameObject& object);
/// The same among those on which a tap at the centre would do something.
engine::GameObject* FindTappable(std::string_view name);
std::vector<engine::GameObject*> AllTappable();

/// In pixels from the top left. Of an object in the world, the point where it stands.
engine::Rect WindowRect(engine::GameObject& object);
/// The controls of a screen such as the level's interface: its children, and within a group that spans the
/// whole of it, that group's children instead, since such a group is no control itself.
std::vector<engine::GameObject*> ControlsOf(engine::GameObject& screen);
/// Through the frontmost camera that sees the layer; off the screen when none does.
engine::Vec2 WindowPoint(engine::Vec3 worldPoint, int layer = 0);

/// The text on the shown object, or the first below it.
std::string TextOf(std::string_view name);
/// The shown objects, one a line, with their text, their rectangle and whether they take a tap.
std::string DescribeScene();

} // namespace Tolvane::Drive
