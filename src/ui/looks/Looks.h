// The looks that the puzzle and the banner wear, whoever owns them.
#pragma once

#include "ui/looks/LookData.h"

#include <memory>
#include <string>

namespace Tolvane {

/// Gives the look of each type. The feature that owns the looks hands one in when it starts; until then every
/// view keeps what its template draws.
class ILookSource {
public:
    virtual ~ILookSource() = default;

    /// The look in use for the type, or null when the type has none.
    virtual const SkinData* SelectedLook(const std::string& type) const = 0;
    /// What a view of the type shows for `id`, also a look that is only being tried on. A look of another
    /// type or none gives the type's fallback, and null when the type has none.
    virtual const SkinData* ShownLook(const std::string& type, const std::string& id) const = 0;
};

namespace Looks {

/// Replaces the source that the views ask.
void SetSource(std::unique_ptr<const ILookSource> source);

/// Null without a source.
const SkinData* SelectedLook(const std::string& type);
/// Null without a source.
const SkinData* ShownLook(const std::string& type, const std::string& id);

/// `Selected<Brevanor::ThemeSkinData>()`: the theme in use.
template <class Look>
const Look* Selected() {
    return dynamic_cast<const Look*>(SelectedLook(Look::TypeName));
}

/// The look to show when a selection of the look's type names `id`.
template <class Look>
const Look* Shown(const std::string& id) {
    return dynamic_cast<const Look*>(ShownLook(Look::TypeName, id));
}

} // namespace Looks
} // namespace Tolvane
