// Reads the numbers, colours, fills and strokes of an SVG drawing.
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/svg/SvgParser.h"

#include <pugixml.hpp>

#include <cmath>

namespace Tolvane {

using engine::Color;
using engine::Error;

namespace {

constexpr float FullChannel = 255;

// The names are in lower case because ParseHtmlColor lowers its text before comparing. A name that
// is not listed goes on to Color::Parse.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"}, {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lime", "#00ff00"},    {"lightblue", "#add8e6"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What follows `opening`, up to any of the closing characters; empty if there is no opening.
std::string_view Between(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start + opening.size());
    // If no closing character follows, the rest of the text is the result, so the last property of
    // a style needs no semicolon.
    return text.substr(0, text.find_first_of(closing));
}

/// A colour's name, or "#" and one or two hexadecimal digits for each of three or four channels.
std::optional<Color> ParseHtmlColor(std::string_view text) {
    const std::string lower = engine::ToLower(engine::Trim(text));
    for (const auto& [name, hex] : NamedColors) {
        if (name == lower) {
            return Color::Parse(hex);
        }
    }
    // Four or five characters are the short form, "#" with one digit a channel; other lengths are
    // parsed as they stand.
    if (lower.size() != 4 && lower.size() != 5) {
        return Color::Parse(lower);
    }
    // Keeps the "#" and writes each digit twice: "#f80" becomes "#ff8800".
    std::string doubled(1, lower.front());
    for (const char digit : lower.substr(1)) {
        doubled.append(2, digit);
    }
    return Color::Parse(doubled);
}

Color ParseColorFunction(std::string_view text, bool hasAlpha) {
    const std::string_view opening = hasAlpha ? "rgba(" : "rgb(";
    // Empty pieces are kept so that the parts after them hold their places.
    const auto parts = engine::Split(Between(text, opening, ")"), ",", engine::EmptyPieces::Keep);
    // The text must begin with the function's name. Unlike an unknown colour name, which only logs
    // a warning, a malformed function throws.
    if (!text.starts_with(opening) || parts.size() < (hasAlpha ? 4U : 3U)) {
        throw Error("The colour \"{}\" is malformed", text);
    }
    const auto channel = [text](float level) {
        if (level < 0 || level > FullChannel) {
            throw Error("The colour \"{}\" has a part that is no whole number from 0 to 255", text);
        }
        return level / FullChannel;
    };
    const auto wholeChannel = [&](std::string_view part) {
        // A part that is no integer becomes -1, which the range check in channel then rejects.
        return channel(static_cast<float>(engine::ParseInt(part).value_or(-1)));
    };
    const float alpha =
        hasAlpha ? channel(std::nearbyint(SvgGrammar::ParseFloat(parts[3]) * FullChannel)) : 1;
    return {wholeChannel(parts[0]), wholeChannel(parts[1]), wholeChannel(parts[2]), alpha};
}

std::string ToHexadecimal(Color color) {
    // Rounds instead of cutting off, so a level that was divided by 255 comes back unchanged:
    // opaque orange gives FFA500FF.
    const glm::ivec4 levels = glm::round(color.ToVec4() * FullChannel);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", levels.r, levels.g, levels.b, levels.a);
}

// Views into the document's own text, to be used only while the document lives.
struct PaintTexts {
    std::string_view Fill;
    std::string_view Stroke;
    std::string_view StrokeWidth;
};

PaintTexts ReadPaintTexts(const pugi::xml_node& element) {
    // A style attribute takes over completely: the separate fill and stroke attributes are then
    // not read.
    if (element.attribute("style")) {
        const std::string_view style = element.attribute("style").value();
        return {Between(style, "fill:", ";"), Between(style, "stroke:", ";"),
                Between(style, "stroke-width:", "px;")};
    }
    const std::string_view stroke = element.attribute("stroke").value();
    // A stroke that names no width is 1 wide, as SVG has it; without a stroke the 0 makes
    // HasStroke false.
    const char* usualWidth = stroke.empty() || Contains(stroke, "none") ? "0" : "1";
    return {element.attribute("fill").value(), stroke,
            element.attribute("stroke-width").as_string(usualWidth)};
}

} // namespace

void SvgGrammar::ReadShapeData(SvgShape& shape, const pugi::xml_node& xmlNode) {
    const PaintTexts texts = ReadPaintTexts(xmlNode);
    shape.HasFill = TryParseColor(texts.Fill, shape.FillColor);
    // The width decides whether there is a stroke, so the result of reading the stroke's colour
    // below is not needed.
    shape.HasStroke = TryParseFloat(texts.StrokeWidth, shape.StrokeWidth) && shape.StrokeWidth > 0;
    TryParseColor(texts.Stroke, shape.StrokeColor);
    shape.Id = xmlNode.attribute("id").value();
    // Comes after the fill has been read, since it is made from FillColor.
    shape.HTMLFillColor = ToHexadecimal(shape.FillColor);
}

bool SvgGrammar::TryParseColor(std::string_view colorString, Color& color) {
    // A missing fill arrives here as empty text and counts as no paint, just like "none".
    if (colorString.empty() || Contains(colorString, "none")) {
        color = Color::Clear();
        return false;
    }
    if (Contains(colorString, "rgb")) {
        color = ParseColorFunction(colorString, Contains(colorString, "rgba"));
        return true;
    }
    const std::optional<Color> parsed = ParseHtmlColor(colorString);
    if (!parsed) {
        engine::EngineLog.Warn("Color string: '{}' could not be parsed. Returning black.", colorString);
    }
    // Unreadable text still sets a colour, black, but returns false, so the shape counts as
    // unfilled.
    color = parsed.value_or(Color::Black());
    return parsed.has_value();
}

float SvgGrammar::ParseFloat(std::string_view s) {
    // Commas are dropped only before the decimal point or exponent, where they group thousands:
    // "1,234.5" is read as 1234.5.
    const std::string_view whole = s.substr(0, s.find_first_of(".eE"));
    const auto number = engine::ParseFloat(engine::ReplaceAll(whole, ",", "").append(s.substr(whole.size())));
    if (!number) {
        throw Error("\"{}\" is no number", s);
    }
    return *number;
}

bool SvgGrammar::TryParseFloat(std::string_view s, float& result) {
    const std::optional<float> number = engine::ParseFloat(s);
    // Overwrites the result with 0 on failure, so a value set beforehand does not survive. Commas
    // are not removed here.
    result = number.value_or(0);
    return number.has_value();
}

} // namespace Tolvane
