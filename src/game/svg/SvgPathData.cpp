// Follows the commands of a path's "d" attribute.
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "game/geometry/BSpline.h"
#include "game/svg/SvgParser.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace Tolvane {

using engine::Error;
using engine::Vec2;
using engine::Vec3;

namespace {

// A curve whose rounded count falls below this, even one of no length, still gets three samples.
constexpr float FewestCurveSamples = 3;
// A ceiling on the memory that one curve can ask for.
constexpr float MostCurveSamples = 1e6F;
// Compared with a squared length, which saves the root: 1e-10 stands for a distance of 1e-5.
constexpr float SamePointDistanceSquared = 1e-10F;
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/// Cuts the text in front of each of the characters.
std::vector<std::string_view> CutBefore(std::string_view text, std::string_view characters) {
    // The search starts at index 1, so a character that opens a piece stays with it and no piece
    // is empty, which is what ends the loop. With Letters, "M0,0L5,5" gives "M0,0" and "L5,5".
    // Without a further match the rest is one piece, and empty text gives none.
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find_first_of(characters, 1)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

/// Of a run of horizontal lines, or of vertical ones, only the last is kept.
std::vector<SvgCommand> ReadCommands(std::string_view pathString) {
    std::vector<SvgCommand> commands;
    for (const std::string_view piece : CutBefore(pathString, Letters)) {
        const bool runsAlongAxis = piece.starts_with('H') || piece.starts_with('V');
        // "H1H2V3" leaves H2 and V3. The earlier command has been parsed by then, so a bad number
        // in it still throws.
        if (runsAlongAxis && !commands.empty() && commands.back().Command == piece.front()) {
            commands.pop_back();
        }
        commands.push_back(SvgCommand::Parse(piece));
    }
    return commands;
}

float Argument(const SvgCommand& command, std::size_t index) {
    if (index >= command.Arguments.size()) {
        throw Error("A path command has too few numbers ({})", command.ToString());
    }
    return command.Arguments[index];
}

// The index is that of the x, so the three points of a C command start at 0, 2 and 4.
Vec2 PointAt(const SvgCommand& command, std::size_t index) {
    return {Argument(command, index), Argument(command, index + 1)};
}

// The pen stands at the last point added, which after a curve is its last sample. It is returned
// as a copy, so Follow can grow the list with it.
Vec2 LastPoint(const SvgPath& path, const SvgCommand& command) {
    if (path.Points.empty()) {
        throw Error("A path command has no point to start from ({})", command.ToString());
    }
    return path.Points.back();
}

void AddCurve(SvgPath& path, const SvgCommand& command, float pointsPerUnit) {
    SvgBSpline curve(Vec3(LastPoint(path, command), 0), Vec3(PointAt(command, 0), 0),
                     Vec3(PointAt(command, 2), 0), Vec3(PointAt(command, 4), 0));
    // The length is in the drawing's own units, since TracePath scales afterwards. A length of 10
    // at 0.5 points per unit gives 5 samples.
    const float count = std::nearbyint(curve.Length() * pointsPerUnit);
    // NaN needs its own test because it compares false with everything. Both tests must precede
    // the cast, which is undefined for a float that does not fit.
    if (std::isnan(count) || count > MostCurveSamples) {
        throw Error("A curve is too long to sample ({})", command.ToString());
    }
    std::vector<Vec3> samples(static_cast<std::size_t>(std::max(count, FewestCurveSamples)));
    curve.EvaluatePositions(samples);
    // The points are flat, so the depth of 0 is dropped here.
    path.Points.insert(path.Points.end(), samples.begin(), samples.end());
}

void Follow(SvgPath& path, const SvgCommand& command, float pointsPerUnit) {
    switch (command.Command) {
    case 'M':
    case 'L':
        path.Points.push_back(PointAt(command, 0));
        break;
    case 'H':
        path.Points.emplace_back(Argument(command, 0), LastPoint(path, command).y);
        break;
    case 'V':
        path.Points.emplace_back(LastPoint(path, command).x, Argument(command, 0));
        break;
    case 'C':
        AddCurve(path, command, pointsPerUnit);
        break;
    case 'Z':
        // Closing sets the flag and adds no point.
        path.IsClosed = true;
        break;
    // Other commands are passed over, as is a blank in front of the first letter, which arrives as
    // a command of its own. Their numbers have been parsed already, so malformed ones still throw.
    default:
        break;
    }
}

/// The first point counts as following the last, so a path that ends where it starts loses its start.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    // Needs at least one point, which TracePath has checked. For (0,0), (5,0), (5,0), (0,0) the
    // start equals the last point and goes, as does the second (5,0), leaving (5,0), (0,0). A
    // single point is compared with itself, so the result is empty.
    Vec2 previous = points.back();
    for (const Vec2 point : points) {
        if (glm::dot(point - previous, point - previous) >= SamePointDistanceSquared) {
            kept.push_back(point);
        }
        previous = point;
    }
    return kept;
}

SvgPath TracePath(std::string_view pathString, float pointsPerUnit, Vec2 scale) {
    SvgPath path;
    for (const SvgCommand& command : ReadCommands(pathString)) {
        Follow(path, command, pointsPerUnit);
    }
    if (path.Points.empty()) {
        throw Error("The path data \"{}\" has no points", pathString);
    }
    // Scaling comes before the search for repeats, so the smallest distance between points holds
    // in the units of the result.
    for (Vec2& point : path.Points) {
        point *= scale;
    }
    path.Points = WithoutRepeats(path.Points);
    return path;
}

} // namespace

SvgCommand SvgCommand::Parse(std::string_view svgPath) {
    if (svgPath.empty()) {
        throw Error("A path command is empty");
    }
    SvgCommand command{.Command = svgPath.front()};
    for (const std::string_view word : engine::Split(svgPath.substr(1), ", \t\r\n\f\v")) {
        // A minus sign also starts a new number: "L10-5,3" gives 10, -5 and 3. An empty word
        // yields no pieces, so separators in a row do no harm.
        for (const std::string_view number : CutBefore(word, "-")) {
            command.Arguments.push_back(SvgGrammar::ParseFloat(number));
        }
    }
    return command;
}

std::string SvgCommand::ToString() const {
    return fmt::format("Command: {0}, Arguments: {1}", Command, fmt::join(Arguments, ", "));
}

SvgPath SvgParser::GeneratePath(std::string_view pathString, float pointsPerUnit, float scaling) {
    // In SVG y points down, hence the minus: at a scaling of 0.5 the point (1, 2) becomes (0.5,
    // -1).
    return TracePath(pathString, pointsPerUnit, {scaling, -scaling});
}

SvgPath Brevanor::SvgParsing::SvgParser::GeneratePath(std::string_view pathString, float pointsPerUnit) {
    return TracePath(pathString, pointsPerUnit, {1, 1});
}

} // namespace Tolvane
