/*
 * Breaks shaped text into lines and gives each visible glyph a place in a box. Shape must come
 * first, since the other steps read the glyphs and metrics it stores; Arrange then picks a size,
 * measures the block and places line by line, and can be repeated without shaping again. Widths
 * stay in ems until a size multiplies them, so trying another size costs only new line breaks.
 * LinkAt and OffsetOf use the size of the last Arrange.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// A box that was sized to a text must hold it in spite of rounding.
constexpr float FitTolerance = 1.001F;
// Each step halves the range, so the result lies within 1/256 of the gap between MinSize and Size.
constexpr int SizeSearchSteps = 8;
/// Links are small for a finger, so they answer this many ems around their letters.
constexpr float LinkMargin = 0.25F;

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

/// Holds two words on one line, as a blank that no line breaks at.
constexpr char32_t NoBreakSpace = U'\u00A0';

// NoBreakSpace is neither blank nor listed here, which is what keeps its neighbours together.
bool MayBreakAfter(char32_t character) {
    return IsBlank(character) || character == '-' || character == U'\u2014';
}

// The limit is in ems, like the advances: a width of 200 at size 20 gives 10.01. Without wrapping
// it is infinite, and only '\n' ends a line.
float LineLimit(const TextFormat& format, float size, float width) {
    return format.Wrap && size > 0 ? width * FitTolerance / size : std::numeric_limits<float>::infinity();
}

} // namespace

// A cut word counts as not fitting even when the extent does, so the size search shrinks the text
// before it accepts a cut.
bool TextLayout::Block::FitsIn(Vec2 box) const {
    return !CutsWord && Extent.x <= box.x * FitTolerance && Extent.y <= box.y * FitTolerance;
}

// Glyphs and link areas placed for the previous text stay until Arrange runs again.
void TextLayout::Shape(const Font& font, RichText text) {
    _text = std::move(text);
    _metrics = font.Metrics();
    _shaped = font.Shape(_text.Characters);
}

TextLayout::Line TextLayout::BreakLine(std::size_t begin, float maxEms) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.End < _shaped.size()) {
        const char32_t character = CharacterOf(line.End);
        pen += _shaped[line.End].Advance;
        if (!IsBlank(character)) {
            // Blanks never start a new line, so those at a line's end may hang over the limit. The
            // check on Width lets a first glyph that is too wide stay, without which BreakLines
            // would never advance.
            if (pen > maxEms && line.Width > 0) {
                line.CutsWord = true;
                // The cut stands only if the line had no earlier place to break; the line stored
                // there has CutsWord unset.
                return atLastBreak.value_or(line);
            }
            line.Width = pen;
        }
        ++line.End;
        if (character == '\n') {
            break;
        }
        // End is already past the character, so a blank or hyphen stays on the line that it ends.
        if (MayBreakAfter(character)) {
            atLastBreak = line;
        }
    }
    return line;
}

// Words end where a line may break, so "well-known" counts as two, and words joined by
// NoBreakSpace as one.
bool TextLayout::HoldsOneWord(const Line& line) const {
    bool inWord = false;
    int words = 0;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const bool isBlank = IsBlank(CharacterOf(i));
        words += int(!isBlank && !inWord);
        inWord = !isBlank && !MayBreakAfter(CharacterOf(i));
    }
    return words == 1;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const TextFormat& format, float size,
                                                     float width) const {
    const float maxEms = LineLimit(format, size, width);
    std::vector<Line> lines;
    for (Line line; line.End < _shaped.size();) {
        line = BreakLine(line.End, maxEms);
        lines.push_back(line);
    }
    if (lines.size() < 2 || !HoldsOneWord(lines.back())) {
        return lines;
    }
    // A paragraph that ends with the line before keeps its own last word; so does a line of one word, which
    // breaking earlier would cut.
    const Line& before = lines[lines.size() - 2];
    if (CharacterOf(before.End - 1) == '\n' || HoldsOneWord(before)) {
        return lines;
    }
    // A limit just below the line's own width pushes its last word out. With letters and blanks 1
    // em wide and a limit of 12, "aaa bbb ccc" and "ddd" become "aaa bbb" and "ccc ddd".
    const Line shorter = BreakLine(before.Begin, std::nextafter(before.Width, 0.0F));
    const Line last = BreakLine(shorter.End, maxEms);
    // Nor does a word come down where it would leave one alone in the middle of the text instead, or a
    // middle line shorter than the last.
    const bool hollowsTheMiddle = lines.size() > 2 && (HoldsOneWord(shorter) || shorter.Width < last.Width);
    // The new pair is taken only if the rest of the text still fits on one line and no word is
    // cut; otherwise the first result stands.
    if (shorter.Width > 0 && !shorter.CutsWord && !last.CutsWord && last.End == _shaped.size() &&
        !hollowsTheMiddle) {
        lines[lines.size() - 2] = shorter;
        lines.back() = last;
    }
    return lines;
}

TextLayout::Block TextLayout::MeasureAt(const TextFormat& format, float size, float width) const {
    Block block;
    for (const Line& line : BreakLines(format, size, width)) {
        const bool isFirst = line.Begin == 0;
        block.Extent.x = std::max(block.Extent.x, line.Width * size);
        // Spacing applies between lines, not above the first. With a line height of 1 em, size 20
        // and spacing 1.5, three lines take 20 + 30 + 30 = 80.
        block.Extent.y += (_metrics.Ascent + _metrics.Descent) * size * (isFirst ? 1 : format.LineSpacing);
        block.CutsWord |= line.CutsWord;
    }
    return block;
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
    return MeasureAt(format, format.Size, width).Extent;
}

float TextLayout::LargestFittingSize(const TextFormat& format, Vec2 box) const {
    const auto fits = [&](float size) { return MeasureAt(format, size, box.x).FitsIn(box); };
    if (format.MinSize >= format.Size || fits(format.Size)) {
        return format.Size;
    }
    // `large` is a size that failed; `small` is MinSize or a size that fitted. If none fits,
    // MinSize comes back untested, and Arrange finds the overflow.
    float small = format.MinSize;
    float large = format.Size;
    for (int step = 0; step < SizeSearchSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box) {
    _size = LargestFittingSize(format, box);
    const Block block = MeasureAt(format, _size, box.x);
    _overflows = !_shaped.empty() && !block.FitsIn(box);
    _placed.clear();
    _linkAreas.clear();
    _lineCount = 0;

    // The y axis points up. A block 40 high in a box of 100 has its top at 40, 70 or 100 for an
    // alignment of 0, 0.5 or 1.
    const float top = (box.y - block.Extent.y) * format.Alignment.y + block.Extent.y;
    float baseline = top - _metrics.Ascent * _size;
    for (const Line& line : BreakLines(format, _size, box.x)) {
        Place(line, {(box.x - line.Width * _size) * format.Alignment.x, baseline});
        baseline -= (_metrics.Ascent + _metrics.Descent) * _size * format.LineSpacing;
        ++_lineCount;
    }
}

void TextLayout::Place(const Line& line, Vec2 pen) {
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        const ShapedGlyph& glyph = _shaped[i];
        // A glyph that stands for several characters takes the style of the first.
        const RichText::Style& style = _text.Styles[glyph.Character];
        if (const char32_t character = CharacterOf(i); !IsBlank(character) && character != NoBreakSpace) {
            _placed.push_back({glyph.Glyph, pen + glyph.Offset * _size, style.Tint});
        }
        // Blanks get an area too, so a link has no gaps between its words.
        if (style.Link != NoLink) {
            _linkAreas.push_back({style.Link, pen - Vec2(0, _metrics.Descent) * _size,
                                  pen + Vec2(glyph.Advance, _metrics.Ascent) * _size});
        }
        pen.x += glyph.Advance * _size;
    }
}

int TextLayout::LinkAt(Vec2 point) const {
    int nearest = NoLink;
    float nearestDistance = LinkMargin * _size;
    for (const LinkArea& area : _linkAreas) {
        // Clamping finds the area's nearest point to `point`, at distance 0 when inside. On a tie
        // the earlier area wins.
        const float distance = glm::distance(point, glm::clamp(point, area.Min, area.Max));
        if (distance < nearestDistance) {
            nearest = area.Link;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Glyphs are compared by their first character, so an index inside a ligature yields the place
// after the whole ligature.
float TextLayout::OffsetOf(std::size_t index) const {
    float ems = 0;
    for (const ShapedGlyph& glyph : _shaped) {
        if (glyph.Character < index) {
            ems += glyph.Advance;
        }
    }
    return ems * _size;
}

} // namespace engine
