// The drawing board on which a family lays out one level.
#include "levels/kit/Blueprint.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

namespace Tolvane::Workshop {

using engine::Error;

namespace {

constexpr float PinOverhang = 2.5F;
constexpr float NeckToCup = 2;
constexpr float SpikeRadius = 1.9F;
constexpr float BallSpacing = 1.12F;
// This is BallSpacing times the sine of 60 degrees, 1.12 * 0.866 = 0.97, so all six neighbours in
// the honeycomb lie 1.12 apart. LowestPlaces does not test the balls of one pour against each
// other, so this spacing alone keeps them apart.
constexpr float RowSpacing = 0.97F;
/// Balls that run this far below where they were poured have found a way out.
constexpr float LeakDepth = 16;

// The order matters: PaintBalls takes a run of neighbouring entries, wrapping from the last to the
// first.
const std::array<engine::Vec3, 7> Candy{{{1.0F, 0.3F, 0.43F},
                                         {1.0F, 0.54F, 0.24F},
                                         {1.0F, 0.8F, 0.15F},
                                         {0.24F, 0.86F, 0.52F},
                                         {0.2F, 0.68F, 1.0F},
                                         {0.61F, 0.36F, 1.0F},
                                         {1.0F, 0.48F, 0.85F}}};

bool HasRoomForBall(const Layout& layout, Vec2 place) {
    const auto isInTheWay = [place](const Disc& disc) {
        return glm::distance(place, disc.Centre) < disc.Radius + BallRadius;
    };
    return layout.RoomAt(place) >= BallRadius && std::ranges::none_of(layout.Balls, isInTheWay) &&
           std::ranges::none_of(layout.Bombs, isInTheWay) &&
           std::ranges::none_of(layout.Spinners, isInTheWay) &&
           std::ranges::none_of(layout.Spikes, [&](Vec2 spike) {
               return isInTheWay({spike, SpikeRadius});
           });
}

/// The lowest places of a honeycomb that can be reached from a point, flooded as by water.
Path LowestPlaces(const Layout& layout, Vec2 inside, int count) {
    // A cell is a row and a column in half spacings, so a set keeps the lowest first.
    using Cell = std::pair<int, int>;
    // The next ball in a row is two half spacings away, and those in the rows above and below are
    // one to either side. The cell {1, -1} thus lies 0.56 left of the start and 0.97 above it.
    constexpr std::array<Cell, 6> Neighbours{{{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    const auto placeOf = [inside](Cell cell) {
        return inside + Vec2(cell.second, cell.first) * Vec2(BallSpacing / 2, RowSpacing);
    };

    std::set<Cell> seen{{0, 0}};
    std::set<Cell> shore = seen;
    std::set<Cell> flooded;
    const auto isDone = [&] {
        // Pairs compare by row first, so this holds once the lowest cell still to be tried lies
        // above the highest one needed. The count must be at least 1, which Fill ensures, and the
        // loop tests for an empty shore before it asks.
        return std::ssize(flooded) >= count && *shore.begin() > *std::next(flooded.begin(), count - 1);
    };
    while (!shore.empty() && !isDone()) {
        const Cell cell = shore.extract(shore.begin()).value();
        // The lowest cell goes first, so the flood runs straight down any gap, and without this
        // limit it would never stop in the open. Row -16 lies 15.52 below the start and passes;
        // row -17, at 16.49, throws.
        if (placeOf(cell).y < inside.y - LeakDepth) {
            throw Error("the chamber at ({}, {}) leaks", inside.x, inside.y);
        }
        // A blocked cell does not spread, which is what holds the flood inside the chamber. If the
        // starting point itself is blocked, nothing is flooded and the count below fails.
        if (!HasRoomForBall(layout, placeOf(cell))) {
            continue;
        }
        flooded.insert(cell);
        for (const auto& [rows, columns] : Neighbours) {
            if (const Cell next{cell.first + rows, cell.second + columns}; seen.insert(next).second) {
                shore.insert(next);
            }
        }
    }
    if (std::ssize(flooded) < count) {
        throw Error("only {} of {} balls fit at ({}, {})", flooded.size(), count, inside.x, inside.y);
    }
    Path places;
    std::transform(flooded.begin(), std::next(flooded.begin(), count), std::back_inserter(places), placeOf);
    return places;
}

/// Paints the level in stripes of neighbouring hues, at a slant of its own.
void PaintBalls(Layout& layout, Random& random) {
    constexpr int Hues = static_cast<int>(Candy.size());
    const int firstHue = random.Range(0, Hues);
    const int hueCount = random.Range(3, Hues + 1);
    const Vec2 across = Heading(30 * static_cast<float>(random.Range(0, 6)));
    const float stripeWidth = random.Range(1.9F, 3.0F);
    // Grey balls get a stripe too, which they keep if the level has no coloured ball to take a
    // colour from.
    for (BallLayout& ball : layout.Balls) {
        const int stripe = static_cast<int>(std::floor(glm::dot(ball.Centre, across) / stripeWidth));
        // Stripes left of or below the origin can be negative, and % keeps the sign. With three
        // hues, stripe -1 gives -1, then 2 after adding 3, so the pattern runs on unbroken across
        // zero.
        ball.Colour = Candy[(firstHue + (stripe % hueCount + hueCount) % hueCount) % Hues];
    }
}

/// The balls from `First` up to `End` that are poured or placed together.
struct Batch {
    // These are indices into the layout's balls, so the balls must not be reordered between
    // pouring and painting.
    std::size_t First = 0;
    std::size_t End = 0;
};

/// A grey ball shows the colour of its own record once it is touched, and in a heap the touch spreads from
/// where the colour arrives. So each grey batch takes the colour of the nearest ball that is coloured by
/// then, the batches nearest the colour first, and a pink pour turns its pool pink.
void PaintGreyAfterTheirMeeting(Layout& layout, std::vector<Batch> grey) {
    std::vector<bool> isPainted;
    std::ranges::transform(layout.Balls, std::back_inserter(isPainted), &BallLayout::IsColoured);
    while (!grey.empty()) {
        float nearest = std::numeric_limits<float>::infinity();
        auto met = grey.end();
        engine::Vec3 colour{0};
        for (auto batch = grey.begin(); batch != grey.end(); ++batch) {
            for (std::size_t ball = batch->First; ball < batch->End; ++ball) {
                for (std::size_t other = 0; other < layout.Balls.size(); ++other) {
                    const BallLayout& painted = layout.Balls[other];
                    // The gap is measured between surfaces, so a big ball counts as near from its
                    // edge and not from its centre.
                    const float gap = glm::distance(layout.Balls[ball].Centre, painted.Centre) -
                                      painted.Radius - layout.Balls[ball].Radius;
                    if (isPainted[other] && gap < nearest) {
                        nearest = gap;
                        met = batch;
                        colour = painted.Colour;
                    }
                }
            }
        }
        // Only a level without any painted ball ends here, since otherwise every round finds a
        // nearest one.
        if (met == grey.end()) {
            return;
        }
        for (std::size_t ball = met->First; ball < met->End; ++ball) {
            layout.Balls[ball].Colour = colour;
            // From now on this batch passes its colour on, so a grey pool further off can take it
            // from here in a later round.
            isPainted[ball] = true;
        }
        grey.erase(met);
    }
}

void FlipSides(Layout& layout) {
    const auto flip = [](Disc& disc) { disc.Centre.x *= -1; };
    std::ranges::for_each(layout.Balls, flip);
    std::ranges::for_each(layout.Bombs, flip);
    std::ranges::for_each(layout.Spinners, flip);
    for (Path& wall : layout.Walls) {
        wall = Mirrored(wall);
    }
    for (PinLayout& pin : layout.Pins) {
        pin.Tip.x *= -1;
        pin.Head.x *= -1;
    }
    layout.Spikes = Mirrored(layout.Spikes);
    layout.Cup.x *= -1;
}

} // namespace

void Blueprint::Wall(const Path& corners, float rounding) {
    _layout.Walls.push_back(Rounded(corners, rounding));
}

void Blueprint::WallPair(const Path& corners, float rounding) {
    Wall(corners, rounding);
    Wall(Mirrored(corners), rounding);
}

// The side is walked in its given order on the left and back on the right, so the vessel is open
// at the first corner and closed at the last. {3, 0}, {5, 4} becomes {-3, 0}, {-5, 4}, {5, 4}, {3,
// 0}.
void Blueprint::Vessel(const Path& rightSide, float rounding) {
    Wall(Joined({Mirrored(rightSide), Reversed(rightSide)}), rounding);
}

// The head sticks out past the exit: a tip at {0, 10.5} and an exit at {-11, 10.5} put it at
// {-13.5, 10.5}. The two points must differ, or there is no direction to normalise.
void Blueprint::Pin(int step, Vec2 tip, Vec2 exit) {
    _layout.Pins.push_back({tip, exit + PinOverhang * glm::normalize(exit - tip), step});
}

// Measures to the nearest wall both ways, so it sees only walls drawn before the call. The head
// ends up on the side of the heading.
void Blueprint::PinAcross(int step, Vec2 through, float heading) {
    const auto wallTowards = [&](Vec2 direction) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Path& wall : _layout.Walls) {
            nearest = std::min(nearest, DistanceAlong(through, direction, wall));
        }
        if (std::isinf(nearest)) {
            throw Error("the pin through ({}, {}) lacks a wall at one end", through.x, through.y);
        }
        return through + nearest * direction;
    };
    Pin(step, wallTowards(-Heading(heading)), wallTowards(Heading(heading)));
}

// Only notes the pour; Finish places the balls, so walls and pins drawn after this call still hold
// them.
void Blueprint::Fill(Paint paint, Vec2 inside, int count) {
    if (count > 0) {
        _fillings.push_back({paint, inside, count});
    }
}

void Blueprint::Ball(Paint paint, Vec2 centre, float radius) {
    _layout.Balls.push_back({{centre, radius}, paint == Coloured});
}

void Blueprint::Bomb(Vec2 centre) {
    _layout.Bombs.push_back({centre, BombRadius});
}

void Blueprint::Spinner(Vec2 centre, float radius) {
    _layout.Spinners.push_back({centre, radius});
}

void Blueprint::Spike(Vec2 centre) {
    _layout.Spikes.push_back(centre);
}

void Blueprint::CupBelow(Vec2 neckEnd) {
    _layout.Cup = neckEnd - Vec2(0, NeckToCup);
    _hasCup = true;
}

Layout Blueprint::Finish(Random& random) const {
    if (!_hasCup) {
        throw Error("there is no cup");
    }
    // Works on a copy, so the blueprint itself keeps its unpoured state.
    Layout layout = _layout;
    std::vector<Batch> grey;
    for (std::size_t ball = 0; ball < layout.Balls.size(); ++ball) {
        if (!layout.Balls[ball].IsColoured) {
            grey.push_back({ball, ball + 1});
        }
    }
    // Pours settle in the order of the Fill calls, each around the balls of those before it.
    for (const Filling& filling : _fillings) {
        const std::size_t first = layout.Balls.size();
        for (const Vec2 place : LowestPlaces(layout, filling.Inside, filling.Count)) {
            layout.Balls.push_back({{place, BallRadius}, filling.Kind == Coloured});
        }
        if (filling.Kind == Grey) {
            grey.push_back({first, layout.Balls.size()});
        }
    }
    // Pins come in the order they are pulled, with those that stay at the end; pins of equal step
    // keep the order in which they were drawn.
    std::ranges::stable_sort(layout.Pins, {},
                             [](const PinLayout& pin) { return std::pair(pin.Step == Stays, pin.Step); });
    PaintBalls(layout, random);
    PaintGreyAfterTheirMeeting(layout, std::move(grey));
    // Flipping comes last, so the poured heaps and their stripes are mirrored along with the
    // walls.
    if (_isFlipped) {
        FlipSides(layout);
    }
    return layout;
}

} // namespace Tolvane::Workshop
