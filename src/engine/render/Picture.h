// Reads and writes picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// RGBA pixels in rows from the top, colour premultiplied by alpha.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// `name` stands for the file in the error that a damaged one raises.
    static Picture FromPng(std::string_view bytes, std::string_view name);
    static Picture FromSvg(std::string_view text, int width, int height, std::string_view name);
    /// The width and height in a PNG's header, read without decoding its pixels.
    static std::pair<int, int> PngSize(std::string_view bytes, std::string_view name);

    /// A copy with its edge pixels repeated `margin` times on every side.
    Picture Extruded(int margin) const;

    /// Writes the colours and leaves out the alpha.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace engine
