// A picture in main memory, which the renderer copies to the GPU when it first draws with it.
#pragma once

#include "engine/render/Picture.h"

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Pixels in rows from the top; a texture coordinate of (0, 0) is the top left corner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        Rgba,     ///< four bytes a pixel, colour premultiplied by alpha
        Coverage, ///< one byte a pixel, drawn as white of that opacity
        Drawn,    ///< filled by a camera on the GPU, premultiplied; it has no pixels in main memory
    };

    /// How many halvings of the picture a texture keeps for drawing it small.
    static constexpr int NoMipLevels = 0;
    static constexpr int AllMipLevels = 16;

    /// The same files as a `Sprite` has, for meshes.
    static std::shared_ptr<Texture> LoadAsset(const std::string& name);

    /// A transparent texture. Textures are always held by `std::shared_ptr`.
    Texture(int width, int height, Format format, int mipLevels = NoMipLevels);
    /// The picture that `painting` makes elsewhere, which must be `width` by `height`. It is waited for when
    /// its pixels are first needed, as when the texture is first drawn.
    Texture(int width, int height, int mipLevels, std::future<Picture> painting);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format PixelFormat() const { return _format; }
    int BytesPerPixel() const;
    int MipLevels() const { return _mipLevels; }
    std::span<const std::uint8_t> Pixels() const {
        Settle();
        return _pixels;
    }

    /// Overwrites a rectangle with tightly packed rows. Only the rows touched are uploaded again.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Makes every pixel transparent again.
    void Clear();

    struct Rows {
        int First = 0;
        int End = 0;
    };

    /// For the renderer: the rows written since it last asked.
    Rows TakeChangedRows() const;

private:
    void Settle() const;

    int _width;
    int _height;
    Format _format;
    int _mipLevels;
    mutable std::vector<std::uint8_t> _pixels;
    mutable Rows _changed;
    mutable std::future<Picture> _painting;
};

} // namespace engine
