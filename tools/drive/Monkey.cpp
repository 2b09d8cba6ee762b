/*
 * Plays at random: for each event one drawn number picks an action from a weighted table, and the
 * action draws what else it needs, such as points and times. The chances all come from the
 * caller's generator, so the order of draws is part of the result, and one draw more or less
 * changes the events after it.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/scene/Screen.h"

#include <array>

namespace Tolvane::Drive {

using engine::Random;
using engine::Vec2;

namespace {

constexpr float LongestJumpSeconds = 3 * 24 * 3600;
/// A pause that ends within this is an errand, not a night away.
constexpr float ShortAbsenceSeconds = 60;
constexpr float LongestDragSeconds = 0.3F;
constexpr float DoubleTapChance = 0.2F;
constexpr float ShortAbsenceChance = 0.5F;
constexpr float ShortestDawdleSeconds = 0.1F;
constexpr float LongestDawdleSeconds = 1;

Vec2 AnyPoint(Random& random) {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and two draws in one call could swap x and y between compilers.
    const float x = random.Value();
    return Vec2(x, random.Value()) * engine::Screen::Size();
}

void TapAnywhere(Driver& driver, Random& random) {
    driver.TapAt(AnyPoint(random));
}

/// Blind taps seldom hit a button, and would leave most screens unvisited.
void TapAControl(Driver& driver, Random& random) {
    const std::vector<engine::GameObject*> controls = AllTappable();
    if (controls.empty()) {
        return TapAnywhere(driver, random);
    }
    // The point is kept and not the control, since the first tap may close the screen that the
    // control is on.
    const Vec2 centre = WindowRect(*controls[random.Range(0, static_cast<int>(controls.size()))]).Center();
    driver.TapAt(centre);
    if (random.Chance(DoubleTapChance)) {
        driver.TapAt(centre);
    }
}

void DragAnywhere(Driver& driver, Random& random) {
    const Vec2 from = AnyPoint(random);
    const Vec2 to = AnyPoint(random);
    driver.Drag(from, to, random.Range(0.0F, LongestDragSeconds));
}

void GoBack(Driver& driver, Random& /*random*/) {
    driver.Back();
}

void JumpInTime(Driver& driver, Random& random) {
    // The jump may also go backwards, by up to three days.
    driver.MoveClock(random.Range(-LongestJumpSeconds, LongestJumpSeconds));
}

void LeaveAndReturn(Driver& driver, Random& random) {
    driver.Pause();
    // The clock moves while the game is paused, so that the time has passed when it resumes.
    driver.MoveClock(
        random.Range(0.0F, random.Chance(ShortAbsenceChance) ? ShortAbsenceSeconds : LongestJumpSeconds));
    driver.Resume();
}

void Dawdle(Driver& driver, Random& random) {
    driver.Wait(random.Range(ShortestDawdleSeconds, LongestDawdleSeconds));
}

struct Habit {
    float Share;
    void (*Act)(Driver&, Random&);
};

// The shares add up to 1, so a draw from 0 to 1 finds its row; a changed share has to be made up
// for in another.
constexpr std::array<Habit, 7> Habits{{
    {0.45F, TapAnywhere},
    {0.15F, TapAControl},
    {0.15F, DragAnywhere},
    {0.05F, GoBack},
    {0.02F, JumpInTime},
    {0.03F, LeaveAndReturn},
    {0.15F, Dawdle},
}};

} // namespace

void RunMonkey(Driver& driver, Random& random, int eventCount) {
    // The game may have been paused before the call. LeaveAndReturn resumes as well, so each event
    // starts in the foreground.
    driver.Resume();
    for (int event = 0; event < eventCount; ++event) {
        float draw = random.Value();
        for (const Habit& habit : Habits) {
            // Shares are taken off until the draw falls below zero: 0.62 leaves 0.17 after the
            // first row and 0.02 after the second, so the third, DragAnywhere, acts.
            if ((draw -= habit.Share) < 0) {
                habit.Act(driver, random);
                break;
            }
        }
    }
}

} // namespace Tolvane::Drive
