/*
 * Pins down the edge behaviour of the engine's value types and helpers: dates, number parsing,
 * random draws, rotations, planes and smoothing. The tests share no state and compare with exact
 * results, or within a tolerance where rounding comes in. Out-of-range arithmetic is expected to
 * saturate, and malformed text to give an empty result.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromTheYearOneAndStopsAtBothEnds) {
    // A tick is 100 ns: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 1, 5).Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::Parse("2024-02-28T23:59:30Z")->AddMinutes(1).ToString(), "2024-02-29 00:00:30");
    // Far more days than a tick count can hold, so the clamp has to come before any conversion to
    // an integer.
    EXPECT_EQ(DateTime().AddDays(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    for (const char* text :
         {"", "2023-02-29", "2024-1-05", "0000-01-01", "2024-01-05T24:00:00", "2024-01-05x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Numbers, ReadsOnlyWholeFiniteTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0F);
    // "1e99" is well formed but too large for a float, and "+-1" guards against skipping a plus
    // and then accepting a second sign.
    for (const char* text : {"", "1,5", "1x", "nan", "inf", "1e99", "+-1"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

// Stored games rely on a seed always giving the same order of levels.
TEST(Random, GivesAFixedSequenceWithinTheBounds) {
    Random random(42);
    std::vector<int> order{0, 1, 2, 3, 4, 5, 6, 7};
    random.Shuffle(order);
    // Changing how Shuffle draws or swaps breaks this list, even if the result is just as random.
    EXPECT_EQ(order, (std::vector{2, 4, 5, 1, 0, 7, 3, 6}));

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // The upper bound is exclusive, so an empty range falls back to its lower bound.
    EXPECT_EQ(random.Range(5, 2), 5);
    // The width of this range, 2^32 - 1, does not fit an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Math, RotationsFollowTheLeftHandedConvention) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Forward, Right), 1e-5F);
    EXPECT_LT(glm::distance(LookRotation(Right, -Forward) * Up, -Forward), 1e-5F);
    // Angles come back within 0 to 360, so 250 must not return as -110.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 130})), Vec3(20, 250, 130)), 1e-2F);
}

TEST(Math, APlaneMeetsOnlyTheRaysThatRunTowardsIt) {
    const Plane ground = Plane::Through({5, 2, 0}, {0, 3, 0});
    EXPECT_EQ(ground.Normal, Up);
    const Ray down{{1, 10, 1}, Normalized(Vec3(0, -1, 1))};
    ASSERT_TRUE(ground.Raycast(down));
    // Falling 8 from y = 10 to 2 along this diagonal also moves z by 8, from 1 to 9.
    EXPECT_LT(glm::distance(down.PointAt(*ground.Raycast(down)), Vec3(1, 2, 9)), 1e-4F);
    EXPECT_FALSE(ground.Raycast({{1, 10, 1}, Up})) << "away";
    EXPECT_FALSE(ground.Raycast({{1, 10, 1}, Forward})) << "alongside";
    EXPECT_TRUE(ground.Raycast({{1, -5, 1}, Up})) << "from below";
}

TEST(Math, SmoothDampSettlesOnTheTargetWithoutOvershootingIt) {
    struct Case {
        float Smooth;
        float Step;
        float MaxSpeed;
        float StartSpeed;
    };
    const Case cases[] = {
        {0.3F, 1 / 60.0F, INFINITY, 0}, {0.3F, 0.25F, INFINITY, 0},      {0.05F, 1 / 30.0F, INFINITY, 0},
        {0.3F, 1 / 60.0F, 2, 0},        {0.3F, 1 / 60.0F, INFINITY, 80}, {0, 1 / 60.0F, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Smooth << " s in steps of " << c.Step << " s");
        float value = 0;
        float velocity = c.StartSpeed;
        float fastest = 0;
        float time = 0;
        // The extra 10 s leave room for the capped case, which needs at least 10 / 2 = 5 s.
        for (; time < 4 * c.Smooth + 10 && 10 - value > 0.05F; time += c.Step) {
            const float next = SmoothDamp(value, 10, velocity, c.Smooth, c.Step, c.MaxSpeed);
            ASSERT_LE(next, 10);
            ASSERT_GE(next, value);
            fastest = std::max(fastest, (next - value) / c.Step);
            value = next;
        }
        EXPECT_NEAR(value, 10, 0.05F);
        if (std::isfinite(c.MaxSpeed)) {
            EXPECT_LE(fastest, c.MaxSpeed * 1.01F);
        } else if (c.StartSpeed == 0) {
            // Cases with a speed cap or a starting speed are left out of this bound. With a
            // smoothing time of 0 it allows less than three steps.
            EXPECT_LT(time, 8 * c.Smooth + 3 * c.Step) << "about its smoothing time";
        }
    }

    float velocity = 3;
    EXPECT_EQ(SmoothDamp(1.0F, 10.0F, velocity, 0.3F, 0), 1) << "no time, no change";
    // A frame without time must keep the speed, or motion would restart from rest after it.
    EXPECT_EQ(velocity, 3);

    // A vector comes straight at its target, and a target that moves away is followed.
    Vec3 position{0};
    Vec3 speed{0};
    Vec3 target{3, 4, 0};
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, target, speed, 0.2F, 1 / 60.0F);
        // The cross product vanishes while the position is on the line from the origin to the
        // target.
        EXPECT_LT(glm::length(glm::cross(position, Vec3(3, 4, 0))), 1e-3F);
    }
    EXPECT_LT(glm::distance(position, target), 0.05F);
    target.x = 13;
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, target, speed, 0.2F, 1 / 60.0F);
    }
    EXPECT_LT(glm::distance(position, target), 0.05F);
}

} // namespace
} // namespace engine
