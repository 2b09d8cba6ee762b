// Walks an SVG document and reads its shapes.
#include "game/svg/SvgParser.h"

#include "engine/core/Error.h"

#include <pugixml.hpp>

#include <functional>

namespace Tolvane {

using engine::Error;
using engine::Vec2;
using pugi::xml_node;

namespace {

/// Stands in for any width or height that is given as a percentage.
constexpr float RelativeExtent = 100;

/// How one of the two readers turns the drawing into output.
struct Dialect {
    // Multiplies the positions of rectangles, circles and ellipses; points of a path are left to
    // GeneratePath.
    Vec2 Scale;
    std::function<SvgPath(std::string_view)> GeneratePath;
};

std::string_view Required(const xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // Only a missing attribute throws here; an empty one is passed on, and the view lasts as long
    // as the document.
    if (!attribute) {
        throw Error("The SVG element <{}> lacks the attribute \"{}\"", element.name(), name);
    }
    return attribute.value();
}

float Number(const xml_node& element, const char* name) {
    return SvgGrammar::ParseFloat(Required(element, name));
}

float NumberOrZero(const xml_node& element, const char* name) {
    // Only absence gives 0; text that is present but is no number still throws.
    return element.attribute(name) ? Number(element, name) : 0;
}

float Extent(const xml_node& root, const char* name) {
    // A percentage has no size of its own to refer to, so "50%" and "100%" both give 100.
    return Required(root, name).find('%') == std::string_view::npos ? Number(root, name) : RelativeExtent;
}

Vec2 Centre(const xml_node& element) {
    return {Number(element, "cx"), Number(element, "cy")};
}

float Rotation(const xml_node& element) {
    constexpr std::string_view Opening = "rotate(";
    std::string_view angle = element.attribute("transform").value();
    float degrees = 0;
    if (const std::size_t start = angle.find(Opening); start != std::string_view::npos) {
        angle.remove_prefix(start + Opening.size());
        // The search for the angle's end starts at index 1, so that a leading minus sign is let
        // through: "rotate(-45 10 10)" gives -45. If the angle cannot be read it stays 0.
        SvgGrammar::TryParseFloat(angle.substr(0, angle.find_first_not_of("0123456789.", 1)), degrees);
    }
    return degrees;
}

template <class Shape>
Shape& AddShape(std::vector<Shape>& shapes, const xml_node& element, Shape shape = {}) {
    // Fills only the fields that all shapes share, so the points of a path passed in are kept. If
    // a colour throws, nothing has been added to the list.
    SvgGrammar::ReadShapeData(shape, element);
    // The reference holds only until the next shape is added to the same list, so callers finish
    // their fields right away.
    return shapes.emplace_back(std::move(shape));
}

template <class RectShape>
RectShape& AddUprightRect(std::vector<RectShape>& rects, const xml_node& element, Vec2 scale) {
    RectShape& rect = AddShape(rects, element);
    // A missing x or y counts as 0, as SVG has it, but width and height are required. Only the
    // position is scaled; the size stays in the drawing's units, as radii do in ReadElement.
    rect.Position = Vec2(NumberOrZero(element, "x"), NumberOrZero(element, "y")) * scale;
    rect.Size = {Number(element, "width"), Number(element, "height")};
    return rect;
}

// The type of the drawing's list picks the overload. This one keeps every rectangle and reads no
// rotation.
void AddRect(std::vector<SvgUprightRect>& rects, const xml_node& element, Vec2 scale) {
    AddUprightRect(rects, element, scale);
}

void AddRect(std::vector<SvgRect>& rects, const xml_node& element, Vec2 scale) {
    // A rectangle in a clipPath bounds what is visible and is not itself drawn.
    if (std::string_view(element.parent().name()) != "clipPath") {
        AddUprightRect(rects, element, scale).Rotation = Rotation(element);
    }
}

template <class Drawing>
void ReadElement(Drawing& drawing, const xml_node& element, const Dialect& dialect) {
    // Elements with other names, such as groups, add nothing themselves, but the walk still
    // reaches their children.
    const std::string_view name = element.name();
    if (name == "path") {
        AddShape(drawing.Paths, element, dialect.GeneratePath(Required(element, "d")));
    } else if (name == "rect") {
        AddRect(drawing.Rects, element, dialect.Scale);
    } else if (name == "circle") {
        SvgCircle& circle = AddShape(drawing.Circles, element);
        circle.Position = Centre(element) * dialect.Scale;
        circle.Radius = Number(element, "r");
    } else if (name == "ellipse") {
        SvgEllipse& ellipse = AddShape(drawing.Ellipses, element);
        ellipse.Position = Centre(element) * dialect.Scale;
        ellipse.RadiusX = Number(element, "rx");
        ellipse.RadiusY = Number(element, "ry");
    }
}

template <class Drawing>
Drawing ReadDrawing(std::string_view svg, const Dialect& dialect) {
    pugi::xml_document document;
    // pugixml parses its own copy of the text. The shapes hold their own strings, so the drawing
    // can outlive the document.
    if (const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size()); !result) {
        throw Error("The SVG text is not well-formed at byte {}: {}", result.offset, result.description());
    }
    Drawing drawing;
    // The root element must give both extents, or reading stops with an error before any shape is
    // read.
    drawing.Width = Extent(document.document_element(), "width");
    drawing.Height = Extent(document.document_element(), "height");
    // A search that never succeeds visits every node in document order, without recursion.
    document.find_node([&](const xml_node& node) {
        ReadElement(drawing, node, dialect);
        return false;
    });
    return drawing;
}

} // namespace

SvgData SvgParser::Parse(std::string_view svg, float pointsPerUnit, float scaling) {
    const auto generatePath = [=](std::string_view data) {
        return GeneratePath(data, pointsPerUnit, scaling);
    };
    // SVG's y axis points down, so the negative factor turns the drawing the right way up. With a
    // scaling of 0.01, (200, 300) becomes (2, -3).
    return ReadDrawing<SvgData>(svg, {{scaling, -scaling}, generatePath});
}

namespace Brevanor::SvgParsing {

Data::SvgData SvgParser::Parse(std::string_view svg, float pointsPerUnit) {
    const auto generatePath = [=](std::string_view data) { return GeneratePath(data, pointsPerUnit); };
    // Leaves positions as written, with y still pointing down.
    return ReadDrawing<Data::SvgData>(svg, {{1, 1}, generatePath});
}

} // namespace Brevanor::SvgParsing
} // namespace Tolvane
