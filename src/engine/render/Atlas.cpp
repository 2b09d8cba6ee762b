#include "engine/render/Atlas.h"

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// The side of one pixel of the smallest mip level.
constexpr int Block = 1 << Atlas::MipLevels;

/// Anything larger would leave too little of a page, and gets a texture to itself.
constexpr int LargestPacked = Atlas::PageSize * 5 / 8;

int InWholeBlocks(int pixels) {
    return (pixels + Block - 1) / Block * Block;
}

/// The picture with its edge repeated `Block` times on every side, in whole blocks: the page may have let go
/// of its pixels, so a picture brings the transparent rest of its last blocks itself.
Picture Padded(const Picture& picture) {
    const Picture extruded = picture.Extruded(Block);
    Picture padded{InWholeBlocks(extruded.Width), InWholeBlocks(extruded.Height), {}};
    padded.Pixels.resize(std::size_t(padded.Width) * padded.Height * 4);
    const std::size_t rowBytes = std::size_t(extruded.Width) * 4;
    for (int row = 0; row < extruded.Height; ++row) {
        std::copy_n(&extruded.Pixels[row * rowBytes], rowBytes,
                    &padded.Pixels[std::size_t(row) * padded.Width * 4]);
    }
    return padded;
}

} // namespace

Atlas::Region Atlas::Add(const Picture& picture) {
    if (picture.Width > LargestPacked || picture.Height > LargestPacked) {
        auto own = std::make_shared<Texture>(picture.Width, picture.Height, Texture::Format::Rgba, MipLevels);
        own->Write(0, 0, picture.Width, picture.Height, picture.Pixels);
        return {own, {0, 0}, {1, 1}};
    }
    const Picture padded = Padded(picture);
    Shelf& shelf = ShelfFor(padded.Width, padded.Height);
    shelf.Page->Write(shelf.Filled, shelf.Top, padded.Width, padded.Height, padded.Pixels);
    const Vec2 corner(shelf.Filled + Block, shelf.Top + Block);
    shelf.Filled += padded.Width;
    return {shelf.Page, corner / float(PageSize),
            (corner + Vec2(picture.Width, picture.Height)) / float(PageSize)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (height <= shelf.Height && 2 * height >= shelf.Height && shelf.Filled + width <= PageSize) {
            return shelf;
        }
    }
    const int top = _shelves.empty() ? PageSize : _shelves.back().Top + _shelves.back().Height;
    if (top + height <= PageSize) {
        return _shelves.emplace_back(Shelf{_shelves.back().Page, top, height});
    }
    auto page = std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Rgba, MipLevels);
    return _shelves.emplace_back(Shelf{std::move(page), 0, height});
}

} // namespace engine
