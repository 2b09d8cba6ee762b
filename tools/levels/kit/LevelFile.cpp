// Writes a finished drawing as a level file: a line for each list, lengths in hundredths, zeros of depth left
// out.
#include "levels/kit/Layout.h"

#include <fmt/format.h>

#include <cmath>

namespace Tolvane::Workshop {

namespace {

constexpr float HintLength = 4;
constexpr float FinishDepth = 2;
/// How far below the cup's mouth a ball has fallen out.
constexpr float FallDepth = 22;
constexpr float BoundsPerDepth = 12;

// Rounds to hundredths: 1.23456 becomes 1.23, and -0.004 becomes 0.
float Short(float value) {
    // Adding zero turns a negative zero into a plain one.
    return std::round(value * 100) / 100 + 0.0F;
}

std::string Point(Vec2 point) {
    return fmt::format(R"({{"x":{},"y":{}}})", Short(point.x), Short(point.y));
}

// Joins the written items with commas. An empty list gives `[]`, the text by which ToJson knows to
// leave the key out.
template <class Items, class Write>
std::string List(const Items& items, Write write) {
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : ",") + write(item);
    }
    return "[" + text + "]";
}

std::string Line(const Path& points) {
    return fmt::format(R"({{"Points":{}}})", List(points, Point));
}

std::string Obstacle(const Disc& disc) {
    return fmt::format(R"({{"Position":{},"Radius":{}}})", Point(disc.Centre), Short(disc.Radius));
}

std::string Ball(const BallLayout& ball) {
    // A ball that is not coloured gets no `Enabled` member at all, rather than a false one.
    return fmt::format(R"({{"Position":{},"Radius":{},"Color":{{"r":{},"g":{},"b":{},"a":1}}{}}})",
                       Point(ball.Centre), Short(ball.Radius), Short(ball.Colour.r), Short(ball.Colour.g),
                       Short(ball.Colour.b), ball.IsColoured ? R"(,"Enabled":true)" : "");
}

std::string Spike(Vec2 centre) {
    return fmt::format(R"({{"Position":{},"Bounds":{{"x":2.4,"y":3}}}})", Point(centre));
}

std::string Pins(const Layout& layout) {
    // Ids count from 1 in the order of the layout's pins, so in a layout that passes FindFlaws the
    // id of a solution pin equals its step.
    int id = 0;
    return List(layout.Pins, [&id](const PinLayout& pin) {
        return fmt::format(R"({{"Id":{},"Points":{}}})", ++id, List(Path{pin.Tip, pin.Head}, Point));
    });
}

std::string Hints(const Layout& layout) {
    std::vector<Path> drags;
    for (const PinLayout& pin : layout.Pins) {
        if (pin.Step != 0) {
            // The drag starts at the ring and goes on in the direction of the pull: a pin from (0,
            // 0) to (10, 0) has its ring at (11.2, 0) and its drag ends at (15.2, 0). Pins that
            // stay get no hint.
            drags.push_back({pin.Ring(), pin.Ring() + HintLength * pin.Direction()});
        }
    }
    return List(drags, Line);
}

} // namespace

std::string ToJson(const Layout& layout) {
    std::string text;
    // Whichever key is written first opens the object and the later ones start with a comma, so
    // leaving out empty lists can't misplace either.
    const auto add = [&text](std::string_view key, const std::string& value) {
        if (value != "[]") {
            text += fmt::format("{}\n\"{}\":{}", text.empty() ? "{" : ",", key, value);
        }
    };
    add("Border", List(layout.Walls, Line));
    add("Sticks", Pins(layout));
    add("Balls", List(layout.Balls, Ball));
    add("Bombs", List(layout.Bombs, Obstacle));
    add("Rotators", List(layout.Spinners, Obstacle));
    add("Spikes", List(layout.Spikes, Spike));
    add("TutorialData", Hints(layout));
    add("Basket", Point(layout.Cup));
    add("Finish", fmt::format(R"({{"Position":{},"Bounds":{{"x":9,"y":4,"z":9}}}})",
                              Point(layout.Cup - Vec2(0, FinishDepth))));
    // The height grows with the depth of the cup: with its mouth at y = -10, a ball has fallen out
    // 32 below zero, which gives 12 * 32 = 384.
    add("Bounds", Point({100, BoundsPerDepth * (FallDepth - layout.Cup.y)}));
    add("isLongLevel", layout.IsLong ? "true" : "false");
    // WriteLevels looks for the last line break followed by a closing brace to insert a list's own
    // members, so the text must keep this ending.
    return text + "\n}\n";
}

} // namespace Tolvane::Workshop
