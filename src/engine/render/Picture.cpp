/*
 * Reads PNG and SVG into tightly packed, premultiplied pixels, and writes PNG, by way of SDL. Both
 * readers go through Decode and differ only in the loader they hand it, while PngSize looks at the
 * header bytes itself. Input that cannot be read and files that cannot be written end in an Error
 * that names them.
 */
#include "engine/render/Picture.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int Channels = 4;

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// `decode` turns a stream into a surface.
Picture Decode(std::string_view bytes, std::string_view name, auto decode) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
    // The stream reads the caller's bytes in place. Empty input gives no stream, and a null passes
    // down through both conversions to the one throw below.
    const Surface decoded(stream ? decode(stream.get()) : nullptr);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr);
    if (!rgba) {
        throw Error("{}: the picture cannot be read ({})", name, SDL_GetError());
    }

    Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * Channels)};
    std::uint8_t* to = picture.Pixels.data();
    for (int row = 0; row < rgba->h; ++row) {
        // A surface may pad its rows, so each starts at a multiple of the pitch; the rows of the
        // picture have no gaps.
        const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
        for (int column = 0; column < rgba->w; ++column, from += Channels, to += Channels) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, where plain
                // division would give 100. Alpha 255 leaves a colour as it is.
                to[channel] = std::uint8_t((from[channel] * from[3] + 127) / 255);
            }
            to[3] = from[3];
        }
    }
    return picture;
}

} // namespace

Picture Picture::FromPng(std::string_view bytes, std::string_view name) {
    return Decode(bytes, name, IMG_LoadPNG_RW);
}

std::pair<int, int> Picture::PngSize(std::string_view bytes, std::string_view name) {
    // The eight-byte signature, then the first chunk, which must be IHDR: length, type, width, height.
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    constexpr std::size_t HeaderEnd = 24;
    // Reads four bytes without a check, so the test of the size has to come first in the condition
    // below.
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = at; byte < at + 4; ++byte) {
            value = value << 8U | std::uint8_t(bytes[byte]);
        }
        return value;
    };
    // The format allows sides up to 2^31 - 1; anything larger is damage.
    constexpr std::uint32_t LargestSide = 0x7fffffff;
    // Subtracting 1 wraps a side of 0 round to the largest unsigned value, so one comparison
    // refuses both zero and anything too large for the int returned.
    if (bytes.size() < HeaderEnd || !bytes.starts_with(Signature) || bigEndian(16) - 1 >= LargestSide ||
        bigEndian(20) - 1 >= LargestSide) {
        throw Error("{}: the picture cannot be read (no PNG header)", name);
    }
    return {int(bigEndian(16)), int(bigEndian(20))};
}

Picture Picture::FromSvg(std::string_view text, int width, int height, std::string_view name) {
    return Decode(text, name, [=](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

// Needs at least one pixel and a margin that is not negative. Each row copies the nearest source
// row, then repeats its end pixels outwards, so the corners fill with the corner pixels. With a
// height of 4 and a margin of 2, rows 0 to 2 copy row 0 and rows 5 to 7 copy row 3.
Picture Picture::Extruded(int margin) const {
    Picture wider{Width + 2 * margin, Height + 2 * margin, {}};
    wider.Pixels.resize(std::size_t(wider.Width) * wider.Height * Channels);
    const std::size_t rowBytes = std::size_t(Width) * Channels;
    for (int row = 0; row < wider.Height; ++row) {
        const std::uint8_t* from = &Pixels[std::clamp(row - margin, 0, Height - 1) * rowBytes];
        std::uint8_t* to = &wider.Pixels[(std::size_t(row) * wider.Width + margin) * Channels];
        std::memcpy(to, from, rowBytes);
        for (int step = 0; step < margin; ++step) {
            std::memcpy(to - (step + 1) * Channels, from, Channels);
            std::memcpy(to + rowBytes + step * Channels, from + rowBytes - Channels, Channels);
        }
    }
    return wider;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // The surface borrows Pixels and is only read from, which is why the const may be cast away.
    // Colours go out still premultiplied, so see-through parts look as if laid over black.
    const Surface rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width,
                                                          Height, 8 * Channels, Width * Channels,
                                                          SDL_PIXELFORMAT_RGBA32));
    const Surface rgb(rgba ? SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
        throw Error("{}: the picture cannot be written ({})", file.string(), SDL_GetError());
    }
}

} // namespace engine
