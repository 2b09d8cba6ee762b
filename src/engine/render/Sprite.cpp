#include "engine/render/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float LargestSide = 4096;
constexpr int WhiteSide = 8;

/// The numbers of an attribute of an SVG's root, with errors that name it.
std::vector<float> Numbers(pugi::xml_node root, const char* attribute, const char* fallback,
                           std::size_t count, const std::string& file) {
    const Data data{.Type = Data::Kind::Untyped,
                    .Text = root.attribute(attribute).as_string(fallback),
                    .Key = attribute,
                    .File = std::make_shared<std::string>(file)};
    const Data element{.Type = Data::Kind::Map, .File = data.File};
    const Field parent(element);
    return Field(data, parent).Numbers(count, count);
}

/// A picture file, read as far as its size, with what paints it.
struct Art {
    Vec2 Size;
    SpriteBorder Border;
    glm::ivec2 Pixels;
    /// Uses nothing but what it holds, so that it may run on another thread.
    std::function<Picture()> Paint;
};

Art FromSvg(const std::string& text, const std::string& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        throw Error("{}: {} at byte {}", file, parsed.description(), parsed.offset);
    }
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(Numbers(root, "width", "", 1, file)[0], Numbers(root, "height", "", 1, file)[0]);
    const std::vector<float> border = Numbers(root, "data-border", "0 0 0 0", 4, file);
    const glm::ivec2 pixels = glm::round(size * Numbers(root, "data-resolution", "1", 1, file)[0]);
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > LargestSide) {
        throw Error("{}: width and height must come to between 1 and {} pixels", file, LargestSide);
    }
    return {size, SpriteBorder{border[0], border[1], border[2], border[3]}, pixels,
            [=] { return Picture::FromSvg(text, pixels.x, pixels.y, file); }};
}

Art FromPng(const std::string& bytes, const std::string& file) {
    // The pixels are decoded only when the sprite is first drawn.
    const auto [width, height] = Picture::PngSize(bytes, file);
    return {Vec2(width, height), SpriteBorder{}, {width, height}, [=] {
                Picture picture = Picture::FromPng(bytes, file);
                if (picture.Width != width || picture.Height != height) {
                    throw Error("{}: its pixels are {}x{}, its header says {}x{}", file, picture.Width,
                                picture.Height, width, height);
                }
                return picture;
            }};
}

std::optional<Art> ReadArt(const std::string& name) {
    const std::string svg = "art/" + name + ".svg";
    if (const auto text = Resources::Current().ReadFile(svg)) {
        return FromSvg(*text, svg);
    }
    const std::string png = "art/" + name + ".png";
    const auto bytes = Resources::Current().ReadFile(png);
    return bytes ? std::optional(FromPng(*bytes, png)) : std::nullopt;
}

/// An atlas never gives room back, so a sprite stays loaded for the run instead of being packed twice.
struct LoadedSprites {
    std::vector<std::shared_ptr<Sprite>> All;
    Sprite White{
        Vec2(WhiteSide), {}, [] {
            return Picture{WhiteSide, WhiteSide, std::vector<std::uint8_t>(WhiteSide * WhiteSide * 4, 255)};
        }};
};

} // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    std::optional<Art> art = ReadArt(name);
    if (!art) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(art->Size, art->Border, std::move(art->Paint));
    Engine::Get<LoadedSprites>().All.push_back(sprite);
    return sprite;
}

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& name) {
    std::optional<Art> art = ReadArt(name);
    if (!art) {
        return nullptr;
    }
    // Painted while the rest loads, such as the other balls of a skin catalogue.
    return std::make_shared<Texture>(art->Pixels.x, art->Pixels.y, AllMipLevels,
                                     std::async(std::launch::async, std::move(art->Paint)));
}

const Sprite& Sprite::White() {
    return Engine::Get<LoadedSprites>().White;
}

Sprite::Sprite(Vec2 size, SpriteBorder border, std::function<Picture()> paint)
    : _size(size), _border(border), _paint(std::move(paint)) {}

Vec2 Sprite::Uv(Vec2 unit) const {
    const Atlas::Region& region = Region();
    return glm::mix(region.TopLeft, region.BottomRight, Vec2(unit.x, 1 - unit.y));
}

void Sprite::Prefetch() const {
    if (!_region.Page && !_painting.valid()) {
        _painting = std::async(std::launch::async, _paint);
    }
}

const Atlas::Region& Sprite::Region() const {
    if (!_region.Page) {
        // The atlas is filled on this thread, in the order in which sprites are first drawn.
        _region = Engine::Get<Atlas>().Add(_painting.valid() ? _painting.get() : _paint());
    }
    return _region;
}

} // namespace engine
