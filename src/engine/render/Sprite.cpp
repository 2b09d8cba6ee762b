#include "engine/render/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <chrono>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr float LargestSide = 4096;
constexpr int WhiteSide = 8;
/// How often the pictures with textures of their own are looked through for those long unshown.
constexpr double UnshownTextureWatchSeconds = 1;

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

/// Of a file's bytes, which what paints its picture keeps.
using Content = std::shared_ptr<const std::string>;

Art FromSvg(const Content& text, const std::string& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size()); !parsed) {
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
            [=] { return Picture::FromSvg(*text, pixels.x, pixels.y, file); }};
}

Art FromPng(const Content& bytes, const std::string& file) {
    // The pixels are decoded only when the sprite is first drawn.
    const auto [width, height] = Picture::PngSize(*bytes, file);
    return {Vec2(width, height), SpriteBorder{}, {width, height}, [=] {
                Picture picture = Picture::FromPng(*bytes, file);
                if (picture.Width != width || picture.Height != height) {
                    throw Error("{}: its pixels are {}x{}, its header says {}x{}", file, picture.Width,
                                picture.Height, width, height);
                }
                return picture;
            }};
}

/// The file of the art and its bytes; none when there is neither an SVG nor a PNG of that name.
std::pair<std::string, Content> ReadArtFile(const std::string& name) {
    for (const char* extension : {".svg", ".png"}) {
        std::string file = "art/" + name + extension;
        if (auto bytes = Resources::Current().ReadFile(file)) {
            return {std::move(file), std::make_shared<const std::string>(std::move(*bytes))};
        }
    }
    return {};
}

Art FromFile(const std::string& file, const Content& bytes) {
    return file.ends_with(".svg") ? FromSvg(bytes, file) : FromPng(bytes, file);
}

std::optional<Art> ReadArt(const std::string& name) {
    const auto [file, bytes] = ReadArtFile(name);
    return bytes ? std::optional(FromFile(file, bytes)) : std::nullopt;
}

bool IsDone(const std::future<Picture>& painting) {
    return painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Paints on a thread of its own. SDL keeps the last error of each thread, which a damaged picture leaves
/// there; the thread gives it back before it ends.
std::future<Picture> PaintAside(std::function<Picture()> paint) {
    return std::async(std::launch::async, [paint = std::move(paint)] {
        struct ThreadEnd {
            ThreadEnd() = default;
            ThreadEnd(const ThreadEnd&) = delete;
            ThreadEnd& operator=(const ThreadEnd&) = delete;
            ~ThreadEnd() { SDL_TLSCleanup(); }
        } const end;
        return paint();
    });
}

} // namespace

/// Files with the same bytes, such as the boards of two puzzles cut alike, share one sprite and so one place
/// in the atlas, for as long as anyone holds it.
struct Sprite::Loaded : Tracked {
    /// A sprite hidden before its first draw, whose picture goes at the end of the frame. Records load
    /// sprites without an engine, but only what runs in one shows them.
    void Hide(const Sprite& sprite) {
        if (!_isSweeping) {
            Engine::At(Phase::Effects).Add({this, &Loaded::LetUnseenGo});
            _isSweeping = true;
        }
        Unseen.push_back(sprite.weak_from_this());
    }

    /// The sprites hidden before their first draw, and not shown again since, let go of their pictures once
    /// these are painted.
    void LetUnseenGo();

    struct File {
        Content Bytes;
        std::weak_ptr<Sprite> Shared;
    };
    /// The keys look into the bytes that each entry keeps.
    std::unordered_map<std::string_view, File> ByContent;
    /// The sprites that have a place in the atlas or a picture painted ahead.
    std::vector<std::weak_ptr<const Sprite>> Painted;
    /// The sprites that nothing shows any more, hidden before they were first drawn.
    std::vector<std::weak_ptr<const Sprite>> Unseen;
    Sprite White{
        Vec2(WhiteSide), {}, [] {
            return Picture{WhiteSide, WhiteSide, std::vector<std::uint8_t>(WhiteSide * WhiteSide * 4, 255)};
        }};

    /// When the pictures with textures of their own are next looked through.
    double NextTextureWatch = 0;

private:
    bool _isSweeping = false;
};

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    const auto [file, bytes] = ReadArtFile(name);
    if (!bytes) {
        return nullptr;
    }
    Loaded& sprites = Engine::Get<Loaded>();
    auto& loaded = sprites.ByContent;
    if (const auto same = loaded.find(*bytes); same != loaded.end()) {
        if (auto sprite = same->second.Shared.lock()) {
            return sprite;
        }
    }
    std::erase_if(loaded, [](const auto& entry) { return entry.second.Shared.expired(); });
    std::erase_if(sprites.Painted, [](const auto& painted) { return painted.expired(); });
    Art art = FromFile(file, bytes);
    auto sprite = std::make_shared<Sprite>(art.Size, art.Border, std::move(art.Paint));
    loaded.emplace(*bytes, Loaded::File{bytes, sprite});
    return sprite;
}

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& name) {
    std::optional<Art> art = ReadArt(name);
    if (!art) {
        return nullptr;
    }
    // Painted while the rest loads, such as the other balls of a skin catalogue.
    return std::make_shared<Texture>(art->Pixels.x, art->Pixels.y, AllMipLevels,
                                     PaintAside(std::move(art->Paint)));
}

const Sprite& Sprite::White() {
    return Engine::Get<Loaded>().White;
}

Sprite::Sprite(Vec2 size, SpriteBorder border, std::function<Picture()> paint)
    : _size(size), _border(border), _paint(std::move(paint)) {}

Vec2 Sprite::Uv(Vec2 unit) const {
    const Atlas::Region& region = Region();
    return glm::mix(region.TopLeft, region.BottomRight, Vec2(unit.x, 1 - unit.y));
}

void Sprite::Prefetch() const {
    if (!_region.Page && !_painting.valid()) {
        _painting = PaintAside(_paint);
        Remember();
    }
}

void Sprite::Remember() const {
    if (std::weak_ptr<const Sprite> self = weak_from_this(); !self.expired() && !_isRemembered) {
        Engine::Get<Loaded>().Painted.push_back(std::move(self));
        _isRemembered = true;
    }
}

void Sprite::Loaded::LetUnseenGo() {
    std::erase_if(Unseen, [](const std::weak_ptr<const Sprite>& hidden) {
        const std::shared_ptr<const Sprite> sprite = hidden.lock();
        if (!sprite || sprite->_shown > 0 || sprite->_region.Page || !sprite->_painting.valid()) {
            return true;
        }
        // Letting go of a picture that is still being painted would wait for its thread.
        if (!IsDone(sprite->_painting)) {
            return false;
        }
        sprite->_painting = {};
        return true;
    });
}

const Atlas::Region& Sprite::Region() const {
    if (!_region.Page) {
        // The atlas is filled on this thread, in the order in which sprites are first drawn. Pictures that
        // nothing holds any more give their places back before it takes another page.
        const bool wasPainted = _painting.valid();
        const Picture picture = wasPainted ? _painting.get() : _paint();
        Atlas& atlas = Engine::Get<Atlas>();
        if (!atlas.HasRoomFor(picture.Width, picture.Height)) {
            Resources::Current().UnloadUnused<Sprite>();
            LetUnshownGo();
        }
        _region = atlas.Add(picture);
        if (!wasPainted) {
            Remember();
        }
        if (HasOwnTexture()) {
            LetUnshownOwnTexturesGo();
        }
    }
    _lastUse = Time::FrameCount();
    return _region;
}

void Sprite::LetUnshownGo() {
    LetUnshownGo([](const Sprite&) { return true; });
}

bool Sprite::LetLongUnshownTexturesGo() {
    Loaded& sprites = Engine::Get<Loaded>();
    const double now = Time::UnscaledNow();
    if (now < sprites.NextTextureWatch) {
        return false;
    }
    sprites.NextTextureWatch = now + UnshownTextureWatchSeconds;
    bool hasLetGo = false;
    LetUnshownGo([now, &hasLetGo](const Sprite& sprite) {
        const bool isLongUnshown = sprite.HasOwnTexture() && now - sprite._hiddenAt >= UnshownTextureSeconds;
        hasLetGo = hasLetGo || isLongUnshown;
        return isLongUnshown;
    });
    return hasLetGo;
}

void Sprite::LetUnshownOwnTexturesGo() const {
    LetUnshownGo([this](const Sprite& sprite) { return &sprite != this && sprite.HasOwnTexture(); });
}

void Sprite::LetUnshownGo(const std::function<bool(const Sprite&)>& which) {
    const std::int64_t frame = Time::FrameCount();
    std::erase_if(Engine::Get<Loaded>().Painted, [&which, frame](const std::weak_ptr<const Sprite>& painted) {
        const std::shared_ptr<const Sprite> sprite = painted.lock();
        // What this frame has drawn may still be waiting in its batches, at the place it had.
        if (!sprite || sprite->_shown > 0 || sprite->_lastUse == frame || !which(*sprite)) {
            return !sprite;
        }
        sprite->_region = {};
        // Letting go of a picture that is still being painted would wait for its thread.
        std::future<Picture>& painting = sprite->_painting;
        if (painting.valid() && IsDone(painting)) {
            painting = {};
        }
        sprite->_isRemembered = painting.valid();
        return !sprite->_isRemembered;
    });
}

ShownSprite::ShownSprite(Asset<Sprite> sprite) : _sprite(std::move(sprite)) {
    if (_sprite) {
        ++_sprite->_shown;
        _sprite->Prefetch();
    }
}

ShownSprite::~ShownSprite() {
    // A picture painted ahead for a draw that never came is not kept for a showing that may never come
    // either, such as the pieces of a puzzle in a popup that closed before it was drawn. It goes at the end
    // of the frame, unless something shows the sprite again by then.
    if (!_sprite || --_sprite->_shown > 0) {
        return;
    }
    _sprite->_hiddenAt = Time::UnscaledNow();
    if (!_sprite->_region.Page && _sprite->_painting.valid()) {
        Engine::Get<Sprite::Loaded>().Hide(*_sprite);
    }
}

} // namespace engine
