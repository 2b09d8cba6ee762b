#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace engine::gl {
namespace {

bool HasColor(const Texture& texture) {
    return texture.PixelFormat() != Texture::Format::Coverage;
}

/// A rectangle of one level of a texture.
struct Band {
    int LevelWidth = 0;
    int LevelHeight = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::span<const std::uint8_t> Pixels; ///< tightly packed rows
};

/// The rounded average of four pixels of four bytes, byte by byte: two bytes at a time, each in a lane of
/// sixteen bits that four of them and the rounding cannot overflow: half the cost of a byte at a time.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t Lanes = 0x00FF00FF;
    constexpr std::uint32_t Rounding = 0x00020002;
    const std::uint32_t even = (a & Lanes) + (b & Lanes) + (c & Lanes) + (d & Lanes) + Rounding;
    const std::uint32_t odd =
        (a >> 8 & Lanes) + (b >> 8 & Lanes) + (c >> 8 & Lanes) + (d >> 8 & Lanes) + Rounding;
    return (even >> 2 & Lanes) | (odd >> 2 & Lanes) << 8;
}

std::uint32_t PixelAt(const std::uint8_t* row, int column) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + std::size_t(column) * sizeof(pixel), sizeof(pixel));
    return pixel;
}

/// Averages each square of four pixels of `source`. A level of an odd size drops its last row or column, as
/// the GPU's smaller levels do; so does a band that reaches it.
Band Halve(const Band& source, int bytesPerPixel, std::vector<std::uint8_t>& storage) {
    Band half{std::max(source.LevelWidth / 2, 1), std::max(source.LevelHeight / 2, 1), source.X / 2,
              source.Y / 2};
    half.Width = std::min(half.LevelWidth, (source.X + source.Width + 1) / 2) - half.X;
    half.Height = std::min(half.LevelHeight, (source.Y + source.Height + 1) / 2) - half.Y;
    storage.resize(std::size_t(std::max(half.Height, 0)) * std::max(half.Width, 0) * bytesPerPixel);
    const auto row = [&](int y) {
        const std::size_t index = std::size_t(std::min(y - source.Y, source.Height - 1)) * source.Width;
        return source.Pixels.data() + index * bytesPerPixel;
    };
    auto target = storage.begin();
    for (int y = half.Y; y < half.Y + half.Height; ++y) {
        const std::uint8_t* const upper = row(2 * y);
        const std::uint8_t* const lower = row(2 * y + 1);
        if (bytesPerPixel == sizeof(std::uint32_t) && source.Width > 1) {
            for (int x = 0; x < half.Width; ++x) {
                const std::uint32_t average = Average(PixelAt(upper, 2 * x), PixelAt(upper, 2 * x + 1),
                                                      PixelAt(lower, 2 * x), PixelAt(lower, 2 * x + 1));
                std::memcpy(&*target, &average, sizeof(average));
                target += sizeof(average);
            }
            continue;
        }
        for (int x = 0; x < half.Width; ++x) {
            const int left = 2 * x * bytesPerPixel;
            const int right = std::min(2 * x + 1, source.Width - 1) * bytesPerPixel;
            for (int channel = 0; channel < bytesPerPixel; ++channel) {
                const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] +
                                lower[right + channel];
                *target++ = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    half.Pixels = storage;
    return half;
}

void Upload(const Band& band, int level, const Texture& texture) {
    glTexSubImage2D(GL_TEXTURE_2D, level, band.X, band.Y, band.Width, band.Height,
                    HasColor(texture) ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, band.Pixels.data());
}

/// The smaller levels are made here rather than by the driver, which would first compile shaders to do
/// it: that cost a start-up a seventh of a second. A patch covers whole pixels of the smallest level, so
/// that its own pixels make them.
void Upload(const Texture& texture, const Texture::Patch& patch) {
    const int bytesPerPixel = texture.BytesPerPixel();
    Band band{texture.Width(), texture.Height(), patch.X, patch.Y, patch.Width, patch.Height, patch.Pixels};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Upload(band, 0, texture);
    std::array<std::vector<std::uint8_t>, 2> storage;
    for (int level = 1; level < texture.StoredLevels(); ++level) {
        band = Halve(band, bytesPerPixel, storage[level % 2]);
        if (band.Width <= 0 || band.Height <= 0) {
            return;
        }
        Upload(band, level, texture);
    }
}

void UploadChanges(const Texture& texture) {
    for (const Texture::Patch& patch : texture.TakeChanges()) {
        Upload(texture, patch);
    }
}

} // namespace

Textures::Uploaded::Uploaded(const Texture& texture) {
    const int levels = texture.StoredLevels();
    glBindTexture(GL_TEXTURE_2D, Name);
    glTexStorage2D(GL_TEXTURE_2D, levels, HasColor(texture) ? GL_RGBA8 : GL_R8, texture.Width(),
                   texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!HasColor(texture)) {
        // Premultiplied white has its opacity in every channel.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    UploadChanges(texture);
}

Textures::Textures() : _white(std::make_shared<Texture>(1, 1, Texture::Format::Coverage)) {
    _white->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
}

void Textures::Bind(const Texture* texture) {
    const Texture& source = texture ? *texture : *_white;
    glBindTexture(GL_TEXTURE_2D, NameOf(source));
    UploadChanges(source);
}

GLuint Textures::NameOf(const Texture& texture) {
    return _mirrors.Of(texture).Name;
}

} // namespace engine::gl
