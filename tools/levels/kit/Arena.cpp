// What a player knows a level again by: its walls and pins, whatever lies in its chambers.
#include "levels/kit/Arena.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::Workshop {

namespace {

constexpr float CellSize = 0.25F;
/// Lines closer than a wall is thick look like one.
constexpr float SameLine = 2 * LineRadius;
/// Room for the columns on both sides of zero, since a level lies within 10000 of the origin.
constexpr std::int64_t RowSpan = 1 << 20;
/// A level that keeps its bowl and most of its pins, with only a silo moved or a chamber taller, is still
/// the same arena; one that adds a pouch beside its bowl, or crosses two pins where the other has one, is
/// not.
constexpr float SharedWalls = 0.78F;
constexpr float SharedPins = 0.82F;

std::int64_t CellOf(Vec2 point) {
    const auto column = static_cast<std::int64_t>(std::lround(point.x / CellSize));
    const auto row = static_cast<std::int64_t>(std::lround(point.y / CellSize));
    return row * RowSpan + column;
}

} // namespace

void Arena::Lines::Add(Vec2 from, Vec2 to) {
    constexpr int Reach = static_cast<int>(SameLine / CellSize);
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / CellSize)));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        Cells.push_back(CellOf(point));
        for (int row = -Reach; row <= Reach; ++row) {
            for (int column = -Reach; column <= Reach; ++column) {
                if (row * row + column * column <= Reach * Reach) {
                    Near.insert(CellOf(point + CellSize * Vec2(column, row)));
                }
            }
        }
    }
    std::ranges::sort(Cells);
    Cells.erase(std::ranges::unique(Cells).begin(), Cells.end());
}

float Arena::Lines::ShareOn(const Lines& other) const {
    if (Cells.empty()) {
        return other.Cells.empty() ? 1 : 0;
    }
    const auto on = std::ranges::count_if(Cells, [&other](Cell cell) { return other.Near.contains(cell); });
    return static_cast<float>(on) / static_cast<float>(Cells.size());
}

Arena::Arena(const Layout& layout) {
    // The camera follows the cup, so where a level lies does not show; a mirror image turns about the cup.
    for (const float side : {1.0F, -1.0F}) {
        Side& seen = _sides[side > 0 ? 0 : 1];
        const auto place = [&](Vec2 point) {
            return Vec2(side * (point.x - layout.Cup.x), point.y - layout.Cup.y);
        };
        for (const Path& wall : layout.Walls) {
            for (std::size_t corner = 1; corner < wall.size(); ++corner) {
                seen.Walls.Add(place(wall[corner - 1]), place(wall[corner]));
            }
        }
        for (const PinLayout& pin : layout.Pins) {
            seen.Pins.Add(place(pin.Tip), place(pin.Head));
        }
    }
}

Arena::Likeness Arena::LikenessTo(const Arena& other) const {
    Likeness best;
    for (const Side& side : other._sides) {
        const Likeness likeness{
            std::min(_sides[0].Walls.ShareOn(side.Walls), side.Walls.ShareOn(_sides[0].Walls)),
            std::min(_sides[0].Pins.ShareOn(side.Pins), side.Pins.ShareOn(_sides[0].Pins))};
        if (likeness.Walls + likeness.Pins > best.Walls + best.Pins) {
            best = likeness;
        }
    }
    return best;
}

bool Arena::IsSharedWith(const Arena& other) const {
    const Likeness likeness = LikenessTo(other);
    return likeness.Walls >= SharedWalls && likeness.Pins >= SharedPins;
}

} // namespace Tolvane::Workshop
