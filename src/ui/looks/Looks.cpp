// The one source of looks, which the feature that owns them hands in.
#include "ui/looks/Looks.h"

namespace Tolvane::Looks {
namespace {

std::unique_ptr<const ILookSource>& Source() {
    static std::unique_ptr<const ILookSource> source;
    return source;
}

} // namespace

void SetSource(std::unique_ptr<const ILookSource> source) {
    Source() = std::move(source);
}

const SkinData* SelectedLook(const std::string& type) {
    return Source() ? Source()->SelectedLook(type) : nullptr;
}

const SkinData* ShownLook(const std::string& type, const std::string& id) {
    return Source() ? Source()->ShownLook(type, id) : nullptr;
}

} // namespace Tolvane::Looks
