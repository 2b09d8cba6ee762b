// The looks of the five things that skins restyle.
#pragma once

#include "app/extensions/StringExtensions.h"
#include "engine/core/Math.h"
#include "model/values/SkinData.h"

#include <vector>

namespace engine {
class Mesh;
class Sprite;
class Template;
class Texture;
struct Material;
} // namespace engine

namespace Tolvane::Brevanor {

struct SkinType : StringEnum {
    static constexpr char Placeable[] = "Placeable";
    static constexpr char Pin[] = "Pin";
    static constexpr char Theme[] = "Theme";
    static constexpr char Trail[] = "Trail";
    static constexpr char Wall[] = "Wall";
};

/// The base that ties a class of skins to its type.
template <const char* Name>
struct TypedSkinData : SkinData {
    static constexpr const char* TypeName = Name;

    std::string Type() const final { return Name; }
};

/// The balls.
struct PlaceableSkinData : TypedSkinData<SkinType::Placeable> {
    engine::Asset<engine::Sprite> BackgroundIcon;
    engine::Asset<engine::Texture> Texture;
    engine::Asset<engine::Texture> InactiveTexture;
    engine::Asset<engine::Mesh> Mesh;
    /// Unless it is black, every coloured ball has this colour instead of its own.
    engine::Color FixedColor = engine::Color::Black();
    engine::Color DisabledColor = engine::Color::Grey();
    std::vector<engine::Color> ParticleColors;
    float ActiveGreyScale = 0;

    /// How a coloured ball whose own colour is `ballColor` looks in this skin.
    engine::Color ActiveColor(engine::Color ballColor) const {
        return FixedColor == engine::Color::Black() ? ballColor : FixedColor;
    }

    ENGINE_FIELDS_AFTER(SkinData, BackgroundIcon, Texture, InactiveTexture, Mesh, FixedColor, DisabledColor,
                        ParticleColors, ActiveGreyScale)
};

/// A pin is either a generated rod with a ring, or a modelled body between a front and a back piece.
struct PinSkinData : TypedSkinData<SkinType::Pin> {
    engine::Asset<engine::Template> Prefab;
    float Length = 1;
    engine::Asset<engine::Template> FrontPrefab;
    float FrontLength = 0;
    engine::Asset<engine::Template> BackPrefab;
    float BackLength = 0;
    engine::Asset<engine::Template> RingPrefab;
    engine::Asset<engine::Material> StickMaterial;

    ENGINE_FIELDS_AFTER(SkinData, Prefab, Length, FrontPrefab, FrontLength, BackPrefab, BackLength,
                        RingPrefab, StickMaterial)
};

/// The arena, the cup, the background and the in-game interface.
struct ThemeSkinData : TypedSkinData<SkinType::Theme> {
    engine::Asset<engine::Material> BorderMaterial;
    engine::Asset<engine::Material> BackgroundMaterial;
    engine::Asset<engine::Template> EnvironmentPrefab;
    engine::Asset<engine::Template> CupPrefab;
    engine::Asset<engine::Template> UIPrefab;
    engine::Asset<engine::Template> BottomUiPrefab;
    engine::Color TopUiColor = engine::Color::White();
    engine::Color OtherUiColor = engine::Color::White();
    engine::Color BannerColor = engine::Color::White();
    engine::Asset<engine::Sprite> Preview;

    ENGINE_FIELDS_AFTER(SkinData, BorderMaterial, BackgroundMaterial, EnvironmentPrefab, CupPrefab, UIPrefab,
                        BottomUiPrefab, TopUiColor, OtherUiColor, BannerColor, Preview)
};

/// What follows each ball.
struct TrailSkinData : TypedSkinData<SkinType::Trail> {
    /// Has a `TrailColorView`.
    engine::Asset<engine::Template> TrailColor;
    bool UseParticleSystemColor = false;
    bool UseMaterialColor = false;

    ENGINE_FIELDS_AFTER(SkinData, TrailColor, UseParticleSystemColor, UseMaterialColor)
};

/// The line drawn along each wall.
struct WallSkinData : TypedSkinData<SkinType::Wall> {
    engine::Asset<engine::Material> WallMaterial;

    ENGINE_FIELDS_AFTER(SkinData, WallMaterial)
};

} // namespace Tolvane::Brevanor
