#include "engine/render/Texture.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(int width, int height, Format format, int mipLevels)
    : _width(width), _height(height), _format(format), _mipLevels(mipLevels) {
    if (width <= 0 || height <= 0) {
        throw Error("A texture cannot be {} by {} pixels", width, height);
    }
    _pixels.resize(std::size_t(width) * height * BytesPerPixel());
}

Texture::Texture(int width, int height, int mipLevels, std::future<Picture> painting)
    : _width(width), _height(height), _format(Format::Rgba), _mipLevels(mipLevels),
      _painting(std::move(painting)) {
    if (width <= 0 || height <= 0) {
        throw Error("A texture cannot be {} by {} pixels", width, height);
    }
}

void Texture::Settle() const {
    if (!_painting.valid()) {
        return;
    }
    // Transparent if the picture cannot be painted, which the error names.
    _pixels.assign(std::size_t(_width) * _height * BytesPerPixel(), 0);
    _changed = {0, _height};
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
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes),
                          _pixels.data() + (std::size_t(y + row) * _width + x) * BytesPerPixel());
    }
    _changed.First = _changed.First < _changed.End ? std::min(_changed.First, y) : y;
    _changed.End = std::max(_changed.End, y + height);
}

void Texture::Clear() {
    Settle();
    std::ranges::fill(_pixels, 0);
    _changed = {0, _height};
}

Texture::Rows Texture::TakeChangedRows() const {
    Settle();
    return std::exchange(_changed, {});
}

} // namespace engine
