#include "engine/render/Atlas.h"

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

/// The side of one pixel of the smallest mip level.
constexpr int Block = 1 << Atlas::MipLevels;

/// With its margins, a packed picture takes no more than half a page's side. A larger one would open a shelf
/// taller than half a page, which only pictures of over a quarter of a page's height may share: such as a
/// reward's flare of 512 pixels, shown for a moment, which so made a page of its own that then stayed. Alone
/// it costs a quarter of that.
constexpr int LargestPacked = Atlas::PageSize / 2 - 2 * Block;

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

Atlas::Atlas() : _shelves(std::make_shared<Shelves>()) {}

Atlas::Region Atlas::Add(const Picture& picture) {
    if (picture.Width > LargestPacked || picture.Height > LargestPacked) {
        auto own = std::make_shared<Texture>(picture.Width, picture.Height, Texture::Format::Rgba, MipLevels);
        own->Write(0, 0, picture.Width, picture.Height, picture.Pixels);
        return {own, {0, 0}, {1, 1}, {}};
    }
    const Picture padded = Padded(picture);
    const auto [shelf, left] = PlaceFor(padded.Width, padded.Height);
    shelf->Page->Write(left, shelf->Top, padded.Width, padded.Height, padded.Pixels);
    ++shelf->Pictures;
    const Vec2 corner(left + Block, shelf->Top + Block);
    // The place outlives the atlas harmlessly: it then finds no shelves to go back to.
    std::shared_ptr<const void> place(nullptr,
                                      [shelves = std::weak_ptr(_shelves), page = shelf->Page.get(),
                                       top = shelf->Top, columns = Gap{left, padded.Width}](const void*) {
                                          if (const auto alive = shelves.lock()) {
                                              GiveBack(*alive, page, top, columns);
                                          }
                                      });
    return {shelf->Page, corner / float(PageSize),
            (corner + Vec2(picture.Width, picture.Height)) / float(PageSize), std::move(place)};
}

bool Atlas::HasRoomFor(int width, int height) const {
    if (width > LargestPacked || height > LargestPacked) {
        return true;
    }
    width = InWholeBlocks(width + 2 * Block);
    height = InWholeBlocks(height + 2 * Block);
    const auto fits = [&](const Shelf& shelf) {
        return Suits(shelf, height) &&
               (shelf.Filled + width <= PageSize ||
                std::ranges::any_of(shelf.Gaps, [width](const Gap& gap) { return gap.Width >= width; }));
    };
    return std::ranges::any_of(*_shelves, fits) ||
           (!_shelves->empty() && _shelves->back().Top + _shelves->back().Height + height <= PageSize);
}

int Atlas::Pages() const {
    int pages = 0;
    for (auto shelf = _shelves->begin(); shelf != _shelves->end(); ++shelf) {
        pages += shelf == _shelves->begin() || shelf->Page != std::prev(shelf)->Page;
    }
    return pages;
}

std::pair<Atlas::Shelf*, int> Atlas::PlaceFor(int width, int height) {
    Shelves& shelves = *_shelves;
    for (Shelf& shelf : shelves) {
        if (!Suits(shelf, height)) {
            continue;
        }
        const auto gap =
            std::ranges::find_if(shelf.Gaps, [width](const Gap& gap) { return gap.Width >= width; });
        if (gap != shelf.Gaps.end()) {
            const int left = gap->Left;
            gap->Left += width;
            gap->Width -= width;
            if (gap->Width == 0) {
                shelf.Gaps.erase(gap);
            }
            return {&shelf, left};
        }
        if (shelf.Filled + width <= PageSize) {
            return {&shelf, std::exchange(shelf.Filled, shelf.Filled + width)};
        }
    }
    const int top = shelves.empty() ? PageSize : shelves.back().Top + shelves.back().Height;
    if (top + height <= PageSize) {
        shelves.push_back(Shelf{shelves.back().Page, top, height});
    } else {
        auto page = std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Rgba, MipLevels);
        shelves.push_back(Shelf{std::move(page), 0, height});
    }
    return {&shelves.back(), std::exchange(shelves.back().Filled, width)};
}

void Atlas::GiveBack(Shelves& shelves, const Texture* page, int top, Gap place) {
    const auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.Page.get() == page && shelf.Top == top; });
    if (shelf == shelves.end()) {
        return;
    }
    // Gaps stay in order and apart: one that meets another joins it, and one at the end gives the columns
    // back to the shelf.
    auto& gaps = shelf->Gaps;
    auto next = std::ranges::find_if(gaps, [&](const Gap& gap) { return gap.Left > place.Left; });
    if (next != gaps.end() && place.Left + place.Width == next->Left) {
        place.Width += next->Width;
        next = gaps.erase(next);
    }
    if (next != gaps.begin() && std::prev(next)->Left + std::prev(next)->Width == place.Left) {
        place.Left = std::prev(next)->Left;
        place.Width += std::prev(next)->Width;
        next = gaps.erase(std::prev(next));
    }
    if (place.Left + place.Width == shelf->Filled) {
        shelf->Filled = place.Left;
    } else {
        gaps.insert(next, place);
    }
    if (--shelf->Pictures > 0) {
        return;
    }
    const auto onPage = [page](const Shelf& other) { return other.Page.get() == page; };
    if (std::ranges::none_of(shelves,
                             [&](const Shelf& other) { return onPage(other) && other.Pictures > 0; })) {
        std::erase_if(shelves, onPage);
    }
}

} // namespace engine
