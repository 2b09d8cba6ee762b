/*
 * Measures how much of an area in a drawn picture has about a given colour, and where those pixels
 * lie. Both measurements share one scan, which clips the area to the picture and hands each
 * matching pixel to a callback.
 */
#include "support/Pictures.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

/// Calls `visit(Vec2)` with each pixel of the area that is about the colour.
template <class Visit>
void ForEachOfColor(const Picture& picture, const Rect& area, std::string_view color, Visit visit) {
    const std::optional<Color> parsed = Color::Parse(color);
    if (!parsed) {
        throw Error("'{}' is no colour", color);
    }
    const Vec3 wanted = Vec3(parsed->ToVec4()) * 255.0F;
    const glm::ivec2 min = glm::max(glm::ivec2(area.Min), 0);
    const glm::ivec2 max = glm::min(glm::ivec2(area.Max), glm::ivec2(picture.Width, picture.Height));
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            // Rows are stored from the top but y counts from the bottom: in a picture 100 high, y
            // = 0 reads row 99.
            const std::uint8_t* const pixel =
                &picture.Pixels[((picture.Height - 1 - y) * picture.Width + x) * 4];
            // Alpha is ignored. A difference of 17 in all three channels still matches (29.4), one
            // of 18 does not (31.2).
            if (glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), wanted) < 30) {
                visit(Vec2(x, y));
            }
        }
    }
}

} // namespace

float Share(const Picture& picture, const Rect& area, std::string_view color) {
    float count = 0;
    ForEachOfColor(picture, area, color, [&](Vec2) { ++count; });
    return count / (area.Width() * area.Height());
}

Vec2 Centre(const Picture& picture, const Rect& area, std::string_view color) {
    Vec2 sum{0};
    float count = 0;
    ForEachOfColor(picture, area, color, [&](Vec2 pixel) {
        sum += pixel;
        ++count;
    });
    return count > 0 ? sum / count : (area.Min + area.Max) / 2.0F;
}

} // namespace engine
