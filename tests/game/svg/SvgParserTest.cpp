// The two SVG readers.
#include "game/svg/SvgParser.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tolvane {
namespace {

using engine::Vec2;
using PlainSvgParser = Brevanor::SvgParsing::SvgParser;

// The odd size strings are part of the test: SvgParser::Parse reads the percentage as 100 and
// drops the comma, giving a height of 1200.5.
std::string Document(const std::string& body) {
    return R"(<svg width="50%" height="1,200.5">)" + body + "</svg>";
}

TEST(SvgParser, FollowsPathCommands) {
    // In order, the rows show that a repeated point is dropped; that successive H or V commands
    // keep just the last stop, so H5H7 ends at 7; that a second pair after L, a lowercase l and Q
    // add nothing; that a path returning to its start loses its first point, not its last; and
    // that a lone M yields no points. The curve's middle point is the cubic at one half: (0 + 3*1
    // + 3*2 + 3) / 8 = 1.5.
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"M 0 0 L 10 0 L 10 0 Z", {{0, 0}, {10, 0}}},
        {"M0,1H5H7V-2V-3", {{0, 1}, {7, 1}, {7, -3}}},
        {"M1-2L3-4 9 9 l5 5 Q 1 1 2 2", {{1, -2}, {3, -4}}},
        {"M0 0 L1 0 L1 1 L0 0", {{1, 0}, {1, 1}, {0, 0}}},
        {"M 3 4", {}},
        {"M0 0 C1 0 2 0 3 0", {{0, 0}, {1.5F, 0}, {3, 0}}},
    };
    for (const auto& [data, points] : cases) {
        EXPECT_EQ(PlainSvgParser::GeneratePath(data, 0.5F).Points, points) << data;
    }
    // The second argument sets how densely a curve is sampled: the same curve that gave 3 points
    // at 0.5 gives 12 at 4.
    EXPECT_EQ(PlainSvgParser::GeneratePath("M0 0 C1 0 2 0 3 0", 4).Points.size(), 12U);
    // Z marks the path closed even when another command follows it.
    EXPECT_TRUE(PlainSvgParser::GeneratePath("M0 0 Z L1 1", 1).IsClosed);
}

TEST(SvgParser, OnlyOneReaderScalesMirrorsRotatesAndSkipsClipPaths) {
    const std::string svg = Document(R"svg(
        <clipPath><rect width="9" height="9"/></clipPath>
        <g><rect x="1" y="2" width="3" height="4" transform="scale(2) rotate(-22.5-1 2)"/>
           <circle r="2" cx="1" cy="3"/><ellipse rx="4" ry="5" cx="2" cy="1"/></g>
        <path d="M1 1 L2 3"/>)svg");

    // The last argument multiplies positions and y is negated, so (1, 2) becomes (10, -20). Sizes
    // and radii stay as written, and the scale(2) in the transform changes neither.
    const SvgData mapped = SvgParser::Parse(svg, 1, 10);
    EXPECT_EQ(Vec2(mapped.Width, mapped.Height), Vec2(100, 1200.5F));
    ASSERT_EQ(mapped.Rects.size(), 1U);
    EXPECT_EQ(mapped.Rects[0].Position, Vec2(10, -20));
    EXPECT_EQ(mapped.Rects[0].Size, Vec2(3, 4));
    // In "-22.5-1 2" the second minus sign starts a new number, so the angle ends at -22.5.
    EXPECT_EQ(mapped.Rects[0].Rotation, -22.5F);
    EXPECT_EQ(mapped.Circles.at(0).Position, Vec2(10, -30));
    EXPECT_EQ(mapped.Circles.at(0).Radius, 2);
    EXPECT_EQ(mapped.Ellipses.at(0).RadiusY, 5);
    EXPECT_EQ(mapped.Paths.at(0).Points.at(1), Vec2(20, -30));

    const auto plain = PlainSvgParser::Parse(svg, 1);
    // The plain reader also counts the rect inside clipPath, hence two, and leaves coordinates
    // unscaled and unmirrored.
    EXPECT_EQ(plain.Rects.size(), 2U);
    EXPECT_EQ(plain.Ellipses.at(0).Position, Vec2(2, 1));
    EXPECT_EQ(plain.Paths.at(0).Points.at(1), Vec2(2, 3));
}

TEST(SvgParser, ReadsFillAndStrokeFromAttributesOrStyle) {
    // Colours come out as RRGGBBAA: an alpha of 0.5 is 127.5 of 255, rounded up to 80 in hex, and
    // #0f8 doubles each digit. An unknown name gives opaque black but no fill. Style wins over the
    // attribute. A stroke attribute without a width means 1, while a stroke colour in the style
    // leaves the width at 0.
    const struct {
        std::string Attributes;
        const char* Fill;
        bool HasFill;
        float StrokeWidth;
    } cases[] = {
        {"fill='rgba(255,0,0,0.5)' stroke='red'", "FF000080", true, 1},
        {"fill='rgb(1, 2, 3)' stroke='none'", "010203FF", true, 0},
        {"fill='none' stroke-width='2.5'", "00000000", false, 2.5F},
        {"fill='Navy'", "000080FF", true, 0},
        {"fill='plaid'", "000000FF", false, 0},
        {"fill='red' style='fill:#0f8;stroke:#000'", "00FF88FF", true, 0},
        {"style='stroke-width:3px;fill:#11223344'", "11223344", true, 3},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Attributes);
        const std::string circle = "<circle id='dot' r='1' cx='0' cy='0' " + expected.Attributes + "/>";
        const SvgCircle shape = SvgParser::Parse(Document(circle), 1, 1).Circles.at(0);
        EXPECT_EQ(shape.Id, "dot");
        EXPECT_EQ(shape.HTMLFillColor, expected.Fill);
        EXPECT_EQ(shape.HasFill, expected.HasFill);
        EXPECT_EQ(shape.StrokeWidth, expected.StrokeWidth);
        // The width alone decides this, so stroke-width without any stroke colour still counts as
        // a stroke.
        EXPECT_EQ(shape.HasStroke, expected.StrokeWidth > 0);
    }
}

TEST(SvgParser, AnyFaultFailsTheWholeRead) {
    // Each body holds one fault, since a second would hide whether the first is caught. Units fail
    // in a rect's width, though the style above accepts 3px, and a curve whose points all coincide
    // is refused like one that is far too long.
    for (const char* body : {
             "<g>",
             "<path/>",
             "<path d='z'/>",
             "<path d='H 1'/>",
             "<path d='M 1'/>",
             "<path d='M0 0 C0 0 0 0 0 0'/>",
             "<path d='M0 0 C1 0 2 0 9999999999999 0'/>",
             "<rect width='1px' height='1'/>",
             "<circle r='1' cx='1'/>",
             "<rect width='1' height='1' fill='rgb(256,0,0)'/>",
             "<rect width='1' height='1' fill='rgba(1,2,3)'/>",
             "<rect width='1' height='1' style='fill: rgb(1,2,3)'/>",
         }) {
        EXPECT_THROW(SvgParser::Parse(Document(body), 1, 1), engine::Error) << body;
    }
    EXPECT_THROW(SvgParser::Parse("<svg width='1'/>", 1, 1), engine::Error);
}

} // namespace
} // namespace Tolvane
