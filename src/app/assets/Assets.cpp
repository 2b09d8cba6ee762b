/*
 * Holds one cache per asset type for the run, which the header's Load fills through CacheOf, and
 * copies templates into the scene.
 */
#include "app/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Template.h"

namespace Tolvane {
namespace {

engine::PerRun<std::map<std::type_index, std::unique_ptr<IAssetCache>>> assetCaches;

} // namespace

engine::GameObject& Assets::Instantiate(bool cache, std::string_view name, engine::Transform* parent) {
    const auto design = Require<engine::Template>(cache, name);
    try {
        return design->Instantiate(parent);
    } catch (const std::exception& error) {
        // Adds the template's name to the log, then rethrows so that the caller still sees the
        // failure.
        engine::EngineLog.Error("{} {}", error.what(), design->Name());
        throw;
    }
}

void Assets::ClearCaches() {
    for (const auto& [type, cache] : *assetCaches) {
        cache->Clear();
    }
    assetCaches->clear();
}

std::unique_ptr<IAssetCache>& Assets::CacheOf(std::type_index type) {
    // An unknown type gets a null entry, which Load replaces through the returned reference.
    return (*assetCaches)[type];
}

} // namespace Tolvane
