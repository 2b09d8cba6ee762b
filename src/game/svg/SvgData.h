// The shapes that the SVG readers find in a drawing.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace Tolvane {

struct SvgShape {
    /// `FillColor` as RRGGBBAA.
    std::string HTMLFillColor;
    std::string Id;
    bool HasStroke = false;
    float StrokeWidth = 0;
    bool HasFill = false;
    engine::Color FillColor{0, 0, 0, 0};
    engine::Color StrokeColor{0, 0, 0, 0};
};

struct SvgPath : SvgShape {
    std::vector<engine::Vec2> Points;
    bool IsClosed = false;
};

struct SvgUprightRect : SvgShape {
    /// The corner that the drawing names.
    engine::Vec2 Position{};
    engine::Vec2 Size{};
};

struct SvgRect : SvgUprightRect {
    /// In degrees, as written.
    float Rotation = 0;
};

struct SvgCircle : SvgShape {
    engine::Vec2 Position{};
    float Radius = 0;
};

struct SvgEllipse : SvgShape {
    engine::Vec2 Position{};
    float RadiusX = 0;
    float RadiusY = 0;
};

/// Each list is in document order.
template <class RectShape>
struct SvgDrawing {
    std::vector<SvgPath> Paths;
    std::vector<SvgCircle> Circles;
    std::vector<SvgEllipse> Ellipses;
    std::vector<RectShape> Rects;
    float Width = 0;
    float Height = 0;
};

using SvgData = SvgDrawing<SvgRect>;

/// One command of a path's data.
struct SvgCommand {
    /// Reads a command letter and the numbers after it.
    static SvgCommand Parse(std::string_view svgPath);
    std::string ToString() const;

    char Command = 0;
    std::vector<float> Arguments;
};

namespace Brevanor::SvgParsing::Data {

using Shape = SvgShape;
using Path = SvgPath;
using Rect = SvgUprightRect;
using Circle = SvgCircle;
using Ellipse = SvgEllipse;
using SvgData = SvgDrawing<Rect>;
using Tolvane::SvgCommand;

} // namespace Brevanor::SvgParsing::Data
} // namespace Tolvane
