#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromTheYearOneAndStopsAtBothEnds) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 1, 5).Weekday(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::Parse("2024-02-28T23:59:30Z")->AddMinutes(1).ToString(), "2024-02-29 00:00:30");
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
    EXPECT_EQ(order, (std::vector{2, 4, 5, 1, 0, 7, 3, 6}));

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Range(-1, 3));
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Math, RotationsFollowTheLeftHandedConvention) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Forward, Right), 1e-5F);
    EXPECT_LT(glm::distance(LookRotation(Right, -Forward) * Up, -Forward), 1e-5F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 250, 130})), Vec3(20, 250, 130)), 1e-2F);
}

} // namespace
} // namespace engine
