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
    std::ranges::fill(_pixels, 0);
    _changed = {0, _height};
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(_changed, {});
}

} // namespace engine
