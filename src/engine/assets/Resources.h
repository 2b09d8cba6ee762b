// Finding assets by name, and sharing each among its users.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Field.h"

#include <filesystem>
#include <map>
#include <typeindex>

namespace engine {

/// The asset folders of this run and what has been loaded from them.
///
/// A type is loadable if it has `static std::shared_ptr<T> LoadAsset(const std::string& name)`, which gives
/// null for a name that has no file, or if it is a record with ENGINE_FIELDS: then it is config/NAME.json.
class Resources {
public:
    static Resources& Current();

    /// Starts with the shipped folders, which lie beside the program.
    Resources();

    static std::filesystem::path ProgramFolder();
    /// Adds a folder that is searched before all others.
    void AddFolder(const std::filesystem::path& folder);

    /// The file for a path such as "art/coin.svg". A path that leads out of the asset folders throws.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    std::optional<std::string> ReadFile(std::string_view path) const;
    /// A JSON file, where a copy in an earlier folder may give only the keys it changes.
    std::optional<Data> ReadMergedJson(std::string_view path) const;
    /// The names of the files in and below `folder` that have the extension, without both; sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The asset of that name, or null if there is none. A damaged one throws an Error naming the file.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(LoadOnce(typeid(T), name, &LoadNew<T>));
    }

    /// As Load, but a missing asset throws too.
    template <class T>
    std::shared_ptr<T> Require(std::string_view name) {
        std::shared_ptr<T> asset = Load<T>(name);
        if (!asset) {
            ThrowMissing(typeid(T), name);
        }
        return asset;
    }

    /// Frees the assets that nobody holds.
    void UnloadUnused();
    /// The same for one type only, such as pictures when the atlas runs out of room.
    template <class T>
    void UnloadUnused() {
        std::erase_if(_loaded[typeid(T)], [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    using Loader = std::shared_ptr<void> (*)(const std::string& name);

    template <class T>
    static std::shared_ptr<void> LoadNew(const std::string& name) {
        if constexpr (requires { T::LoadAsset(name); }) {
            return T::LoadAsset(name);
        } else {
            const std::optional<Data> data = Current().ReadMergedJson("config/" + name + ".json");
            if (!data) {
                return nullptr;
            }
            auto record = std::make_shared<T>();
            ReadField(Field(*data), *record);
            return record;
        }
    }

    std::shared_ptr<void> LoadOnce(std::type_index type, std::string_view name, Loader load);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, std::string_view name);

    std::vector<std::filesystem::path> _folders;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> _loaded;
};

/// An asset by its name; "" and null are none. A record may also be written out in place.
template <class T>
void ReadField(const Field& field, std::shared_ptr<T>& asset) {
    using Mutable = std::remove_const_t<T>;
    const Data& data = field.Value();
    if constexpr (Record<Mutable>) {
        if (data.Type == Data::Kind::Map) {
            if (!data.InlineAsset) {
                auto record = std::make_shared<Mutable>();
                ReadField(field, *record);
                data.InlineAsset = record;
            }
            asset = std::static_pointer_cast<T>(data.InlineAsset);
            return;
        }
    }
    if (data.Type == Data::Kind::Null || field.Text(Data::Kind::String, "the name of an asset").empty()) {
        asset = nullptr;
    } else if (asset = Resources::Current().Load<Mutable>(data.Text); !asset) {
        field.Fail("there is no asset '" + data.Text + "'");
    }
}

} // namespace engine
