// How a surface looks.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// A `Backdrop` is a quad that fills the view behind everything, from `BaseColor` above to `ShadeColor`
/// below.
ENGINE_ENUM(Shading, Lit, Unlit, Backdrop);

/// `assets/materials/NAME.json`, or written out in the field that uses it.
struct Material {
    static std::shared_ptr<Material> LoadAsset(const std::string& name);

    Shading Style = Shading::Lit;
    Color BaseColor = Color::White();  ///< see-through when its alpha is below 1
    Color ShadeColor = Color::White(); ///< tints the side that faces away from the light
    Asset<Texture> BaseMap;
    float Greyscale = 0;

    float Gloss = 0;      ///< brightness of the highlight
    float Sharpness = 40; ///< higher makes the highlight smaller
    float Metal = 0;
    float RimLight = 0;
    float MatteWhenDark = 0; ///< how much of the gloss and rim light a dark colour loses
    float Roundness = 0;     ///< shades creases as if they were filed round
    float EdgeOpacity = 0;   ///< the opacity of a see-through surface where it turns away

    /// A solid surface casts a soft drop shadow of this colour on the plane z = `ShadowOffset.z`.
    Color ShadowColor = Color::Clear();
    Vec3 ShadowOffset{0};
    float ShadowBlur = 0;

    /// Draws a picture on a canvas in place of the built-in flat program; meshes ignore it.
    Asset<engine::Shader> Shader;
    /// Named values that code attaches for a style of its own, and the uniforms of `Shader`; the built-in
    /// styles read none.
    std::map<std::string, std::variant<int, float, Color, Asset<Texture>>> Properties;
    /// What is defined for `Shader`.
    std::set<std::string> Keywords;

    /// A material of its own for every picture that changes its values, so that they reach no other.
    static std::shared_ptr<Material> WithShader(Asset<engine::Shader> shader);

    /// Zero for a value that was never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { Properties[name] = value; }
    /// "_MainTex" is the picture that a shader draws, in place of its image's sprite.
    Asset<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Asset<Texture> texture) {
        Properties[name] = std::move(texture);
    }
    bool IsKeywordEnabled(const std::string& keyword) const { return Keywords.contains(keyword); }
    void EnableKeyword(const std::string& keyword) { Keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { Keywords.erase(keyword); }

    ENGINE_FIELDS(Style, BaseColor, ShadeColor, BaseMap, Greyscale, Gloss, Sharpness, Metal, RimLight,
                  MatteWhenDark, Roundness, EdgeOpacity, ShadowColor, ShadowOffset, ShadowBlur, Shader,
                  Keywords)
};

} // namespace engine
