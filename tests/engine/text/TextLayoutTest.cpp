/*
 * Checks the way from bytes to placed glyphs: decoding, tags, line breaks, shrinking, alignment
 * and the pictures in a font's pages. The layout tests shape a parsed text in the default font and
 * arrange it in a box. Box widths are mostly measured from sample texts with the same font and
 * size, so the cases do not depend on the font's exact measures. Where MinSize equals Size the
 * text cannot shrink, which leaves line breaking as the only way to make it fit.
 */
#include "engine/text/TextLayout.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace engine {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndReplacesDamage) {
    EXPECT_EQ(DecodeUtf8("aж€😀"), U"aж€😀");
    EXPECT_EQ(EncodeUtf8(U"aж€😀"), "aж€😀");
    // However many bytes the damage has, it becomes a single replacement character, and the letter
    // after it must come through.
    for (const char* damaged : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(std::string(damaged) + "z"), U"\uFFFDz");
    }
}

TEST(RichText, AppliesNestedTagsAndShowsWhatIsNoTag) {
    // Styles go by character. Closing the inner colour brings back the outer one, so `d` is red
    // again, while `e` has no tint at all. The link's text runs on across the colour tag inside
    // it.
    const RichText text =
        RichText::Parse("<color=#ff0000>a<link=\"x=1\">б<color=#00ff00>c</color></link>d</color>e");
    ASSERT_EQ(text.Characters, U"aбcde");
    EXPECT_EQ(text.Styles[2].Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(text.Styles[3].Tint, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text.Styles[4].Tint);
    EXPECT_EQ(text.Styles[2].Link, 0);
    EXPECT_EQ(text.Styles[3].Link, NoLink);
    EXPECT_EQ(text.Links.at(0).Id, "x=1");
    EXPECT_EQ(text.Links.at(0).Text, "бc");

    // An unknown tag, a closing tag with nothing open, a colour that cannot be read and a lone
    // bracket all stay in the text as written.
    EXPECT_EQ(RichText::Parse("1 < 2 <b></color><color=red> <").Characters,
              U"1 < 2 <b></color><color=red> <");
}

class TextLayoutTest : public EngineTest {
protected:
    TextLayout Arrange(std::string_view text, const TextFormat& format, Vec2 box) {
        TextLayout layout;
        layout.Shape(*Font::Default(), RichText::Parse(text));
        layout.Arrange(format, box);
        return layout;
    }

    // The limit of 1e6 is far wider than the samples, so no line wraps and x is the full width of
    // the text.
    float Width(std::string_view text) {
        return Arrange(text, {.Size = 40}, {}).Measure({.Size = 40}, 1e6).x;
    }
};

TEST_F(TextLayoutTest, BreaksAtBlanksHyphensAndNewlinesAndCutsOnlyWordsThatCannotFit) {
    // The box is as wide as the second text. Blanks at a line's end take no room, an empty line
    // counts as a line, and a word that had to be cut counts as overflow, as do five lines in a
    // height of 200.
    const struct {
        const char* Text;
        int Lines;
        bool Overflows;
    } cases[] = {
        {"", 0, false},
        {"мяч ball", 1, false},
        {"мяч ball   ", 1, false},
        {"мяч ball мяч", 2, false},
        {"a\n\nb", 3, false},
        {"ball-ball-b", 2, false},
        {"ballballball", 2, true},
        {"a\nb\nc\nd\ne", 5, true},
    };
    for (const auto& [text, lines, overflows] : cases) {
        const TextLayout layout = Arrange(text, {.Size = 40, .MinSize = 40}, {Width("мяч ball"), 200});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.Overflows(), overflows) << text;
    }
    // Even with no room at all a line takes one letter, so breaking always moves on and comes to
    // an end.
    EXPECT_EQ(Arrange("ab", {.Size = 40, .MinSize = 40}, {0, 0}).LineCount(), 2);
}

TEST_F(TextLayoutTest, ALastWordTakesTheWordBeforeItAlongRatherThanStandAlone) {
    // In the first case plain filling would leave the last word alone with 3 letters. Instead
    // "ball" moves down with it, which makes 4 + 3 = 7 and leaves one word above.
    const struct {
        const char* Text;
        const char* Width;
        int Lines;
        /// The visible letters of the last line.
        std::size_t LastLine;
    } cases[] = {
        {"мяч ball мяч", "мяч ball", 2, 7},
        {"мяч ball мяч ball", "мяч ball мяч", 2, 7},
        // Where the two do not fit together, or the word before stands alone, or a paragraph ends, or
        // the line before would keep one word in the middle of the text, or end shorter than the last.
        {"o ooo oooo", "o ooo", 2, 4},
        {"ballball мяч", "ballball", 2, 3},
        {"мяч ball\nмяч", "мяч ball мяч", 2, 3},
        {"oooo oooo oo oooooo o", "oooo oooo", 3, 1},
        {"oooo oooo o o oooo ooo", "oooo oooo", 3, 3},
    };
    for (const auto& [text, width, lines, lastLine] : cases) {
        const TextLayout layout = Arrange(text, {.Size = 40, .MinSize = 40}, {Width(width), 300});
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
        // The last glyph is on the last line, and the glyphs of a line share one exact y, so
        // comparing for equality picks out that line. Blanks have no glyph and are not counted.
        const float lowest = layout.Glyphs().back().Origin.y;
        EXPECT_EQ(std::ranges::count_if(layout.Glyphs(),
                                        [&](const auto& glyph) { return glyph.Origin.y == lowest; }),
                  lastLine)
            << text;
    }
}

TEST_F(TextLayoutTest, ANoBreakSpaceKeepsItsWordsOnOneLineAndShowsNothing) {
    // The paragraph's end keeps the last line as it is, so only the no-break space decides the first.
    const TextLayout layout =
        Arrange("ooo ooo o\u00A0oo\nooo", {.Size = 40, .MinSize = 40}, {Width("ooo ooo o"), 300});
    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_FALSE(layout.Overflows());
    // With a plain blank the single "o" would still fit on the first line and make 7 letters. Tied
    // to "oo" it moves down and leaves 6.
    const float top = layout.Glyphs().front().Origin.y;
    EXPECT_EQ(
        std::ranges::count_if(layout.Glyphs(), [&](const auto& glyph) { return glyph.Origin.y == top; }), 6);
    EXPECT_EQ(layout.Glyphs().size(), 12U);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughRatherThanCutAWord) {
    // Half the width at size 40 calls for size 20. With a smallest size of 30 the text stops there
    // and overflows.
    const Vec2 box{Width("Einstellungen") / 2, 500};
    const TextLayout shrunk = Arrange("Einstellungen", {.Size = 40, .MinSize = 10}, box);
    EXPECT_NEAR(shrunk.Size(), 20, 0.2);
    EXPECT_FALSE(shrunk.Overflows());

    const TextLayout atLimit = Arrange("Einstellungen", {.Size = 40, .MinSize = 30}, box);
    EXPECT_EQ(atLimit.Size(), 30);
    EXPECT_TRUE(atLimit.Overflows());
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutItsTrailingBlank) {
    const TextLayout layout =
        Arrange("ooo o", {.Size = 40, .MinSize = 40, .Alignment = {1, 0}}, {Width("oooi"), 300});
    ASSERT_EQ(layout.Glyphs().size(), 4U);
    // If the blank after "ooo" counted, the line would start further left by the blank's width.
    EXPECT_NEAR(layout.Glyphs()[0].Origin.x, Width("oooi") - Width("ooo"), 0.5);
    EXPECT_NEAR(layout.Glyphs()[3].Origin.x, Width("oooi") - Width("o"), 0.5);
    // An alignment of 0 puts the text at the bottom, where the last baseline stands above the edge
    // by the font's descent.
    EXPECT_NEAR(layout.Glyphs()[3].Origin.y, 40 * Font::Default()->Metrics().Descent, 0.01);
}

TEST_F(TextLayoutTest, FontKnowsItsGlyphsAndNamesADamagedFile) {
    EXPECT_TRUE(Font::Default()->HasGlyph(U'ж'));
    EXPECT_FALSE(Font::Default()->HasGlyph(U'語'));
    assets.Write("fonts/Broken.ttf", "no font");
    EXPECT_ERROR(Resources::Current().Load<Font>("Broken"), "fonts/Broken.ttf");
}

/// Glyphs that a text needs at once have their fields made side by side; they must land in the atlas as
/// when drawn one by one, where and as they would have, blanks and repeats too.
TEST_F(TextLayoutTest, GlyphsPreparedTogetherAreThoseDrawnOneByOne) {
    const std::string path = "fonts/Comfortaa-Bold.ttf";
    // Two fonts of their own, since the default one may already hold glyphs drawn by other tests.
    const Font alone(path, *Resources::Current().ReadFile(path));
    const Font together(path, *Resources::Current().ReadFile(path));
    std::vector<GlyphId> glyphs;
    for (const ShapedGlyph& glyph : alone.Shape(U"Play on, Brevanor! Ещё 100 ✓")) {
        glyphs.push_back(glyph.Glyph);
    }
    // Preparing half of the glyphs first makes the second call meet some that are already there.
    together.Prepare(std::span(glyphs).first(glyphs.size() / 2));
    together.Prepare(glyphs);

    const Texture* page = nullptr;
    const Texture* prepared = nullptr;
    for (const GlyphId glyph : glyphs) {
        const GlyphPicture& one = alone.Picture(glyph);
        const GlyphPicture& other = together.Picture(glyph);
        // Blanks have no page, and both fonts must agree on that. It also means that `prepared` is
        // set whenever `page` is.
        ASSERT_EQ(one.Page == nullptr, other.Page == nullptr) << "glyph " << glyph;
        EXPECT_EQ(one.UvBottomLeft, other.UvBottomLeft) << "glyph " << glyph;
        EXPECT_EQ(one.UvTopRight, other.UvTopRight) << "glyph " << glyph;
        EXPECT_EQ(one.Area.Min, other.Area.Min) << "glyph " << glyph;
        EXPECT_EQ(one.Area.Max, other.Area.Max) << "glyph " << glyph;
        page = one.Page ? one.Page : page;
        prepared = other.Page ? other.Page : prepared;
    }
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(std::ranges::equal(page->Pixels(), prepared->Pixels()));
}

} // namespace
} // namespace engine
