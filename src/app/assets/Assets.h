// Loading designed assets by name, and making copies of templates.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Tolvane {

class IAssetCache {
public:
    virtual ~IAssetCache() = default;

    virtual std::shared_ptr<void> Load(bool cache, std::string_view name) = 0;
    virtual void Clear() = 0;
};

/// Keeps the assets of one type loaded, and remembers the names that have none.
template <class T>
class ResourcesAssetCache final : public IAssetCache {
public:
    std::shared_ptr<void> Load(bool cache, std::string_view name) override {
        if (const auto found = _assets.find(name); cache && found != _assets.end()) {
            return found->second;
        }
        std::shared_ptr<T> asset = engine::Resources::Current().Load<T>(name);
        if (cache) {
            _assets.emplace(name, asset);
        }
        return asset;
    }

    void Clear() override { _assets.clear(); }

private:
    std::map<std::string, std::shared_ptr<void>, std::less<>> _assets;
};

/// Pass `cache` for what is loaded again and again: it then stays in memory until `ClearCaches`.
class Assets {
public:
    /// Null if there is no such asset.
    template <class T>
    static std::shared_ptr<T> Load(bool cache, std::string_view name) {
        std::unique_ptr<IAssetCache>& cacheOfType = CacheOf(typeid(T));
        if (!cacheOfType) {
            cacheOfType = std::make_unique<ResourcesAssetCache<T>>();
        }
        return std::static_pointer_cast<T>(cacheOfType->Load(cache, name));
    }

    /// As Load, but a missing asset throws an error that names it.
    template <class T>
    static std::shared_ptr<T> Require(bool cache, std::string_view name) {
        std::shared_ptr<T> asset = Load<T>(cache, name);
        if (!asset) {
            throw engine::Error("There is no {} named '{}'", engine::TypeName(typeid(T)), name);
        }
        return asset;
    }

    /// A copy of the template, under `parent` as it was designed. Throws if the template is missing or
    /// broken.
    static engine::GameObject& Instantiate(bool cache, std::string_view name,
                                           engine::Transform* parent = nullptr);

    /// The same, returning the copy's component T.
    template <class T>
    static T& Instantiate(bool cache, std::string_view name, engine::Transform* parent = nullptr) {
        return Instantiate(cache, name, parent).RequireComponent<T>();
    }

    static void ClearCaches();

private:
    static std::unique_ptr<IAssetCache>& CacheOf(std::type_index type);
};

} // namespace Tolvane
