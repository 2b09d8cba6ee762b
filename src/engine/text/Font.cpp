/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType into atlas pages as distance
 * fields. Shape yields glyph ids and places; Prepare and Picture turn ids into pictures, many at
 * once or one on demand, and share a cache that draws each glyph once. Either way a glyph passes
 * through Render, MakeField and Place. Measures leave this code in ems, so they do not depend on
 * the pixel size used for drawing.
 */
#include "engine/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <future>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::string_view DefaultFont = "Comfortaa-Bold";
constexpr int ReachPixels = DrawStyle::FieldReachTexels;
// The em size at which ReachPixels pixels make up FieldReach of an em; adding 0.5 rounds to the
// nearest whole pixel.
constexpr int EmPixels = static_cast<int>(ReachPixels / Font::FieldReach + 0.5F);
constexpr int PageSize = 1024;
/// HarfBuzz counts in integers: this many make an em.
constexpr int EmSteps = 4096;

// A unique_ptr that releases through a C function. The function is part of the deleter's type, so
// the handle stores only the pointer, and a null one is not released.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

float ToEms(hb_position_t steps) {
    return static_cast<float>(steps) / EmSteps;
}

/// Packs fields in rows. A field fades to nothing at its border, so neighbours need no gap.
class GlyphAtlas {
public:
    // The size must fit on one page, which Render sees to. At pen x 1000 a field 40 wide would
    // pass 1024, so it starts a new row below the tallest field of the current one.
    GlyphPicture Add(std::span<const std::uint8_t> field, glm::ivec2 size) {
        if (_pen.x + size.x > PageSize) {
            _pen = {0, _rowBottom};
        }
        // Tested after the change of row, since that may have moved the pen too far down. Earlier
        // pages are kept but not filled any further.
        if (_pages.empty() || _pen.y + size.y > PageSize) {
            _pages.push_back(std::make_shared<Texture>(PageSize, PageSize, Texture::Format::Coverage));
            _pen = {0, 0};
            _rowBottom = 0;
        }
        const Vec2 corner = _pen;
        _pages.back()->Write(_pen.x, _pen.y, size.x, size.y, field);
        _pen.x += size.x;
        _rowBottom = std::max(_rowBottom, _pen.y + size.y);
        // Rows are stored from the top down, so the bottom edge has the larger y. The page is a
        // plain pointer that _pages keeps alive.
        return {.Page = _pages.back().get(),
                .UvBottomLeft = (corner + Vec2(0, size.y)) / Vec2(PageSize),
                .UvTopRight = (corner + Vec2(size.x, 0)) / Vec2(PageSize)};
    }

private:
    std::vector<std::shared_ptr<Texture>> _pages;
    glm::ivec2 _pen{0};
    int _rowBottom = 0;
};

} // namespace

// The order of the fields matters, as they are destroyed from the last to the first: the face must
// go before its library, and Bytes after all that read from it.
struct Font::Face {
    std::string Bytes;
    Handle<FT_LibraryRec_, FT_Done_FreeType> Library;
    Handle<FT_FaceRec, FT_Done_Face> Outlines;
    Handle<hb_font_t, hb_font_destroy> Shaper;
    GlyphAtlas Atlas;
    std::unordered_map<GlyphId, GlyphPicture> Pictures;

    /// A glyph's coverage, to be turned into its field.
    struct Rendering {
        std::vector<std::uint8_t> Field;
        glm::ivec2 Size{0};
        Vec2 BottomLeft{0};
    };

    /// Nothing for a glyph with nothing to draw.
    std::optional<Rendering> Render(GlyphId glyph) const {
        // Hinting is off so that shapes are not bent to this one pixel grid, and embedded bitmaps
        // are skipped in favour of the outlines. A glyph that fails to load counts as one with
        // nothing to draw.
        if (FT_Load_Glyph(Outlines.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
            0) {
            return std::nullopt;
        }
        const FT_GlyphSlotRec& slot = *Outlines->glyph;
        const glm::ivec2 ink(slot.bitmap.width, slot.bitmap.rows);
        // The field reaches ReachPixels beyond the ink on each side, hence twice that in both
        // directions.
        const glm::ivec2 size = ink + 2 * ReachPixels;
        // A space, for example, has no ink. A field larger than a page could not be placed.
        if (ink.x == 0 || ink.y == 0 || size.x > PageSize || size.y > PageSize) {
            return std::nullopt;
        }
        // bitmap_top is the height of the top row above the baseline, so taking off the ink's rows
        // and the margin gives the lower edge.
        Rendering rendering{
            .Field = std::vector<std::uint8_t>(size.x * size.y),
            .Size = size,
            .BottomLeft = {slot.bitmap_left - ReachPixels, slot.bitmap_top - ink.y - ReachPixels}};
        for (int row = 0; row < ink.y; ++row) {
            // Rows of the bitmap lie `pitch` bytes apart, which may be more than its width. Each
            // is copied inside the margin, which stays 0.
            std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, ink.x,
                        &rendering.Field[(row + ReachPixels) * size.x + ReachPixels]);
        }
        return rendering;
    }

    // Touches nothing but its own rendering, which lets Prepare run it on several threads at once.
    static void MakeField(Rendering& rendering) {
        ConvertToDistanceField(rendering.Field, rendering.Size.x, ReachPixels);
    }

    GlyphPicture Place(const Rendering& rendering) {
        GlyphPicture picture = Atlas.Add(rendering.Field, rendering.Size);
        // From pixels to ems, still measured from the glyph's origin on the baseline.
        picture.Area =
            Rect::FromSize(rendering.BottomLeft / Vec2(EmPixels), Vec2(rendering.Size) / Vec2(EmPixels));
        return picture;
    }

    GlyphPicture Draw(GlyphId glyph) {
        std::optional<Rendering> rendering = Render(glyph);
        if (!rendering) {
            return {};
        }
        MakeField(*rendering);
        return Place(*rendering);
    }
};

std::shared_ptr<Font> Font::LoadAsset(const std::string& name) {
    const std::string path = "fonts/" + name + ".ttf";
    std::optional<std::string> bytes = Resources::Current().ReadFile(path);
    return bytes ? std::make_shared<Font>(path, std::move(*bytes)) : nullptr;
}

Asset<Font> Font::Default() {
    return Resources::Current().Require<Font>(DefaultFont);
}

Font::Font(const std::string& path, std::string bytes) : _face(std::make_unique<Face>()) {
    // The bytes move to their final place first, because FreeType and HarfBuzz both read them
    // there without a copy.
    const std::string& data = _face->Bytes = std::move(bytes);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over at once, so that the library is released even if the constructor throws below.
    _face->Library.reset(library);
    FT_Face outlines = nullptr;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), std::ssize(data), 0,
                       &outlines);
    _face->Outlines.reset(outlines);
    // A width of 0 means the same as the height. The null test comes first because the other two
    // need a face.
    if (!outlines || !FT_IS_SCALABLE(outlines) || FT_Set_Pixel_Sizes(outlines, 0, EmPixels) != 0) {
        throw Error("{}: is not a usable font", path);
    }

    // The HarfBuzz font holds references to the face and through it to the blob, so these two
    // handles may end with the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data.data(), data.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    _face->Shaper.reset(hb_font_create(face.get()));
    // Makes HarfBuzz report in steps of 1/4096 em, the unit that ToEms expects.
    hb_font_set_scale(_face->Shaper.get(), EmSteps, EmSteps);
}

Font::~Font() = default;

FontMetrics Font::Metrics() const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(_face->Shaper.get(), &extents);
    // HarfBuzz gives the descender as negative below the baseline; the metrics hold it as a
    // positive depth.
    return {ToEms(extents.ascender), ToEms(-extents.descender)};
}

bool Font::HasGlyph(char32_t character) const {
    // Index 0 is the font's glyph for missing characters.
    return FT_Get_Char_Index(_face->Outlines.get(), character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i) {
        // The cluster is the character's index, by which a shaped glyph can be traced back to the
        // text even when several characters become one glyph.
        hb_buffer_add(buffer.get(), characters[i], i);
    }
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left open, the language would be taken from the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so the direction and language must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_face->Shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph id and no longer a character. The arrays belong
        // to the buffer, so their values are copied out.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ToEms(places[i].x_advance),
                     Vec2(ToEms(places[i].x_offset), ToEms(places[i].y_offset))};
    }
    return glyphs;
}

// Draws the glyphs that are not cached yet, with the costly fields made in parallel. FreeType and
// the atlas are used only on the calling thread, before and after that.
void Font::Prepare(std::span<const GlyphId> glyphs) const {
    struct Fresh {
        GlyphPicture* Picture;
        Face::Rendering Rendering;
    };
    std::vector<Fresh> fresh;
    for (const GlyphId glyph : glyphs) {
        // The entry is made even if there is nothing to draw, so such a glyph is not tried again,
        // and a repeated id counts once. Pointers to entries hold while the map grows.
        if (const auto [entry, isNew] = _face->Pictures.try_emplace(glyph); isNew) {
            // FreeType's face serves one thread at a time.
            if (std::optional<Face::Rendering> rendering = _face->Render(glyph)) {
                fresh.push_back({&entry->second, std::move(*rendering)});
            }
        }
    }
    if (fresh.empty()) {
        return;
    }
    std::vector<std::future<void>> others;
    // The calling thread makes the first field itself, so five new glyphs start four tasks. The
    // tasks refer into `fresh`, which must not grow from here on.
    for (Fresh& glyph : std::span(fresh).subspan(1)) {
        others.push_back(
            std::async(std::launch::async, [&rendering = glyph.Rendering] { Face::MakeField(rendering); }));
    }
    Face::MakeField(fresh.front().Rendering);
    for (std::future<void>& field : others) {
        field.get();
    }
    // Placing waits until all fields are done, since the atlas has a single pen.
    for (const Fresh& glyph : fresh) {
        *glyph.Picture = _face->Place(glyph.Rendering);
    }
}

// The reference stays good for the font's lifetime, as entries are never erased and the map does
// not move them.
const GlyphPicture& Font::Picture(GlyphId glyph) const {
    const auto [entry, isNew] = _face->Pictures.try_emplace(glyph);
    if (isNew) {
        entry->second = _face->Draw(glyph);
    }
    return entry->second;
}

} // namespace engine
