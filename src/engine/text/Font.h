// A typeface: turns characters into glyphs, and glyphs into pictures.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

using GlyphId = std::uint32_t;

/// How far a line reaches above and below its baseline.
struct FontMetrics {
    float Ascent = 0;
    float Descent = 0;
};

struct ShapedGlyph {
    GlyphId Glyph = 0;
    /// The index of the first character that it stands for.
    std::uint32_t Character = 0;
    float Advance = 0;
    Vec2 Offset{0};
};

/// A glyph's distance field in an atlas.
struct GlyphPicture {
    /// Null for a glyph with nothing to draw.
    const Texture* Page = nullptr;
    /// Relative to the pen.
    Rect Area;
    Vec2 UvBottomLeft{0};
    Vec2 UvTopRight{0};
};

/// The file fonts/NAME.ttf. All lengths are in ems.
class Font {
public:
    /// How far from its outline a glyph's field fades out, which bounds outlines and shadows.
    static constexpr float FieldReach = 1.0F / 6;

    static std::shared_ptr<Font> LoadAsset(const std::string& name);
    static Asset<Font> Default();

    /// Throws for a damaged file, naming it by `path`.
    Font(const std::string& path, std::string bytes);
    ~Font();

    FontMetrics Metrics() const;
    bool HasGlyph(char32_t character) const;
    /// Applies kerning, ligatures and accents, from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
    /// Drawn into the atlas when first asked for.
    const GlyphPicture& Picture(GlyphId glyph) const;
    /// Draws those of `glyphs` that are new, their fields side by side on other threads, into the atlas in
    /// the order in which `Picture` would have drawn them one by one.
    void Prepare(std::span<const GlyphId> glyphs) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

} // namespace engine
