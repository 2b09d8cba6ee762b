// Draws a `DrawList`.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Textures.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
struct Material;
}

namespace engine::gl {

class FlatPass {
public:
    explicit FlatPass(Textures& textures);

    /// Returns the number of draw calls.
    int Draw(const DrawList& list);

private:
    /// The built-in program, or a material's shader with one set of keywords; each with and without a
    /// cut-out.
    struct Variant {
        Variant(std::string_view name, std::string_view defines);

        Program Code;
        GLint PlacesX;
        GLint PlacesY;
        GLint UvsX;
        GLint UvsY;
        GLint Area;
    };

    const Variant& VariantFor(const Material* effect, bool isCutOut);
    void SetValues(const Variant& variant, const Material& effect, Vec2 min, Vec2 max);
    void SetCutout(const Variant& variant, const std::optional<Cutout>& cutout);

    Textures& _textures;
    Variant _flat;
    /// Made when something is first cut out.
    std::unique_ptr<Variant> _flatCutOut;
    /// Null for a program that does not build.
    std::map<std::string, std::unique_ptr<Variant>, std::less<>> _effects;
    std::string _key;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

} // namespace engine::gl
