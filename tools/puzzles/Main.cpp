// Cuts each picture of assets/art/puzzles/pictures into the pieces of a jigsaw on a 300-unit grid.
//
// The SVG loader draws no clip paths, so each piece is the picture drawn and then cut out by the piece's
// outline, written as a PNG of one pixel per unit. Every inner edge has a round knob that stands out to the
// right or downwards into the next piece, so a piece's picture is wider and taller by a knob where it has a
// neighbour. The same outlines are written as the empty board ("-pattern"), and a small card of the whole
// picture is written for a pack's icon.
#include <CLI/CLI.hpp>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int Cell = 300;
/// A knob is a circle whose centre lies this far past the edge.
constexpr float KnobCentre = 35;
constexpr float KnobRadius = 45;
constexpr int Knob = 80;
constexpr int Samples = 4;

/// The picture drawn at one pixel per unit, colours premultiplied by alpha.
struct Drawing {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool InCircle(float x, float y, float cx, float cy, float radius = KnobRadius) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

/// A socket is a little smaller than its knob, so that the soft edges of two neighbours overlap rather than
/// letting the board's outline show through between them.
constexpr float SocketRadius = KnobRadius - 1.5F;

/// Whether the point of the whole picture lies in the piece at column `c`, row `r` of a `n` by `n` board.
bool InPiece(float x, float y, int c, int r, int n) {
    const float left = float(c * Cell);
    const float top = float(r * Cell);
    const float half = Cell / 2.0F;
    const bool inCell = x >= left && x < left + Cell && y >= top && y < top + Cell;
    const bool leftSocket = c > 0 && InCircle(x, y, left + KnobCentre, top + half, SocketRadius);
    const bool topSocket = r > 0 && InCircle(x, y, left + half, top + KnobCentre, SocketRadius);
    if (inCell && !leftSocket && !topSocket) {
        return true;
    }
    const bool rightKnob = c < n - 1 && InCircle(x, y, left + Cell + KnobCentre, top + half);
    const bool bottomKnob = r < n - 1 && InCircle(x, y, left + half, top + Cell + KnobCentre);
    return rightKnob || bottomKnob;
}

/// Writes straight (not premultiplied) colours with their alpha.
void SaveRgba(std::vector<std::uint8_t> pixels, int width, int height, const fs::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr || IMG_SavePNG(surface, file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), SDL_GetError()));
    }
    SDL_FreeSurface(surface);
}

void CutPiece(const Drawing& picture, int c, int r, int n, const fs::path& file) {
    const int width = Cell + (c < n - 1 ? Knob : 0);
    const int height = Cell + (r < n - 1 ? Knob : 0);
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const int gx = c * Cell + px;
            const int gy = r * Cell + py;
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    inside += InPiece(float(gx) + (float(sx) + 0.5F) / Samples,
                                      float(gy) + (float(sy) + 0.5F) / Samples, c, r, n);
                }
            }
            if (inside == 0 || gx >= picture.Width || gy >= picture.Height) {
                continue;
            }
            const std::uint8_t* from = &picture.Pixels[(std::size_t(gy) * picture.Width + gx) * 4];
            std::uint8_t* to = &pixels[(std::size_t(py) * width + px) * 4];
            const int alpha = from[3];
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] = alpha == 0 ? 0 : std::uint8_t(std::min(255, from[channel] * 255 / alpha));
            }
            to[3] = std::uint8_t(alpha * inside / (Samples * Samples));
        }
    }
    SaveRgba(std::move(pixels), width, height, file);
}

/// The inner edges of the board as one path, each with its knob.
std::string EdgesPath(int n) {
    const float neck = std::sqrt(KnobRadius * KnobRadius - KnobCentre * KnobCentre);
    std::string path;
    for (int line = 1; line < n; ++line) {
        const int at = line * Cell;
        path += fmt::format("M{} 0", at);
        for (int cell = 0; cell < n; ++cell) {
            const float middle = float(cell * Cell) + Cell / 2.0F;
            path += fmt::format("V{:.1f}A{} {} 0 1 1 {} {:.1f}V{}", middle - neck, KnobRadius, KnobRadius, at,
                                middle + neck, (cell + 1) * Cell);
        }
        path += fmt::format("M0 {}", at);
        for (int cell = 0; cell < n; ++cell) {
            const float middle = float(cell * Cell) + Cell / 2.0F;
            path += fmt::format("H{:.1f}A{} {} 0 1 0 {:.1f} {}H{}", middle - neck, KnobRadius, KnobRadius,
                                middle + neck, at, (cell + 1) * Cell);
        }
    }
    return path;
}

void WritePattern(int n, const fs::path& file) {
    const int side = n * Cell;
    std::ofstream(file) << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="900" viewBox="0 0 {0} {0}">)"
        R"(<rect x="4" y="4" width="{1}" height="{1}" rx="28" fill="#efe7fb" stroke="#cbb9ea" stroke-width="8"/>)"
        R"(<path d="{2}" fill="none" stroke="#cbb9ea" stroke-width="7" stroke-linecap="round"/></svg>)"
        "\n",
        side, side - 8, EdgesPath(n));
}

/// The picture's drawing without its root element.
std::string Body(const std::string& svg) {
    const std::size_t open = svg.find('>', svg.find("<svg"));
    const std::size_t close = svg.rfind("</svg>");
    return svg.substr(open + 1, close - open - 1);
}

void WriteIcon(const std::string& svg, const fs::path& file) {
    // Every picture is drawn on a 900-unit view box, whatever its piece count.
    const int side = 3 * Cell;
    std::ofstream(file) << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="-24 -24 {0} {0}">)"
        R"(<rect x="-20" y="-20" width="{1}" height="{1}" rx="60" fill="#ffffff"/>{2})"
        R"(<rect x="-8" y="-8" width="{3}" height="{3}" rx="48" fill="none" stroke="#ffffff" stroke-width="26"/>)"
        "</svg>\n",
        side + 48, side + 40, Body(svg), side + 16);
}

Drawing Draw(const std::string& svg, int side, const fs::path& file) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, side, side);
    SDL_RWclose(stream);
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        throw std::runtime_error(
            fmt::format("{}: the picture cannot be drawn ({})", file.string(), SDL_GetError()));
    }
    Drawing drawing{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    for (int row = 0; row < rgba->h; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
        for (int x = 0; x < rgba->w * 4; x += 4) {
            std::uint8_t* to = &drawing.Pixels[(std::size_t(row) * rgba->w) * 4 + x];
            // Premultiplied, like the game's own pictures, so that the cut's soft edge is the only alpha.
            for (int channel = 0; channel < 3; ++channel) {
                to[channel] = std::uint8_t(from[x + channel] * from[x + 3] / 255);
            }
            to[3] = from[x + 3];
        }
    }
    SDL_FreeSurface(rgba);
    return drawing;
}

void Cut(const std::string& svg, int n, const fs::path& pieces, const std::string& name,
         const fs::path& file) {
    const Drawing picture = Draw(svg, n * Cell, file);
    fs::create_directories(pieces / name);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            CutPiece(picture, c, r, n, pieces / name / fmt::format("{}.png", r * n + c));
        }
    }
    WritePattern(n, pieces / fmt::format("{}-pattern.svg", name));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Cuts the puzzle pictures into pieces");
    fs::path art = fs::path(BREVANOR_SOURCE_DIR) / "assets/art/puzzles";
    app.add_option("--art", art, "The puzzles' art folder, with its pictures/ inside");
    // The first pack's pictures are also cut into four, for the players who get fewer pieces.
    std::vector<std::string> fours{"beach", "mountain-lake", "balloon", "palm-island"};
    app.add_option("--four", fours, "Nine-piece pictures also cut into four pieces");
    CLI11_PARSE(app, argc, argv);
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(art / "pictures")) {
            if (entry.path().extension() != ".svg") {
                continue;
            }
            const std::string svg = ReadText(entry.path());
            const std::string name = entry.path().stem().string();
            // Four-piece pictures are drawn 600 units wide, nine-piece ones 900.
            const int n = svg.find("width=\"600\"") != std::string::npos ? 2 : 3;
            Cut(svg, n, art / "pieces", name, entry.path());
            WriteIcon(svg, art / "pieces" / fmt::format("{}-icon.svg", name));
            if (std::find(fours.begin(), fours.end(), name) != fours.end()) {
                Cut(svg, 2, art / "pieces", name + "-four", entry.path());
            }
            std::cout << name << ": " << n * n << " pieces\n";
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
