// The first levels, each of which teaches one thing. The first long level is among the long ones.
#include "levels/kit/Family.h"

#include <array>

namespace Tolvane::Workshop {

namespace {

const Path Neck{{3, -16}, {3, -13}};

void OnePin(Blueprint& level) {
    level.Vessel(Joined({{{3, -16}, {3, -10}}, Arc({0, 3}, 12, -62, 85)}));
    level.PinAcross(1, {0, 0}, Right);
    level.Fill(Coloured, {0, 4}, 130);
}

void TwoPins(Blueprint& level) {
    level.Wall(Joined({Mirrored(Neck),
                       {{-7, -9}, {-7, -1}, {-12, 4}, {-12, 17}, {3, 17}, {3, 4}, {11, 1}, {11, -7}},
                       Reversed(Neck)}),
               3);
    level.PinAcross(1, {-5, 7.5F}, Left);
    level.PinAcross(2, {0, -6}, Right);
    level.Fill(Coloured, {-5, 11}, 69);
    level.Fill(Coloured, {0, -3}, 29);
}

void GreyBalls(Blueprint& level) {
    level.Vessel(
        Joined({{{3, -16}, {3, -13.5F}}, Arc({0, -4}, {10, 8}, -58, 58), Arc({0, 11}, {9, 7}, -55, 85)}));
    level.PinAcross(1, {0, 9}, Right);
    level.PinAcross(2, {0, -6.5F}, Left);
    level.Fill(Coloured, {0, 12}, 58);
    level.Fill(Grey, {0, -3}, 47);
}

void UprightPin(Blueprint& level) {
    level.Vessel(Joined({Neck, Arc({6.5F, 8}, 7, -35, 150), {{0, 10.8F}}}));
    level.Wall({{-11.7F, 3.7F}, {-0.7F, -2.2F}});
    level.Pin(1, {0, -2}, {0, 11.5F});
    level.Pin(2, {0, -2.6F}, {8.7F, -2.6F});
    level.Fill(Coloured, {-5, 5}, 66);
    level.Fill(Grey, {5, 4}, 42);
}

void BombToKeepAway(Blueprint& level) {
    level.Vessel(Joined({{{3, -16}, {3, -9}, {13, 0}}, Arc({7.5F, 11}, 5.5F, 0, 180), {{2, 1}, {0, -0.5F}}}));
    level.PinAcross(1, {-7, 4}, Left);
    level.PinAcross(Stays, {7, 4}, Right);
    level.Fill(Coloured, {-7.5F, 8}, 70);
    level.Bomb({7.5F, 6.05F});
}

void PinThatStays(Blueprint& level) {
    level.Vessel(Joined({Neck, {{13, 2}, {3, 19}}}), 3);
    level.PinAcross(Stays, {0, 11}, Right);
    level.PinAcross(1, {0, 3}, Left);
    level.PinAcross(2, {0, -6}, Right);
    level.Bomb({0, 13.05F});
    level.Fill(Coloured, {0, 6}, 60);
    level.Fill(Grey, {0, -3}, 42);
}

/// Draws a dome with a door in its right side, and a slanted pin that leads out through the door. `lift`
/// raises the door, its stub and the pin together above the neck's slope, so that the stub stands taller over
/// the slope and a ball that bounces or piles up there stays in, while the bomb leaves through a door of the
/// same size.
void DomeWithDoor(Blueprint& level, const Path& dome, int rampStep, float lift = 0) {
    level.Wall(Joined({Mirrored(Neck), {{-8, -8}}, dome, {{8, -1 + lift}}}));
    level.Wall(Joined({Neck, {{10.5F, -8.6F}, {10.5F, -7.8F + lift}}}));
    level.Pin(rampStep, {11, -7 + lift}, {-8, -1.2F + lift});
}

void SideExit(Blueprint& level) {
    DomeWithDoor(level, Arc({0, 12}, 8, 180, 0), 2);
    level.PinAcross(1, {0, 3.5F}, Right);
    level.PinAcross(3, {0, 9.5F}, Left);
    level.Bomb({-2, 5.55F});
    level.Fill(Coloured, {0, 13}, 70);
}

void TwoBombs(Blueprint& level) {
    level.Vessel(Joined({Neck, {{7, -9}, {7, 5}, {12, 9}, {12, 15}, {6, 19}}}));
    level.PinAcross(1, {0, 1}, Right);
    level.PinAcross(2, {0, -7}, Left);
    level.PinAcross(3, {0, 10.5F}, Left);
    level.Bomb({0, 3.05F});
    level.Bomb({0.4F, -4.95F});
    level.Fill(Coloured, {0, 14}, 96);
}

void SlantedPins(Blueprint& level) {
    level.Vessel(Joined({Neck, {{7.5F, -9}, {7.5F, -1}, {16, 11}, {8.5F, 16.3F}, {0, 4.3F}}}));
    level.PinAcross(1, {-5, 3.4F}, 215);
    level.PinAcross(2, {5, 3.4F}, -35);
    level.PinAcross(3, {0, -8}, Right);
    level.Fill(Grey, {-8, 8}, 42);
    level.Fill(Coloured, {8, 8}, 50);
}

void FirstSpinner(Blueprint& level) {
    level.Vessel(Joined({Neck, Arc({0, -0.5F}, 11.5F, -62, 52), {{7, 10}, {7, 20}}}));
    level.PinAcross(1, {0, 12}, Left);
    level.PinAcross(2, {0, -8}, Right);
    level.Spinner({0.8F, 4.5F}, 4);
    level.Fill(Coloured, {0, 15}, 56);
    level.Fill(Grey, {0, -5}, 28);
}

void TwoSpinners(Blueprint& level) {
    level.Vessel(Joined({Neck, {{13, -6}, {13, 21}, {1.8F, 21}, {1.8F, 12}, {0, 11}}}));
    level.PinAcross(1, {7, 13.5F}, Right);
    level.PinAcross(Stays, {-7, 13.5F}, Left);
    level.PinAcross(2, {0, -8}, Left);
    level.Spinner({5.5F, 6.5F}, 3);
    level.Spinner({-4, 2.5F}, 3);
    level.Bomb({-7.4F, 15.55F});
    level.Fill(Coloured, {7, 17}, 46);
    level.Fill(Grey, {0, -5}, 54);
}

void BigBall(Blueprint& level) {
    level.Vessel(Joined({Neck, {{11, -7}, {11, 1}, {6, 7}}, Arc({0, 12}, 6, 0, 85)}), 3);
    level.PinAcross(1, {0, 9}, Right);
    level.PinAcross(2, {0, -7}, Left);
    level.Ball(Coloured, {0.3F, 12.35F}, 2.8F);
    level.Spike({0, 2.5F});
    level.Fill(Grey, {0, -4}, 50);
}

void BombOnSpike(Blueprint& level) {
    level.Vessel(Joined({Neck, {{10, -8}, {10, -3}, {6, 0}, {6, 5}, {11, 8}, {11, 21}}}));
    level.PinAcross(1, {0, 2}, Right);
    level.PinAcross(2, {0, 15.5F}, Right);
    level.PinAcross(3, {0, 9}, Left);
    level.Bomb({0, 4.05F});
    level.Spike({0, -4.5F});
    level.Fill(Coloured, {0, 18}, 54);
    level.Fill(Grey, {0, 12}, 36);
}

/// The whole shelf pours here at once and piles up above the neck, so the door stands higher than in
/// `SideExit`.
void AllTogether(Blueprint& level) {
    DomeWithDoor(level, {{-8, 6}, {-12, 10}, {-12, 19}, {12, 19}, {12, 10}, {8, 6}}, 3, 1.5F);
    level.Pin(1, {0, 10.7F}, {0, 19});
    level.PinAcross(2, {0, 3}, Right);
    level.PinAcross(4, {0, 10}, Left);
    level.Bomb({-2, 5.05F});
    level.Fill(Grey, {-6, 14}, 45);
    level.Fill(Coloured, {6, 14}, 54);
    level.Flip();
}

constexpr std::array Lessons{OnePin,       TwoPins,  GreyBalls,   UprightPin,  BombToKeepAway,
                             PinThatStays, SideExit, TwoBombs,    SlantedPins, FirstSpinner,
                             TwoSpinners,  BigBall,  BombOnSpike, AllTogether};

void DrawLesson(Blueprint& level, Random& /*random*/, int variant) {
    Lessons[variant](level);
    level.CupBelow({0, Neck.front().y});
}

const Family lesson("Lesson", Lessons.size(), DrawLesson);

/// The door of `SideExit` under a roof of its own, with a ledge outside on which something waits for the
/// bomb. The pins lie higher than there, under the roof, so that only the way out is one the player knows.
void DoorWithLedge(Blueprint& level, const Path& roof, float lowPin, float highPin, const Path& ledge) {
    DomeWithDoor(level, roof, 2);
    level.Wall(Joined({{{10.5F, -7.8F}, {10.5F, -9.2F}}, ledge}), 1.5F);
    level.PinAcross(1, {0, lowPin}, Right);
    level.PinAcross(3, {0, highPin}, Left);
    level.Bomb({-2, lowPin + 2.05F});
    level.Fill(Coloured, {0, highPin + 3.5F}, 70);
}

/// Another bomb waits on the ledge, so that the known way out shows that two bombs which meet do no harm.
void BombInTheDoorway(Blueprint& level) {
    DoorWithLedge(level, Arc({0, 13}, {9.5F, 9}, 180, 0), 2.5F, 11.5F, {{17.5F, -10.2F}, {17.5F, -6.5F}});
    level.Bomb({15.3F, -7.75F});
}

/// A spike stands on the ledge, so that the known way out shows that a spike sets a bomb off harmlessly.
void SpikeInTheDoorway(Blueprint& level) {
    DoorWithLedge(level, {{-8, 12}, {-8, 17}, {0, 24}, {8, 17}, {8, 12}}, 5, 11.5F,
                  {{17, -9.2F}, {17, -6.5F}});
    level.Spike({14.5F, -7.2F});
    level.Flip();
}

constexpr std::array Doorways{BombInTheDoorway, SpikeInTheDoorway};

void DrawDoorway(Blueprint& level, Random& /*random*/, int variant) {
    Doorways[variant](level);
    level.CupBelow({0, Neck.front().y});
}

const Family doorway("Doorway", Doorways.size(), DrawDoorway);

} // namespace

} // namespace Tolvane::Workshop
