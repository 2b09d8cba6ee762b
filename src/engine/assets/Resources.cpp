/*
 * Finds asset files in an ordered list of folders and keeps what was loaded in a map by type and
 * name, so that users share one object. Folders nearer the front win: Find stops at the first hit,
 * while ReadMergedJson starts at the back and lets each later folder override. The map holds a
 * reference of its own, which is why a use count of 1 means unused.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {

PerRun<Resources> current;

// Joining a folder with a rooted path would drop the folder, so such paths are refused. So is any
// ".." part, even in "a/../b"; a name like "a..b" passes, since whole parts are compared.
fs::path InsideAssets(std::string_view text) {
    fs::path path(text);
    if (path.has_root_path() || text.find('\0') != text.npos ||
        std::ranges::count(path, fs::path("..")) > 0) {
        throw Error("The asset name '{}' leads out of the asset folders", text);
    }
    return path;
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string ReadWhole(const fs::path& path) {
    // Read in one piece at its size: through a string stream, the copies cost more than the reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    // The size is -1 if opening failed, and it is raised to 0 here because the string is made
    // before the check below. An empty file gives an empty string.
    std::string content(std::size_t(std::max<std::streamoff>(size, 0)), '\0');
    if (size < 0 || !file.seekg(0) || !file.read(content.data(), std::streamsize(content.size()))) {
        throw Error("{}: cannot be read", path.string());
    }
    return content;
}

} // namespace

Resources& Resources::Current() {
    return *current;
}

Resources::Resources() : _folders{ProgramFolder() / "assets", ProgramFolder() / "generated" / "assets"} {}

fs::path Resources::ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void Resources::AddFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw Error("The asset folder '{}' does not exist", folder.string());
    }
    // Made absolute so that a later change of the working directory does not matter. The folder
    // added last is searched first.
    _folders.insert(_folders.begin(), fs::absolute(folder));
}

std::optional<fs::path> Resources::Find(std::string_view path) const {
    const fs::path relative = InsideAssets(path);
    for (const fs::path& folder : _folders) {
        if (IsFile(folder / relative)) {
            return folder / relative;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) const {
    const std::optional<fs::path> file = Find(path);
    return file ? std::optional(ReadWhole(*file)) : std::nullopt;
}

std::optional<Data> Resources::ReadMergedJson(std::string_view path) const {
    const fs::path relative = InsideAssets(path);
    std::optional<Data> merged;
    // With {"a": 1, "b": 2} in the last folder and {"b": 3} in the first, the result has a = 1 and
    // b = 3.
    for (auto folder = _folders.rbegin(); folder != _folders.rend(); ++folder) {
        if (IsFile(*folder / relative)) {
            const Data data = Data::FromJson(ReadWhole(*folder / relative), std::string(path));
            (merged ? *merged : merged.emplace()).Merge(data);
        }
    }
    return merged;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> names;
    for (const fs::path& assets : _folders) {
        const fs::path top = assets / InsideAssets(folder);
        std::error_code absent;
        // With the error code, a folder that is absent gives an empty range instead of throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, absent)) {
            if (entry.path().extension() == extension) {
                // The set sorts the names and keeps one that several folders have only once. The
                // subfolder stays in the name: "ui/menu.json" becomes "ui/menu".
                names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

void Resources::UnloadUnused() {
    // Freeing one asset can leave those it held unused.
    for (std::size_t freed = 1; freed > 0;) {
        freed = 0;
        for (auto& [type, assets] : _loaded) {
            freed += std::erase_if(assets, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
}

// The type is part of the key, which lets Load cast the untyped pointer back. `load` may come back
// here for other assets; the reference `assets` stays valid, since inserting into a std::map moves
// no entries. Null is not stored, so a missing asset is looked for again next time.
std::shared_ptr<void> Resources::LoadOnce(std::type_index type, std::string_view name, Loader load) {
    auto& assets = _loaded[type];
    if (const auto known = assets.find(name); known != assets.end()) {
        return known->second;
    }
    std::shared_ptr<void> asset = load(std::string(name));
    if (asset) {
        assets.emplace(name, asset);
    }
    return asset;
}

void Resources::ThrowMissing(const std::type_info& type, std::string_view name) {
    throw Error("The asset '{}' ({}) is missing", name, TypeName(type));
}

} // namespace engine
