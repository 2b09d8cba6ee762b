// Levels in which slanted pins steer the balls: some must go first, some later and some never.
#include "levels/kit/Family.h"
#include "levels/kit/Solution.h"

#include <optional>

namespace Tolvane::Workshop {

namespace {

struct Points {
    /// In the hopper, in the order of their release.
    Loads Charges;
    /// How many of them go over the ramp before it is pulled.
    int Riders = 0;
    /// The pool under the hopper, and the one at the ramp's end. Without one, that lane is open to the cup.
    std::optional<Load> Near;
    std::optional<Load> Far;
};

const std::vector<Points> Switches{
    {{{Coloured, 36}}, 1, {}, {{Grey, 32}}},
    {{{Grey, 28}}, 0, {{Coloured, 36}}, {}},
    {{{Coloured, 18}, {Coloured, 18}}, 1, {{Grey, 26}}, {{Grey, 26}}},
    {{{Grey, 18}, {Coloured, 20}}, 0, {{Grey, 22}}, {}},
    {{{Coloured, 18}, {Grey, 18}}, 1, {{Coloured, 22}}, {{Grey, 26}}},
    {{{Grey, 14}, {Coloured, 14}, {Coloured, 16}}, 2, {{Grey, 26}}, {{Grey, 18}}},
};

/// A ramp pin carries the hopper's balls to the far lane; once it is pulled, they drop into the near one.
void DrawSwitch(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float HalfWidth = 12;
    constexpr float HopperSide = -3;
    constexpr float LowestCharge = 30;
    constexpr float Pitch = 5.2F;
    constexpr Vec2 RampTip{0.3F, 20.2F};
    constexpr Vec2 RampExit{-HalfWidth, 25};
    constexpr Vec2 GateTip{0, 11.5F};
    constexpr float GateExit = 14.5F;
    const Points& points = Switches[variant];
    const int charges = static_cast<int>(points.Charges.size());

    const float top = LowestCharge + Pitch * static_cast<float>(charges) + (charges == 1 ? 2.5F : 0.5F);
    const Path funnel{{3, 0}, {3, 3}, {HalfWidth, 8}};
    const Path roof{{-HalfWidth, top}, {HopperSide, top}, {HopperSide, 28}, {HalfWidth, 23.5F}};
    level.Wall(Joined({Mirrored(funnel), roof, Reversed(funnel)}));
    level.Wall({GateTip, {0, RampTip.y - 1}});
    level.CupBelow({0, 0});

    Solution solution(level);
    for (int charge = 0; charge < charges; ++charge) {
        if (charge == points.Riders) {
            solution.Pin(RampTip, RampExit);
        }
        solution.ShelfAcross(
            {(HopperSide - HalfWidth) / 2, LowestCharge + Pitch * static_cast<float>(charge)},
            charge % 2 == 0 ? Right : Left, points.Charges[charge]);
    }
    if (points.Riders == charges) {
        level.Pin(Stays, RampTip, RampExit);
    }
    if (points.Far) {
        solution.Shelf(GateTip, {HalfWidth, GateExit}, *points.Far);
    }
    if (points.Near) {
        solution.Shelf(GateTip, {-HalfWidth, GateExit}, *points.Near);
    }
    if (variant % 2 == 1) {
        level.Flip();
    }
}

struct Pot {
    bool HasLid = false;
    std::optional<Load> Pool = {};
};

struct Kitchen {
    Loads Hopper;
    /// From the top down.
    std::vector<Pot> Pots;
};

const std::vector<Kitchen> Kitchens{
    {{{Coloured, 32}, {Grey, 24}}, {{true}}},
    {{{Coloured, 36}}, {{true}, {false, {{Grey, 34}}}}},
    {{{Grey, 24}, {Coloured, 28}}, {{true, {{Grey, 24}}}}},
    {{{Grey, 30}}, {{false, {{Coloured, 36}}}, {true}}},
    {{{Coloured, 36}}, {{true}, {true, {{Grey, 30}}}}},
    {{{Coloured, 28}}, {{true, {{Grey, 20}}}, {true, {{Grey, 20}}}}},
};

/// Open funnels hang one above the other. A slanted lid would shed the balls over the side, so it goes first.
void DrawLids(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float HalfWidth = 11;
    constexpr float PotPitch = 16.5F;
    constexpr float HopperPitch = 7.5F;
    constexpr float LowRim = 9.5F;
    constexpr float HighRim = 15;
    constexpr float EvenRim = 13;
    const Kitchen& kitchen = Kitchens[variant];

    const Vec2 hopper(0, PotPitch * static_cast<float>(kitchen.Pots.size()));
    const float top = 2.5F + HopperPitch * static_cast<float>(kitchen.Hopper.size());
    level.Vessel(Moved({{3, 0}, {3, 2}, {8, 5}, {8, top}}, hopper));
    level.CupBelow({0, 0});

    Solution solution(level);
    Vec2 base = hopper;
    float lowSide = 1;
    for (const Pot& pot : kitchen.Pots) {
        base.y -= PotPitch;
        const auto drawSide = [&](float side, float rim) {
            const Path wall{{3, 0}, {3, 2}, {HalfWidth, 5.8F}, {HalfWidth, pot.HasLid ? rim : EvenRim}};
            level.Wall(Moved(side > 0 ? wall : Mirrored(wall), base));
        };
        drawSide(lowSide, LowRim);
        drawSide(-lowSide, HighRim);
        if (pot.HasLid) {
            solution.Pin(base + Vec2(lowSide * (HalfWidth + 0.5F), LowRim + 0.8F),
                         base + Vec2(-lowSide * HalfWidth, HighRim - 0.3F));
        }
        lowSide = -lowSide;
    }

    constexpr Vec2 Neck{0, 1};
    solution.Stack(hopper + Neck, HopperPitch, Right, kitchen.Hopper);
    base = hopper;
    for (const Pot& pot : kitchen.Pots) {
        base.y -= PotPitch;
        if (pot.Pool) {
            solution.ShelfAcross(base + Neck, Left, *pot.Pool);
        }
    }
}

struct Booster {
    Loads Tanks;
    /// Whether its floor is a pin over the open exhaust.
    bool IsLeaky = false;
};

struct Rocket {
    Loads Nose;
    Booster Left;
    Booster Right;
    std::optional<Load> Nozzle = {};
    /// How far the boosters reach out from the middle.
    float Span = 13;
};

const std::vector<Rocket> Rockets{
    {{{Coloured, 34}}, {{{Grey, 26}}}, {{{Grey, 26}}, true}, {{Grey, 0}}},
    {{{Coloured, 18}, {Grey, 24}}, {{{Coloured, 28}}, true}, {{{Coloured, 28}}, true}},
    {{{Grey, 28}}, {{{Coloured, 24}}, true}, {{{Grey, 24}}, true}, {{Grey, 0}}, 15.5F},
    {{{Coloured, 30}}, {{{Coloured, 16}, {Grey, 18}}, true}, {{{Grey, 16}, {Coloured, 18}}}},
    {{{Grey, 18}, {Coloured, 20}},
     {{{Coloured, 14}, {Grey, 18}}, true},
     {{{Coloured, 14}, {Grey, 18}}, true}},
};

/// The boosters drain into the nozzle over slanted pins, which must stay: beneath them are the open exhausts.
void DrawRocket(Blueprint& level, Random& /*random*/, int variant) {
    constexpr float Hull = 5;
    constexpr float LowestTank = 14.7F;
    constexpr float Pitch = 5.7F;
    const Rocket& rocket = Rockets[variant];
    const float span = rocket.Span;

    level.Vessel({{Hull, 12.5F}, {Hull, 39}, {0, 46}}, 3);
    level.CupBelow({0, 0});
    const auto drawBooster = [&](float side, const Booster& booster) {
        const Path fin{{side * span, 24.5F}, {side * (Hull + 0.7F), 28.6F}};
        const Path nozzle{{side * 3, 0}, {side * 3, 3.5F}};
        const Vec2 elbow(side * span, 8.6F);
        if (booster.IsLeaky) {
            level.Wall(Joined({nozzle, {{side * 4.6F, 4.3F}}}));
            level.Wall(Joined({{{side * (span + 1.5F), 3}, {side * span, 6}}, fin}));
            level.Pin(Stays, {side * 4.6F, 4.7F}, elbow);
        } else {
            level.Wall(Joined({nozzle, {elbow}, fin}));
        }
    };
    drawBooster(-1, rocket.Left);
    drawBooster(1, rocket.Right);

    Solution solution(level);
    solution.Stack({0, 30.5F}, Pitch, Right, rocket.Nose);
    solution.Stack({-(Hull + span) / 2, LowestTank}, Pitch, Left, rocket.Left.Tanks);
    solution.Stack({(Hull + span) / 2, LowestTank}, Pitch, Right, rocket.Right.Tanks);
    if (rocket.Nozzle) {
        solution.ShelfAcross({0, 1}, Left, *rocket.Nozzle);
    }
}

const Family points("Switch", std::ssize(Switches), DrawSwitch);
const Family lids("Lids", std::ssize(Kitchens), DrawLids);
const Family rocket("Rocket", std::ssize(Rockets), DrawRocket);

} // namespace

} // namespace Tolvane::Workshop
