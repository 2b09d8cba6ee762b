// Shapes a text once, then breaks it into lines and places it in a box as often as the box changes.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>
#include <vector>

namespace engine {

struct TextFormat {
    /// The size of an em, in the units of the box.
    float Size = 0;
    /// Below `Size`, lets the text shrink that far to fit its box.
    float MinSize = 0;
    /// Where the text sits in its box: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 Alignment{0.5F, 0.5F};
    /// A factor on the font's own line height.
    float LineSpacing = 1;
    bool Wrap = true;
};

class TextLayout {
public:
    /// A visible glyph, measured from the bottom left of the box.
    struct PlacedGlyph {
        GlyphId Glyph;
        /// The pen's place on the baseline.
        Vec2 Origin;
        std::optional<Color> Tint;
    };

    void Shape(const Font& font, RichText text);
    void Arrange(const TextFormat& format, Vec2 box);

    /// The room that the text needs at the format's full size in a box of that width.
    Vec2 Measure(const TextFormat& format, float width) const;

    std::span<const PlacedGlyph> Glyphs() const { return _placed; }
    /// The size at which the text was arranged.
    float Size() const { return _size; }
    int LineCount() const { return _lineCount; }
    /// Whether the text sticks out of its box, or stays inside only because a word was cut in two.
    bool Overflows() const { return _overflows; }

    std::span<const TextLink> Links() const { return _text.Links; }
    /// The index of the link at a point of the box, or `NoLink`.
    int LinkAt(Vec2 point) const;

    /// How far along a text of one line the character at `index` starts.
    float OffsetOf(std::size_t index) const;

private:
    /// The shaped glyphs [Begin, End), and their width in ems without trailing blanks.
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
        bool CutsWord = false;
    };
    struct Block {
        Vec2 Extent{};
        bool CutsWord = false;

        bool FitsIn(Vec2 box) const;
    };
    struct LinkArea {
        int Link;
        Vec2 Min;
        Vec2 Max;
    };

    char32_t CharacterOf(std::size_t glyph) const { return _text.Characters[_shaped[glyph].Character]; }
    Line BreakLine(std::size_t begin, float maxEms) const;
    /// The lines of the text in a box of that width, broken as far along as each can go, but for a last word
    /// that would stand alone: the word before it comes down to keep it company where both fit.
    std::vector<Line> BreakLines(const TextFormat& format, float size, float width) const;
    bool HoldsOneWord(const Line& line) const;
    Block MeasureAt(const TextFormat& format, float size, float width) const;
    float LargestFittingSize(const TextFormat& format, Vec2 box) const;
    void Place(const Line& line, Vec2 pen);

    RichText _text;
    FontMetrics _metrics;
    std::vector<ShapedGlyph> _shaped;
    std::vector<PlacedGlyph> _placed;
    std::vector<LinkArea> _linkAreas;
    float _size = 0;
    int _lineCount = 0;
    bool _overflows = false;
};

} // namespace engine
