/*
 * Holds a picture's pixels until the renderer collects them, and from then on only what has
 * changed. Reads, writes and collection first call Settle, which waits for a picture painted
 * elsewhere. Up to the first TakeChanges, writes go into _pixels. After it they either mark rows
 * of the kept pixels or queue up as patches, depending on _isKeepingPixels.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

Texture::Texture(int width, int height, Format format, int mipLevels)
    : _width(width), _height(height), _format(format), _mipLevels(mipLevels) {
    if (width <= 0 || height <= 0) {
        throw Error("A texture cannot be {} by {} pixels", width, height);
    }
    // Resizing fills with zeros, which is transparent. A Drawn texture has zero bytes a pixel, so
    // its buffer stays empty.
    _pixels.resize(std::size_t(width) * height * BytesPerPixel());
}

Texture::Texture(int width, int height, int mipLevels, std::future<Picture> painting)
    : _width(width), _height(height), _format(Format::Rgba), _mipLevels(mipLevels),
      _painting(std::move(painting)) {
    if (width <= 0 || height <= 0) {
        throw Error("A texture cannot be {} by {} pixels", width, height);
    }
}

// Runs its body once at most: the future is moved out before get(), so if painting throws, the
// error comes up a single time and later calls find the transparent pixels.
void Texture::Settle() const {
    if (!_painting.valid()) {
        return;
    }
    // Transparent if the picture cannot be painted, which the error names.
    _pixels.assign(std::size_t(_width) * _height * BytesPerPixel(), 0);
    Picture picture = std::exchange(_painting, {}).get();
    if (picture.Width != _width || picture.Height != _height) {
        throw Error("A picture of {} by {} pixels cannot fill a {} by {} texture", picture.Width,
                    picture.Height, _width, _height);
    }
    _pixels = std::move(picture.Pixels);
}

int Texture::BytesPerPixel() const {
    switch (_format) {
    case Format::Rgba:
        return 4;
    case Format::Coverage:
        return 1;
    case Format::Drawn:
        break;
    }
    return 0;
}

int Texture::StoredLevels() const {
    // Halving 300 by 200 down to one pixel gives bit_width(300) = 9 levels, so MipBlock() is 256.
    // With NoMipLevels the result is 1 and the block a single pixel.
    const int possibleLevels = int(std::bit_width(unsigned(std::max(_width, _height))));
    return std::min(_mipLevels + 1, possibleLevels);
}

void Texture::isKeepingPixels(bool keeps) {
    if (_isTaken) {
        throw Error("A {} by {} texture that has been drawn cannot take its pixels back", _width, _height);
    }
    _isKeepingPixels = keeps;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    Settle();
    if (!HasPixels()) {
        throw Error("A {} by {} texture that has been drawn has its pixels only on the GPU", _width, _height);
    }
    return _pixels;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    Settle();
    if (_format == Format::Drawn) {
        throw Error("Only a camera draws into a {} by {} texture of its own", _width, _height);
    }
    const std::size_t rowBytes = std::size_t(width) * BytesPerPixel();
    if (std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        pixels.size() < rowBytes * height) {
        throw Error("Cannot write {} by {} pixels at ({}, {}) of a {} by {} texture", width, height, x, y,
                    _width, _height);
    }
    if (!HasPixels()) {
        const int block = MipBlock();
        const auto isWhole = [block](int from, int end, int side) {
            // With blocks of 4 and a side of 10, 8 to 10 passes because it ends at the edge, but 8
            // to 9 does not.
            return from % block == 0 && (end % block == 0 || end == side);
        };
        if (!isWhole(x, x + width, _width) || !isWhole(y, y + height, _height)) {
            throw Error(
                "A drawn {} by {} texture takes only whole squares of {} pixels, not {} by {} at ({}, {})",
                _width, _height, block, width, height, x, y);
        }
        // The bytes are copied, so the caller's span need not outlive the call. Bytes beyond the
        // last row are ignored.
        _patches.push_back({x, y, width, height, {pixels.begin(), pixels.begin() + rowBytes * height}});
        return;
    }
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          _pixels.data() + (std::size_t(y + row) * _width + x) * BytesPerPixel());
    }
    // An empty range starts at 0, which min would wrongly keep, so the first write sets First
    // itself.
    _changed.First = _changed.First < _changed.End ? std::min(_changed.First, y) : y;
    _changed.End = std::max(_changed.End, y + height);
}

void Texture::Clear() {
    // Without this, a picture still being painted would later replace the cleared pixels.
    Settle();
    if (HasPixels()) {
        std::ranges::fill(_pixels, 0);
        _changed = {0, _height};
        return;
    }
    // The full-size patch covers whatever was queued before it.
    _patches.clear();
    _patches.push_back(
        {0, 0, _width, _height, std::vector<std::uint8_t>(std::size_t(_width) * _height * BytesPerPixel())});
}

Texture::Patch Texture::ChangedRows() const {
    // Widened to whole pixels of the smallest level, which average the rows around the write.
    const int block = MipBlock();
    const int first = _changed.First / block * block;
    // With blocks of 8 and a height of 20, changed rows 5 to 18 become 0 to 20: 18 rounds up to
    // 24, which the height cuts off.
    const int end = std::min(_height, (_changed.End + block - 1) / block * block);
    const std::size_t rowBytes = std::size_t(_width) * BytesPerPixel();
    _changed = {};
    const auto from = _pixels.begin() + std::ptrdiff_t(first * rowBytes);
    return {0, first, _width, end - first, {from, from + std::ptrdiff_t((end - first) * rowBytes)}};
}

std::vector<Texture::Patch> Texture::TakeChanges() const {
    Settle();
    // Returns before _isTaken is set, so a Drawn texture never counts as taken.
    if (BytesPerPixel() == 0) {
        return {};
    }
    std::vector<Patch> changes;
    if (!_isTaken) {
        _isTaken = true;
        // The whole picture already contains the rows written so far.
        _changed = {};
        changes.push_back({0, 0, _width, _height, _isKeepingPixels ? _pixels : std::exchange(_pixels, {})});
    } else if (_isKeepingPixels) {
        if (_changed.First < _changed.End) {
            changes.push_back(ChangedRows());
        }
    } else {
        changes = std::exchange(_patches, {});
    }
    return changes;
}

} // namespace engine
