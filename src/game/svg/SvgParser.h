// Reads the paths, rectangles, circles and ellipses of an SVG drawing.
#pragma once

#include "game/svg/SvgData.h"

#include <string_view>

namespace pugi {
class xml_node;
}

namespace Tolvane {

/// What both readers share: numbers, colours, fill and stroke. A number's decimal mark is always a point.
class SvgGrammar {
public:
    static void ReadShapeData(SvgShape& shape, const pugi::xml_node& xmlNode);
    /// False for no colour (transparent) and for an unknown one (black). Throws for a bad rgb() or rgba().
    static bool TryParseColor(std::string_view colorString, engine::Color& color);
    /// Allows commas between the digits before the point. Throws if the text is no number.
    static float ParseFloat(std::string_view s);
    static bool TryParseFloat(std::string_view s, float& result);
};

/// Gives positions in world units: scaled, and with y pointing up. Sizes and radii stay as written.
/// Of path data only the absolute commands M, L, H, V, C and Z are followed. Any fault throws.
class SvgParser : public SvgGrammar {
public:
    /// `pointsPerUnit` is the number of samples for each unit of a curve's length.
    static SvgData Parse(std::string_view svg, float pointsPerUnit, float scaling);
    static SvgPath GeneratePath(std::string_view pathString, float pointsPerUnit, float scaling);
};

namespace Brevanor::SvgParsing {

/// Keeps the drawing's own coordinates. It also reads the rectangles of clip paths, but no rotations.
class SvgParser : public SvgGrammar {
public:
    static Data::SvgData Parse(std::string_view svg, float pointsPerUnit);
    static Data::Path GeneratePath(std::string_view pathString, float pointsPerUnit);
};

} // namespace Brevanor::SvgParsing
} // namespace Tolvane
