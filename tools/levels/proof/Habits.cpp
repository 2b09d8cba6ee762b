// The orders in which a person who does not look closely tends to pull the pins.
#include "levels/proof/Habits.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::Workshop {

using engine::Vec2;

namespace {

/// A pin that runs steeper than this does not hold up what lies above it.
constexpr float SteepestShelf = 0.8F;

Vec2 TipOf(const LineData& pin) {
    return Vec2(pin.Points.front());
}

Vec2 HeadOf(const LineData& pin) {
    return Vec2(pin.Points.back());
}

// Measures to the nearest point of the straight line from tip to head, ignoring points between
// them. Tip and head must differ.
float DistanceTo(const LineData& pin, Vec2 point) {
    const Vec2 along = HeadOf(pin) - TipOf(pin);
    const float share = std::clamp(glm::dot(point - TipOf(pin), along) / glm::dot(along, along), 0.0F, 1.0F);
    return glm::distance(point, TipOf(pin) + share * along);
}

/// The pin that something at this point would fall onto, if any.
const LineData* PinBelow(const LevelDataContainer& level, Vec2 point) {
    // Points into the level's own list, so the result holds only while that list stays unchanged.
    const LineData* found = nullptr;
    float highest = -INFINITY;
    for (const LineData& pin : level.Sticks) {
        const Vec2 tip = TipOf(pin);
        const Vec2 head = HeadOf(pin);
        const float run = head.x - tip.x;
        // The test for a nearly upright pin comes first, because the slope after it and the height
        // below both divide by `run`.
        if (std::abs(run) < 1e-3F || std::abs((head.y - tip.y) / run) > SteepestShelf ||
            point.x < std::min(tip.x, head.x) || point.x > std::max(tip.x, head.x)) {
            continue;
        }
        // The pin's height straight below or above the point. For a tip at (0, 0) and a head at
        // (4, 2), an x of 1 gives 1 / 4 * 2 = 0.5. Of the pins lower than the point, the highest
        // wins.
        const float height = tip.y + (point.x - tip.x) / run * (head.y - tip.y);
        if (height < point.y && height > highest) {
            highest = height;
            found = &pin;
        }
    }
    return found;
}

// An id appears once for each thing above its pin, so it may repeat; the callers only look ids up.
// A thing with no pin below it adds nothing.
template <typename Things, typename Position>
std::vector<int> PinsUnder(const LevelDataContainer& level, const Things& things, Position position) {
    std::vector<int> ids;
    for (const auto& thing : things) {
        if (const LineData* const pin = PinBelow(level, position(thing))) {
            ids.push_back(pin->Id);
        }
    }
    return ids;
}

std::vector<int> TopDown(const LevelDataContainer& level) {
    std::vector<const LineData*> pins;
    for (const LineData& pin : level.Sticks) {
        pins.push_back(&pin);
    }
    // By the middle of the part that lies in the level; level with each other, from left to right.
    std::ranges::stable_sort(pins, [](const LineData* a, const LineData* b) {
        const Vec2 middleOfA = (TipOf(*a) + HeadOf(*a)) / 2.0F;
        const Vec2 middleOfB = (TipOf(*b) + HeadOf(*b)) / 2.0F;
        // Negating y puts the highest first while x still rises. Middles at (3, 5) and (1, 5)
        // compare as (-5, 3) and (-5, 1), so the second goes first.
        return std::pair(-middleOfA.y, middleOfA.x) < std::pair(-middleOfB.y, middleOfB.x);
    });
    std::vector<int> ids;
    for (const LineData* pin : pins) {
        ids.push_back(pin->Id);
    }
    return ids;
}

/// Top to bottom, but the pins that `first` names before the others.
std::vector<int> TopDownFirst(const LevelDataContainer& level, const std::vector<int>& first) {
    std::vector<int> order = TopDown(level);
    // Stable, so both groups stay top to bottom; the order of `first` itself does not matter.
    std::ranges::stable_partition(order, [&](int id) { return std::ranges::find(first, id) != first.end(); });
    return order;
}

} // namespace

std::string_view NameOf(Habit habit) {
    switch (habit) {
    case Habit::TopDown:
        return "top-down";
    case Habit::NearestCupFirst:
        return "near-cup";
    case Habit::BombsLast:
        return "bombs-last";
    case Habit::ColouredFirst:
        return "colour-first";
    }
    return "?";
}

std::optional<std::vector<int>> OrderOf(Habit habit, const LevelDataContainer& level) {
    switch (habit) {
    case Habit::TopDown:
        return TopDown(level);
    case Habit::NearestCupFirst: {
        // Starting from top to bottom and sorting stably leaves pins equally far from the cup in
        // that order.
        std::vector<int> order = TopDown(level);
        const auto distance = [&](int id) {
            // The search cannot come up empty, as each id was taken from the same list of pins.
            return DistanceTo(*std::ranges::find(level.Sticks, id, &LineData::Id), level.Basket);
        };
        std::ranges::stable_sort(order, {}, distance);
        return order;
    }
    case Habit::BombsLast: {
        if (level.Bombs.empty()) {
            return std::nullopt;
        }
        std::vector<int> order = TopDown(level);
        const std::vector<int> underBombs =
            PinsUnder(level, level.Bombs, [](const SimpleObstacle& bomb) { return Vec2(bomb.Position); });
        // The pins that are not directly under a bomb move to the front; those that are follow,
        // still top to bottom.
        std::ranges::stable_partition(
            order, [&](int id) { return std::ranges::find(underBombs, id) == underBombs.end(); });
        return order;
    }
    case Habit::ColouredFirst: {
        // A level without balls ends here too, since `all_of` holds for an empty list.
        if (std::ranges::all_of(level.Balls, &Ball::Enabled) ||
            std::ranges::none_of(level.Balls, &Ball::Enabled)) {
            return std::nullopt;
        }
        std::vector<Ball> coloured;
        std::ranges::copy_if(level.Balls, std::back_inserter(coloured), &Ball::Enabled);
        return TopDownFirst(level,
                            PinsUnder(level, coloured, [](const Ball& ball) { return Vec2(ball.Position); }));
    }
    }
    return std::nullopt;
}

// Only the number of hints is used: hint n is taken to mean pin n. With three hints, an order of
// 1, 2, 3, 5, 4 follows them and 1, 3, 2 does not. Without hints, any habit that has an order
// passes.
bool HintsFollow(Habit habit, const LevelDataContainer& level) {
    const auto order = OrderOf(habit, level);
    const std::size_t hints = level.TutorialData.size();
    // A missing order must be ruled out before its size is read, and the size before the loop
    // indexes by hint.
    if (!order || order->size() < hints) {
        return false;
    }
    for (std::size_t step = 0; step < hints; ++step) {
        if ((*order)[step] != static_cast<int>(step) + 1) {
            return false;
        }
    }
    return true;
}

} // namespace Tolvane::Workshop
