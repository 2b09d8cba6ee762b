/*
 * Draws a list of flat triangles with OpenGL, one indexed draw call for each batch. The vertices
 * are uploaded once for the whole list, the indices anew for each batch. A batch first gets its
 * program, then its uniforms, textures and clip rectangle; uniforms go to the program in use, so
 * that order matters. Programs for effects and cut-outs are built on first need and kept for later
 * lists. Steps that touch other texture units go back to the picture's unit, which the next bind
 * relies on.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

constexpr Logger Log("Renderer");

/// Keeps a wild rectangle within what converts to an integer.
constexpr float LargestScreen = 32768;

/// The texture units: the picture, then the cut-out, then the textures that a material adds.
constexpr GLint PictureUnit = 0;
constexpr GLint CutoutUnit = 1;
constexpr GLint FirstMaterialUnit = 2;
/// The one texture of a material that is the picture itself.
constexpr const char* PictureProperty = "_MainTex";
constexpr const char* CutOutDefine = "#define CUT_OUT\n";

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto pixel = [](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point, 0.0f, LargestScreen)));
    };
    const glm::ivec2 corner = pixel(clip->Min);
    // Both edges are rounded, not the size: 10.4 to 20.6 gives corner 10 and size 21 - 10 = 11, so
    // neighbours share an edge. An inverted rectangle gets size 0 and hides everything, as
    // `glScissor` rejects negative sizes.
    const glm::ivec2 size = glm::max(pixel(clip->Max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

FlatPass::Variant::Variant(std::string_view name, std::string_view defines)
    : Code(name, defines), PlacesX(Code.Uniform("cutoutPlacesX")), PlacesY(Code.Uniform("cutoutPlacesY")),
      UvsX(Code.Uniform("cutoutUvsX")), UvsY(Code.Uniform("cutoutUvsY")), Area(Code.Uniform("area")) {
    // A sampler's unit is stored in the program, so setting it once here is enough, but the
    // program must be in use.
    Code.Use();
    glUniform1i(Code.Uniform("cutoutImage"), CutoutUnit);
}

FlatPass::FlatPass(Textures& textures) : _textures(textures), _flat("flat", "") {
    using Vertex = DrawList::PackedVertex;
    // The vertex array records the buffer bound when an attribute is set, so both binds come
    // first.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Attribute<Vertex>(0, 3, offsetof(Vertex, Position));
    Attribute<Vertex>(1, 2, offsetof(Vertex, Uv));
    Attribute<Vertex>(2, 4, offsetof(Vertex, Premultiplied), GL_UNSIGNED_BYTE);
    Attribute<Vertex>(3, 3, offsetof(Vertex, Effects));
}

const FlatPass::Variant& FlatPass::VariantFor(const Material* effect, bool isCutOut) {
    if (!effect || !effect->Shader) {
        if (isCutOut && !_flatCutOut) {
            _flatCutOut = std::make_unique<Variant>("flat", CutOutDefine);
        }
        return isCutOut ? *_flatCutOut : _flat;
    }
    // A shader "glow" with keywords A and B, cut out, gives the key "glow + A B".
    _key = effect->Shader->Name();
    _key += isCutOut ? " +" : " -";
    for (const std::string& keyword : effect->Keywords) {
        _key += ' ';
        _key += keyword;
    }
    // The entry goes in before the build, so a failed one stays null and is not tried again.
    const auto [found, isNew] = _effects.try_emplace(_key);
    if (isNew) {
        std::string defines = isCutOut ? CutOutDefine : "";
        for (const std::string& keyword : effect->Keywords) {
            defines += "#define " + keyword + "\n";
        }
        try {
            found->second = std::make_unique<Variant>(effect->Shader->Name(), defines);
        } catch (const Error& error) {
            // Said once; the pictures still show, only without what the shader adds.
            Log.Error("{}. What uses it is drawn plainly", error.what());
        }
    }
    // The null effect ends the recursion at once, and the cut-out is kept.
    return found->second ? *found->second : VariantFor(nullptr, isCutOut);
}

void FlatPass::SetValues(const Variant& variant, const Material& effect, Vec2 min, Vec2 max) {
    glUniform4f(variant.Area, min.x, min.y, max.x, max.y);
    GLint unit = FirstMaterialUnit;
    for (const auto& [name, value] : effect.Properties) {
        const GLint place = variant.Code.Uniform(name.c_str());
        // Skipped before a unit is taken, so two textures that the program does use get units 2
        // and 3 whatever lies between them.
        if (place < 0 || name == PictureProperty) {
            continue;
        }
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(place, *number);
        } else if (const auto* whole = std::get_if<int>(&value)) {
            glUniform1i(place, *whole);
        } else if (const auto* color = std::get_if<Color>(&value)) {
            glUniform4fv(place, 1, glm::value_ptr(color->ToVec4()));
        } else if (const auto* texture = std::get_if<Asset<Texture>>(&value)) {
            glActiveTexture(GL_TEXTURE0 + unit);
            _textures.Bind(texture->get());
            glUniform1i(place, unit++);
        }
    }
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

void FlatPass::SetCutout(const Variant& variant, const std::optional<Cutout>& cutout) {
    if (!cutout) {
        return;
    }
    glUniform4fv(variant.PlacesX, 1, glm::value_ptr(cutout->PlacesX));
    glUniform4fv(variant.PlacesY, 1, glm::value_ptr(cutout->PlacesY));
    glUniform4fv(variant.UvsX, 1, glm::value_ptr(cutout->UvsX));
    glUniform4fv(variant.UvsY, 1, glm::value_ptr(cutout->UvsY));
    glActiveTexture(GL_TEXTURE0 + CutoutUnit);
    _textures.Bind(cutout->Image);
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
}

int FlatPass::Draw(const DrawList& list) {
    if (list.Batches().empty()) {
        return 0;
    }
    glDisable(GL_CULL_FACE);
    // The index buffer's binding belongs to the vertex array, so this comes before the indices are
    // filled.
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Variant& variant = VariantFor(batch.Effect, batch.Cutout.has_value());
        variant.Code.Use();
        if (batch.Effect) {
            SetValues(variant, *batch.Effect, batch.Min, batch.Max);
        }
        SetCutout(variant, batch.Cutout);
        _textures.Bind(batch.Image);
        SetClip(batch.Clip);
        Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::span(batch.Indices), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.Indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    // A scissor left on would also limit later clears and draws.
    SetClip(std::nullopt);
    return int(list.Batches().size());
}

} // namespace engine::gl
