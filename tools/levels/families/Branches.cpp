// Levels with several branches, each of which needs colour before it is opened.
#include "levels/kit/Family.h"
#include "levels/kit/Solution.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Tolvane::Workshop {

namespace {

/// A flask that stands on its neck above a shared funnel.
struct Flask {
    float X = 0;
    /// The height of the pin in its neck.
    float Neck = 0;
    Loads Chambers;
};

constexpr float FlaskPitch = 7;
constexpr float LowNeck = 13.5F;

float TopOf(const Flask& flask) {
    constexpr float LeastHeight = 9.5F;
    return flask.Neck + std::max(LeastHeight, FlaskPitch * static_cast<float>(flask.Chambers.size()));
}

/// The flasks are given from left to right. A `basin` closes the funnel beneath them.
void DrawFlasks(Blueprint& level, const std::vector<Flask>& flasks, float halfWidth,
                std::optional<Load> basin) {
    constexpr float Mouths = 11.8F;
    const float reach = flasks.back().X;
    const Path funnel{{3, 0}, {3, 3}, {reach + 3, 3 + reach / 2}};
    Path wall = Mirrored(funnel);
    for (const Flask& flask : flasks) {
        const Path side{
            {3, Mouths}, {3, flask.Neck + 1.2F}, {halfWidth, flask.Neck + 4}, {halfWidth, TopOf(flask)}};
        wall = Joined({wall, Moved(Joined({Mirrored(side), Reversed(side)}), {flask.X, 0})});
    }
    level.Wall(Joined({wall, Reversed(funnel)}), 3);
    level.CupBelow({0, 0});

    Solution solution(level);
    for (const Flask& flask : flasks) {
        solution.Stack({flask.X, flask.Neck}, FlaskPitch, flask.X < 0 ? Left : Right, flask.Chambers);
    }
    if (basin) {
        solution.ShelfAcross({0, 1.8F}, Left, *basin);
    }
}

struct Rack {
    Loads Left;
    Loads Middle;
    Loads Right;
    std::optional<Load> Basin = {};
};

const std::vector<Rack> TwinRacks{
    {{{Coloured, 26}, {Grey, 22}}, {}, {{Coloured, 26}, {Grey, 22}}},
    {{{Coloured, 26}, {Grey, 22}, {Grey, 18}}, {}, {{Grey, 22}, {Coloured, 26}}},
    {{{Grey, 28}}, {}, {{Grey, 24}, {Coloured, 20}, {Grey, 18}}, {{Grey, 20}}},
    {{{Coloured, 22}, {Grey, 20}, {Grey, 18}}, {}, {{Grey, 20}, {Grey, 20}, {Coloured, 22}}},
    {{{Grey, 18}, {Grey, 18}, {Coloured, 20}}, {}, {{Coloured, 20}, {Grey, 18}, {Grey, 18}, {Grey, 16}}},
};

/// Two flasks over one funnel, each with an order of its own.
void DrawTwinFlasks(Blueprint& level, Random& /*random*/, int variant) {
    // The pairs stand apart by their own distances, so that two racks that differ by a chamber are not one
    // arena.
    constexpr std::array Offsets{8.0F, 9.5F, 11.0F, 8.0F, 9.5F};
    const float offset = Offsets.at(variant);
    const Rack& rack = TwinRacks[variant];
    DrawFlasks(level, {{-offset, LowNeck, rack.Left}, {offset, LowNeck, rack.Right}}, 6, rack.Basin);
}

const std::vector<Rack> CandleRacks{
    {{{Grey, 26}}, {{Coloured, 28}}, {{Grey, 26}}, {{Grey, 0}}},
    {{{Coloured, 20}}, {{Coloured, 22}, {Grey, 20}}, {{Grey, 20}}, {{Grey, 22}}},
    {{{Coloured, 18}, {Grey, 18}}, {{Coloured, 24}}, {{Grey, 22}, {Coloured, 16}}},
    {{{Coloured, 16}, {Grey, 18}}, {{Grey, 20}, {Coloured, 16}}, {{Coloured, 16}, {Grey, 18}}},
    {{{Grey, 18}, {Grey, 16}}, {{Coloured, 22}, {Grey, 16}}, {{Grey, 18}, {Grey, 16}}, {{Grey, 16}}},
};

/// Three flasks, the middle one on a tall stem. Those without colour have to borrow it in the basin.
void DrawCandelabra(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float Offset = 11;
    const Rack& rack = CandleRacks[variant];
    const Flask left{-Offset, LowNeck, rack.Left};
    const Flask right{Offset, LowNeck, rack.Right};
    const float stem = std::max(TopOf(left), TopOf(right)) + 2.6F;
    DrawFlasks(level, {left, {0, stem, rack.Middle}, right}, 5.5F, rack.Basin);
}

enum class Barrier { None, Pulled, Kept };

struct Fork {
    Load Hopper;
    Loads Left;
    Loads Right;
    /// A pin that shuts off the right leg.
    Barrier RightBarrier = Barrier::None;
};

const std::vector<Fork> Forks{
    {{Coloured, 36}, {{Grey, 26}}, {{Grey, 26}}},
    {{Grey, 32}, {{Coloured, 28}}, {}, Barrier::Kept},
    {{Coloured, 36}, {{Grey, 26}}, {{Grey, 26}}, Barrier::Pulled},
    {{Coloured, 34}, {{Grey, 16}, {Grey, 18}}, {{Grey, 30}}},
    {{Grey, 30}, {{Coloured, 16}, {Grey, 18}}, {{Coloured, 20}}, Barrier::Kept},
    {{Coloured, 34}, {{Grey, 16}, {Grey, 18}}, {{Grey, 16}, {Grey, 18}}, Barrier::Pulled},
};

/// The stream parts on an island and feeds both legs, unless a barrier sends it all one way.
void DrawFork(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float LegMiddle = 10;
    constexpr float LowestShelf = 14.7F;
    constexpr float Pitch = 5.5F;
    constexpr Vec2 BarrierTip{-0.3F, 25.8F};
    constexpr Vec2 BarrierExit{5.6F, 29.6F};
    const Fork& fork = Forks[variant];

    level.Vessel({{3, 0}, {3, 3}, {14, 10}, {14, 24}, {3.2F, 31}, {3.2F, 33}, {8, 36}, {8, 41}}, 3);
    level.Wall({{6, 17}, {6, 21.5F}, {0, 26}, {-6, 21.5F}, {-6, 13.5F}, {0, 10}, {6, 13.5F}, {6, 17}}, 1.2F);
    level.CupBelow({0, 0});

    Solution solution(level);
    if (fork.RightBarrier == Barrier::Pulled) {
        solution.Pin(BarrierTip, BarrierExit);
    } else if (fork.RightBarrier == Barrier::Kept) {
        level.Pin(Stays, BarrierTip, BarrierExit);
    }
    solution.ShelfAcross({0, 32}, Left, fork.Hopper);
    solution.Stack({-LegMiddle, LowestShelf}, Pitch, Left, fork.Left);
    solution.Stack({LegMiddle, LowestShelf}, Pitch, Right, fork.Right);
    if (variant >= 3) {
        level.Flip();
    }
}

struct Cactus {
    Load Crown;
    Loads HighArm;
    /// A shelf in the trunk, between the two arms.
    std::optional<Load> Waist;
    Loads LowArm;
    std::optional<Load> Root = {};
    /// How far the arms reach out.
    float ArmOutside = 15.5F;
};

const std::vector<Cactus> Cacti{
    {{Coloured, 30}, {{Grey, 22}}, {}, {{Grey, 22}}, {{Grey, 0}}},
    {{Coloured, 28}, {}, {{Grey, 30}}, {{Coloured, 18}, {Grey, 18}}},
    {{Coloured, 28}, {{Grey, 22}}, {{Grey, 0}}, {{Grey, 20}, {Coloured, 16}}},
    {{Grey, 24}, {{Grey, 20}}, {{Grey, 20}}, {{Coloured, 20}}, {{Grey, 16}}, 17},
    {{Grey, 22}, {{Coloured, 14}, {Grey, 16}}, {{Grey, 18}}, {{Coloured, 14}, {Grey, 16}}, {}, 18},
};

/// Arms empty into the trunk at different heights: a shelf there catches only those above it.
void DrawCactus(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float Trunk = 4.5F;
    constexpr float ArmInside = 8.5F;
    constexpr float LowJoint = 7;
    constexpr float HighJoint = 19;
    constexpr float JointToShelf = 10.5F;
    constexpr float Pitch = 5.7F;
    const Cactus& cactus = Cacti[variant];
    const float armOutside = cactus.ArmOutside;
    const float armMiddle = (ArmInside + armOutside) / 2;

    const auto side = [&](float joint, const Loads& arm) {
        const float top = joint + JointToShelf + Pitch * static_cast<float>(arm.size()) + 1.5F;
        const Path outline{{Trunk, joint},   {armOutside, joint + 5},   {armOutside, top},
                           {ArmInside, top}, {ArmInside, joint + 8.6F}, {Trunk, joint + 7}};
        return Joined({{{3, 0}, {3, 2.5F}, {Trunk, 4.5F}}, arm.empty() ? Path() : outline, {{Trunk, 43}}});
    };
    level.Wall(Joined({Mirrored(side(HighJoint, cactus.HighArm)), Reversed(side(LowJoint, cactus.LowArm))}),
               3.5F);
    level.CupBelow({0, 0});

    Solution solution(level);
    solution.ShelfAcross({0, 34}, Right, cactus.Crown);
    solution.Stack({-armMiddle, HighJoint + JointToShelf}, Pitch, Left, cactus.HighArm);
    if (cactus.Waist) {
        solution.ShelfAcross({0, HighJoint - 2.5F}, Left, *cactus.Waist);
    }
    solution.Stack({armMiddle, LowJoint + JointToShelf}, Pitch, Right, cactus.LowArm);
    if (cactus.Root) {
        solution.ShelfAcross({0, 1.5F}, Left, *cactus.Root);
    }
    if (variant % 2 == 1) {
        level.Flip();
    }
}

const Family flasks("Flasks", std::ssize(TwinRacks), DrawTwinFlasks);
const Family candelabra("Candelabra", std::ssize(CandleRacks), DrawCandelabra);
const Family forked("Fork", std::ssize(Forks), DrawFork);
const Family cactus("Cactus", std::ssize(Cacti), DrawCactus);

} // namespace

} // namespace Tolvane::Workshop
