#include "engine/render/gl/Textures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace engine::gl {
namespace {

bool HasColor(const Texture& texture) {
    return texture.PixelFormat() != Texture::Format::Coverage;
}

int StoredLevels(const Texture& texture) {
    const int possibleLevels = int(std::bit_width(unsigned(std::max(texture.Width(), texture.Height()))));
    return std::min(texture.MipLevels() + 1, possibleLevels);
}

/// Some rows of one level of a texture.
struct Band {
    int Width = 0;
    int Height = 0;
    int First = 0;
    int End = 0;
    std::span<const std::uint8_t> Pixels; ///< from row `First` on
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

/// Averages each square of four pixels of `source`, and an odd last row or column into the one before.
Band Halve(const Band& source, int bytesPerPixel, std::vector<std::uint8_t>& storage) {
    Band half{std::max(source.Width / 2, 1), std::max(source.Height / 2, 1), source.First / 2,
              std::min(std::max(source.Height / 2, 1), (source.End + 1) / 2)};
    storage.resize(std::size_t(half.End - half.First) * half.Width * bytesPerPixel);
    const auto row = [&](int y) {
        const std::size_t index = std::size_t(std::min(y, source.End - 1) - source.First) * source.Width;
        return source.Pixels.data() + index * bytesPerPixel;
    };
    auto target = storage.begin();
    for (int y = half.First; y < half.End; ++y) {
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
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, band.First, band.Width, band.End - band.First,
                    HasColor(texture) ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, band.Pixels.data());
}

/// The smaller levels are made here rather than by the driver, which would first compile shaders to do
/// it: that cost a start-up a seventh of a second. Only the rows that changed are made again, widened to
/// whole pixels of the smallest level.
void Upload(const Texture& texture, Texture::Rows rows) {
    if (rows.First >= rows.End || texture.BytesPerPixel() == 0) {
        return;
    }
    const int levels = StoredLevels(texture);
    const int block = 1 << (levels - 1);
    rows = {rows.First / block * block, std::min(texture.Height(), (rows.End + block - 1) / block * block)};
    const int bytesPerPixel = texture.BytesPerPixel();
    const std::size_t offset = std::size_t(rows.First) * texture.Width() * bytesPerPixel;
    Band band{texture.Width(), texture.Height(), rows.First, rows.End, texture.Pixels().subspan(offset)};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    Upload(band, 0, texture);
    std::array<std::vector<std::uint8_t>, 2> storage;
    for (int level = 1; level < levels; ++level) {
        band = Halve(band, bytesPerPixel, storage[level % 2]);
        Upload(band, level, texture);
    }
}

} // namespace

Textures::Uploaded::Uploaded(const Texture& texture) {
    const int levels = StoredLevels(texture);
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
    texture.TakeChangedRows();
    Upload(texture, {0, texture.Height()});
}

Textures::Textures() : _white(std::make_shared<Texture>(1, 1, Texture::Format::Coverage)) {
    _white->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
}

void Textures::Bind(const Texture* texture) {
    const Texture& source = texture ? *texture : *_white;
    glBindTexture(GL_TEXTURE_2D, NameOf(source));
    Upload(source, source.TakeChangedRows());
}

GLuint Textures::NameOf(const Texture& texture) {
    return _mirrors.Of(texture).Name;
}

} // namespace engine::gl
