// A picture for the renderer, which keeps it in main memory only until it has copied it to the GPU.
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
///
/// Pictures are most of the game's memory, and once on the GPU the copy in main memory serves nothing, so a
/// texture lets go of its pixels when the renderer first takes them. What is written after that is held only
/// until the renderer takes it too. A texture with mip levels then takes only whole squares of `MipBlock()`
/// pixels (or up to its edge), since the smaller levels average what is beside a write, which is no longer
/// here: the atlas packs its pictures so. A texture that must take any write keeps its pixels.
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
    /// The levels that the GPU stores, the picture itself included: no more than halving leaves a pixel of.
    int StoredLevels() const;
    /// The side of the square of pixels that makes one pixel of the smallest level.
    int MipBlock() const { return 1 << (StoredLevels() - 1); }

    /// Whether the pixels stay in main memory after the renderer has taken them. Set before the first draw.
    bool isKeepingPixels() const { return _isKeepingPixels; }
    void isKeepingPixels(bool keeps);

    /// The whole picture, while it is in main memory.
    std::span<const std::uint8_t> Pixels() const;

    /// Overwrites a rectangle with tightly packed rows. Only what is touched is uploaded again.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// Makes every pixel transparent again.
    void Clear();

    /// A rectangle of tightly packed rows.
    struct Patch {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Pixels;
    };

    /// For the renderer: what has changed since it last asked, the first time the whole picture. A patch of
    /// a texture with mip levels covers whole squares of `MipBlock()` pixels, or reaches the edge.
    std::vector<Patch> TakeChanges() const;

private:
    void Settle() const;
    bool HasPixels() const { return !_isTaken || _isKeepingPixels; }
    Patch ChangedRows() const;

    int _width;
    int _height;
    Format _format;
    int _mipLevels;
    bool _isKeepingPixels = false;
    /// Whether the renderer has taken the whole picture.
    mutable bool _isTaken = false;
    mutable std::vector<std::uint8_t> _pixels;
    /// The rows written since the renderer last asked, while the pixels are here.
    struct Rows {
        int First = 0;
        int End = 0;
    };
    mutable Rows _changed;
    /// What was written since then, once they are not.
    mutable std::vector<Patch> _patches;
    mutable std::future<Picture> _painting;
};

} // namespace engine
