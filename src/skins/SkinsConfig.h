// The record that lists every skin.
#pragma once

#include "ui/looks/LookData.h"

namespace Tolvane {

// The pointers are shared, so a copied list, even one of the base type, refers to the same skins.
template <class Skin = SkinData>
using SkinList = std::vector<std::shared_ptr<Skin>>;

struct SkinsOnPage {
    /// The page's sections in order. Each entry is one below the unlock type that it lists.
    std::vector<SkinUnlockType> SkinUnlock;

    // An entry of value 2 thus stands for the unlock type of value 3, so add one before comparing
    // it with a skin's UnlockType.
    ENGINE_FIELDS(SkinUnlock)
};

/// One page of the skin screen.
struct SkinPage {
    std::string LocalizedName;
    std::string Type;
    engine::Asset<engine::Sprite> PageIcon;
    SkinsOnPage Skins;

    ENGINE_FIELDS(LocalizedName, Type, PageIcon, Skins)
};

using SkinPageList = std::vector<SkinPage>;

class ISkinsConfig {
public:
    virtual ~ISkinsConfig() = default;

    /// All skins in catalogue order: balls, pins, themes, trails, walls.
    virtual SkinList<> GetSkins() const = 0;
    virtual const SkinPageList& SkinPages() const = 0;
};

// Gives the same skins by kind with their own data types, so that a caller needs no cast from
// SkinData.
class IBrevanorSkinsConfig : public ISkinsConfig {
public:
    virtual const SkinList<Brevanor::PlaceableSkinData>& MarbleSkins() const = 0;
    virtual const SkinList<Brevanor::PinSkinData>& PinSkins() const = 0;
    virtual const SkinList<Brevanor::ThemeSkinData>& ThemeSkins() const = 0;
    virtual const SkinList<Brevanor::TrailSkinData>& TrailSkins() const = 0;
    virtual const SkinList<Brevanor::WallSkinData>& WallSkins() const = 0;
};

class ScriptableBrevanorSkinsConfig final : public IBrevanorSkinsConfig {
public:
    // Builds a new list on each call, while the getters below return references that are valid
    // only as long as this config lives.
    SkinList<> GetSkins() const override;
    const SkinPageList& SkinPages() const override { return _skinPages; }
    const SkinList<Brevanor::PlaceableSkinData>& MarbleSkins() const override { return _marbleSkins; }
    const SkinList<Brevanor::PinSkinData>& PinSkins() const override { return _pinSkins; }
    const SkinList<Brevanor::ThemeSkinData>& ThemeSkins() const override { return _themeSkins; }
    const SkinList<Brevanor::TrailSkinData>& TrailSkins() const override { return _trailSkins; }
    const SkinList<Brevanor::WallSkinData>& WallSkins() const override { return _wallSkins; }

    ENGINE_FIELDS(_marbleSkins, _pinSkins, _themeSkins, _trailSkins, _wallSkins, _skinPages)

private:
    // A further list must also be named in GetSkins, or its skins stay out of the catalogue; the
    // order there, not here, decides catalogue order.
    SkinList<Brevanor::PlaceableSkinData> _marbleSkins;
    SkinList<Brevanor::PinSkinData> _pinSkins;
    SkinList<Brevanor::ThemeSkinData> _themeSkins;
    SkinList<Brevanor::TrailSkinData> _trailSkins;
    SkinList<Brevanor::WallSkinData> _wallSkins;
    SkinPageList _skinPages;
};

} // namespace Tolvane
