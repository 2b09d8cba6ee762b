// The stateless helpers: time texts, random draws, collections, vectors, strings, queries, JSON and the
// cipher.
#include "app/ZembrikSecurity.h"
#include "app/extensions/CollectionExtensions.h"
#include "app/extensions/ColorExtension.h"
#include "app/extensions/StringExtensions.h"
#include "app/extensions/VectorExtensions.h"
#include "app/storage/Json.h"
#include "app/time/TimeService.h"
#include "app/web/HttpUtility.h"
#include "support/EngineTest.h"

#include <climits>

namespace Tolvane {
namespace {

using engine::DateTime;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(TimeService, ASpanShowsItsTwoLargestUnits) {
    const DateTime start(2026, 1, 5);
    // The rest below the second unit is cut, not rounded: 106200 seconds are 1 day, 5 hours and 30
    // minutes, and the minutes vanish. A second unit of zero is still written, and a negative span
    // reads as zero seconds.
    const std::pair<double, const char*> cases[] = {{106200, "1d 5h"}, {86400, "1d 0h"}, {11229, "3h 7m"},
                                                    {3600, "1h 0m"},   {60, "1m 0s"},    {59.99, "59s"},
                                                    {0.9, "0s"},       {-90061, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeService::GetReadableTimeSpan(start, start.AddSeconds(seconds)), text);
    }
}

TEST(TimeService, TheNextWeekdayMayBeToday) {
    const DateTime saturday(2026, 1, 3, 15);
    EXPECT_EQ(TimeService::GetNextWeekday(saturday, engine::DayOfWeek::Saturday), saturday);
    // From Sunday the next Saturday is six days on, which is seven after the first. The hour of 15
    // is kept in both cases.
    EXPECT_EQ(TimeService::GetNextWeekday(saturday.AddDays(1), engine::DayOfWeek::Saturday),
              saturday.AddDays(7));
}

TEST(RandomService, DrawsStayInTheirRangesAndBadRangesThrow) {
    RandomService random(7);
    std::set<int> ints;
    std::set<int> signs;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper bound is exclusive, so -1 up to 2 yields three values. The fixed seed makes
        // the 200 draws the same in every run.
        ints.insert(random.Int(-1, 2));
        signs.insert(random.Sign());
        // The bounds are given in reverse and still span 2 to 5. The first argument may itself be
        // drawn, the second may not.
        EXPECT_THAT(random.Float(5, 2), testing::AllOf(testing::Gt(2), testing::Le(5)));
        EXPECT_FALSE(random.Bool(0));
    }
    EXPECT_THAT(ints, ElementsAre(-1, 0, 1));
    EXPECT_THAT(signs, ElementsAre(-1, 1));
    EXPECT_THAT(random.String(16), testing::MatchesRegex("[A-Za-z0-9]{16}"));
    // An empty range returns its bound, while a reversed one, as in the next line, throws.
    EXPECT_EQ(random.Int(4, 4), 4);
    EXPECT_ERROR(random.Int(-1), "from 0 up to -1");
    EXPECT_ERROR(random.Element(std::vector<int>()), "empty list");
}

TEST(Extensions, AShuffleDrawsOncePerPositionFromTheBack) {
    std::vector list{0, 1, 2, 3, 4};
    RandomService shuffler(3);
    IListExtensions::Shuffle(list, shuffler);

    std::vector expected{0, 1, 2, 3, 4};
    RandomService twin(3);
    // The twin has the same seed and replays the shuffle by hand: each draw picks from the first
    // `count` elements and swaps the pick to the end of them. A count of 1 would have nothing to
    // choose, so no draw is spent on it.
    for (const int count : {5, 4, 3, 2}) {
        std::swap(expected[twin.Int(count)], expected[count - 1]);
    }
    EXPECT_EQ(list, expected);
    // Equal next draws prove that the shuffle took exactly four numbers. One draw more or less
    // would shift everything drawn after it from the same service.
    EXPECT_EQ(shuffler.Int(), twin.Int());
}

TEST(Extensions, ListsAreIndexedAndCopiedSafely) {
    using namespace IListExtensions;
    const std::vector list{10, 20, 10};
    // Clamping takes -5 to the first element and 7 to the last. Wrapping in a list of three takes
    // both -2 and 4 to index 1. An empty list gives a default value instead of an error.
    EXPECT_THAT(
        (std::array{GetAtIndexClamped(list, -5), GetAtIndexClamped(std::vector{1, 2}, 7),
                    GetAtIndexWrapped(list, -2), GetAtIndexWrapped(list, 4),
                    GetAtIndexWrapped(std::vector<int>(), 1), GetAtIndexClamped(std::vector<int>(), 1)}),
        ElementsAre(10, 2, 20, 20, 0, 0));
    // Only the first 10 goes. The list is const, so the result is a new one.
    EXPECT_THAT(ArrayExtension::Remove(list, 10), ElementsAre(20, 10));
    EXPECT_ERROR(ArrayExtension::RemoveAt(list, 3), "element 3 of 3");
    // 11 and 12 share the key 1, and the earlier element is the one kept.
    EXPECT_THAT(IEnumerableExtensions::Distinct(std::vector{11, 12, 21}, [](int n) { return n / 10; }),
                ElementsAre(11, 21));
    const std::map<int, int> map{{1, 1}};
    EXPECT_ERROR(DictionaryExtensions::Combine(map, map), "share a key");
}

TEST(Extensions, IntervalSequencesAndRemainders) {
    using namespace IntExtensions;
    // Each row holds the number, start, interval and expected index. 10 is two intervals of 3 past
    // 4, so its index is 2. 1 lies a whole interval before the start and still does not belong.
    // With interval 0 only the start itself does.
    const std::array<int, 4> cases[] = {
        {10, 4, 3, 2}, {9, 4, 3, -1}, {1, 4, 3, -1}, {4, 4, 0, 0}, {5, 4, 0, -1}};
    for (const auto& [n, start, interval, index] : cases) {
        EXPECT_EQ(GetIndexInIntervalSequence(n, start, interval), index) << n;
        EXPECT_EQ(IsInIntervalSequence(n, start, interval), index >= 0) << n;
    }
    EXPECT_TRUE(IsInIntervalSequence(9, 4, -1)) << "configurations write -1 for every level";
    // The remainder is never negative: -7 is -3 times 3 plus 2. A divisor of 0 gives 0, and
    // INT_MIN with -1 has to be answered without the built-in operator, whose result would
    // overflow.
    EXPECT_THAT((std::array{Mod(-7, 3), Mod(7, 3), Mod(7, 0), Mod(INT_MIN, -1)}), ElementsAre(2, 1, 0, 0));
}

TEST(Extensions, PointSetsAndTurns) {
    using namespace VectorExtensions;
    const std::vector<Vec3> points{{-1, -2, -5}, {-4, -6, -5}, {-4, -7, -5}};
    EXPECT_EQ(GetBounds(points), (engine::Bounds{{-4, -7, -5}, {-1, -2, -5}}));
    // The centre is the mean of the points, not the middle of their bounds, which would be at x =
    // -2.5.
    EXPECT_EQ(GetCenter(points), Vec3(-3, -5, -5));
    EXPECT_EQ(GetCenter(std::vector<Vec2>()), Vec2(0));
    EXPECT_EQ(GetCenter(std::vector<glm::ivec2>{{0, 0}, {1, 3}}), Vec2(0.5F, 1.5F));
    // The path is open: 5 for the first leg and 1 for the second, with no way back to the start.
    EXPECT_EQ(GetTotalLength(points), 6);
    EXPECT_LT(glm::distance(Rotate({1, 2}, 90), RotateCCW(Vec2(1, 2))), 1e-6);
    EXPECT_EQ(RotateCW(Vec2(1, 2)), Vec2(2, -1));
    EXPECT_LT(glm::distance(ToRotation({90, 90}) * engine::Forward, -engine::Right), 1e-6);
    // The height is dropped and z becomes the rectangle's second axis, so its corner is 1 - 4/2
    // and 3 - 8/2.
    EXPECT_EQ(BoundsExtensions::ToRectXZ(engine::Bounds::FromCenter({1, 2, 3}, {4, 6, 8})),
              engine::Rect::FromSize({-1, -1}, {4, 8}));
}

TEST(Extensions, ColoursAndSpelling) {
    using namespace StringExtensions;
    EXPECT_EQ(Yellow("a") + Gray("b"), "<color=#FFEB04>a</color><color=#808080>b</color>");
    // Each capital inside a word gets its own underscore, even in a run of them, while one that
    // opens a word gets none and the space stays.
    EXPECT_EQ(CamelCaseToUnderscoreCase("PurchaseFailed ABC"), "purchase_failed a_b_c");
    EXPECT_EQ(ColorExtension::Saturation({1, 0, 0, 0.5F}, 0), (engine::Color{0.3F, 0.3F, 0.3F, 0.5F}));
}

TEST(HttpUtility, KeepsOnlyWellFormedPairs) {
    using namespace HttpUtility;
    // A part without an equals sign, or with two, is dropped, and the fragment after # is not
    // read. Percent escapes are decoded, but a plus stays a plus and a broken escape stays as
    // written. The later of two equal keys wins.
    const std::pair<const char*, const char*> cases[] = {{"app://x?a=1&b=&c&x=1=2#d=4", "a=1&b="},
                                                         {"app://x?k%20ey=v%2Bw+", "k ey=v+w+"},
                                                         {"app://x?a=%zz%4&b=%-1%", "a=%zz%4&b=%-1%"},
                                                         {"app://x?a=1&a=2", "a=2"},
                                                         {"app://x/a=1", ""}};
    for (const auto& [address, pairs] : cases) {
        EXPECT_EQ(ToString(ParseQueryString(Uri{address})), pairs);
    }
}

struct Errand {
    std::string Key;
    float Progress = 0;
    bool Collected = false;
    std::vector<int> Steps;

    bool operator==(const Errand&) const = default;
    ENGINE_FIELDS(Key, Progress, Collected, Steps)
};

TEST(Json, ListsOfRecordsGoThereAndBack) {
    // The quotes and the colon inside the key would mislead a reader that searches for them as
    // plain text. 0.1F must be written as its shortest form, not with the digits that widening to
    // double would show.
    const std::vector<Errand> errands{{"say \"hi\":", 0.1F, true, {1, 2}}, {}};
    const std::string text = JsonHelper::ToJson(errands);
    EXPECT_EQ(text, R"({"items":[{"Key":"say \"hi\":","Progress":0.1,"Collected":true,"Steps":[1,2]},)"
                    R"({"Key":"","Progress":0,"Collected":false,"Steps":[]}]})");
    EXPECT_EQ(JsonHelper::FromJson<Errand>(text), errands);
}

TEST(Json, UnknownKeysPassAndDamageIsNamed) {
    // A text without the items list gives an empty list, whereas a broken text or an element of
    // the wrong kind throws.
    EXPECT_THAT(JsonHelper::FromJson<int>(R"({"other":1})"), IsEmpty());
    EXPECT_EQ(JsonHelper::FromJson<Errand>(R"({"items":[{"New":1,"Key":"a"}]})").at(0).Key, "a");
    EXPECT_ERROR(JsonHelper::FromJson<int>("{", "Saved.State"), "Saved.State");
    EXPECT_ERROR(JsonHelper::FromJson<int>(R"({"items":["x"]})"), "items[0]");
}

TEST(ZembrikSecurity, AgreesWithTheOpensslCommand) {
    using namespace ZembrikSecurity;
    const std::string key = "0123456789abcdefGHIJKLMNOPQRSTUV";
    // From `openssl enc -aes-256-cbc -base64`, with the key's first half as the initialisation vector.
    const std::string cipherText = "C7pz6UgOEHxGzhkA2u5Vl3G4qojoZlS1skxpZNf5Lb0=";
    // The text is encrypted as UTF-8: its 20 bytes are padded to two blocks of 16, which make 44
    // characters in Base64.
    EXPECT_EQ(EncryptStringAES("Grüße aus Brevanor", key), cipherText);
    EXPECT_EQ(DecryptStringAES(cipherText, key), "Grüße aus Brevanor");
    // The byte order mark in front does not survive the round trip, so the JSON behind it starts
    // at its bracket.
    EXPECT_EQ(DecryptStringAES(EncryptStringAES("\xEF\xBB\xBF[]", key), key), "[]");

    EXPECT_ERROR(DecryptStringAES(cipherText, std::string(32, 'x')), "Wrong Decryption Key");
    EXPECT_ERROR(DecryptStringAES("", key), "'cipherText'");
    EXPECT_ERROR(EncryptStringAES("", key), "'plainText'");
    EXPECT_ERROR(EncryptStringAES("a", ""), "'key'");
}

} // namespace
} // namespace Tolvane
