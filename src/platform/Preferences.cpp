// The preferences in memory, and what happens when their file lets us down.
#include "platform/Preferences.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Answers every lookup from a map in memory, with an SQLite file behind it when a folder is given.
// A change alters the map at once and notes its key in _unsaved; Commit hands both to the file,
// where a noted key that the map lacks is deleted. Load opens the file, Recover replaces one whose
// content is damaged, and after other failures to open it the store carries on in memory alone.
constexpr std::string_view FileName = "preferences.sqlite";
constexpr std::string_view GoodCopyName = "preferences.good.sqlite";

// Null means that the key is absent or holds another type; there is no conversion between integers
// and doubles.
template <class T>
const T* Find(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

fs::path UnusedDamagedName(const DataFolder& folder) {
    // Takes the first free number, so files set aside earlier are not overwritten: with 1 and 2
    // present, the result is 3.
    for (int number = 1;; ++number) {
        fs::path path = folder.File(fmt::format("preferences.damaged-{}.sqlite", number));
        if (!fs::exists(path)) {
            return path;
        }
    }
}

std::optional<PreferenceValues> TryRead(const fs::path& path) {
    try {
        return PreferenceFile::ReadOnly(path);
    } catch (const engine::Error&) {
        return std::nullopt;
    }
}

} // namespace

Preferences::Preferences(PreferenceValues values) : _values(std::move(values)) {}

Preferences::Preferences(DataFolder& folder) : _folder(&folder) {
    try {
        // The outer block also covers Recover, so a second failure during recovery ends there and
        // does not start another recovery.
        try {
            Load();
        } catch (const PreferenceFile::Damaged& damage) {
            Recover(damage.what());
        }
    } catch (const std::exception& error) {
        folder.ReportUnwritable(error.what());
        // Without the file open nothing is written, so a save that was only partly seen cannot be spoilt.
        for (std::string_view name : {FileName, GoodCopyName}) {
            // Load may fail after the file is open, while refreshing the good copy; the open file
            // and its values are then kept. The good copy is tried only if the main file yielded
            // nothing.
            if (!_file && _values.empty()) {
                _values = TryRead(folder.File(name)).value_or(PreferenceValues{});
            }
        }
    }
}

Preferences::~Preferences() = default;

void Preferences::Load() {
    const fs::path path = _folder->File(FileName);
    if (!fs::exists(path)) {
        // The file is built under another name, so a half-made one never appears under this one.
        fs::rename(PreferenceFile::Draft(path, {}), path);
    }

    auto file = std::make_unique<PreferenceFile>(path);
    _values = file->Read();
    // Kept only after Read succeeds. If it throws, the local pointer closes the connection before
    // Recover touches the files.
    _file = std::move(file);

    const fs::path goodCopy = _folder->File(GoodCopyName);
    // An empty result leaves the previous good copy in place.
    if (!_values.empty()) {
        fs::rename(PreferenceFile::Draft(goodCopy, _values), goodCopy);
    }
}

void Preferences::Recover(std::string_view damage) {
    const fs::path path = _folder->File(FileName);
    const fs::path aside = UnusedDamagedName(*_folder);
    const std::optional<PreferenceValues> goodCopy = TryRead(_folder->File(GoodCopyName));

    // In this order there is a file at every moment, so being killed in between only repeats the recovery.
    const fs::path draft = PreferenceFile::Draft(path, goodCopy.value_or(PreferenceValues{}));
    fs::copy_file(path, aside);
    if (const fs::path log = path.string() + "-wal"; fs::exists(log)) {
        // SQLite pairs a log with its database by name, so the old log must be gone before the new
        // file takes that name.
        fs::rename(log, aside.string() + "-wal");
    }
    fs::remove(path.string() + "-shm");
    fs::rename(draft, path);

    engine::Logger("Preferences")
        .Warn("{} is damaged ({}) and was set aside as {}. Starting {}.", path.string(), damage,
              aside.filename().string(), goodCopy ? "from the last good copy" : "afresh");
    Load();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    Asked(key);
    const auto* value = Find<std::int64_t>(_values, key);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback instead of a wrapped
    // number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    Asked(key);
    const auto* value = Find<double>(_values, key);
    // NaN fails this comparison, so it gives the fallback, as do infinity and 1e300.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                          : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    Asked(key);
    const auto* value = Find<std::string>(_values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        // Noted before the erase, since the key may be a view of the very text that the erase
        // destroys.
        MarkChanged(key);
        _values.erase(found);
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _values) {
        MarkChanged(key);
    }
    _values.clear();
}

void Preferences::MarkChanged(std::string_view key) {
    // Without a file _commitDue stays false, which is why Commit can use _file without a test.
    if (!_file) {
        return;
    }
    _unsaved.emplace(key);
    _commitDue = true;
}

void Preferences::Commit() {
    // Keys that could not be written stay unsaved and go with the next change, when there may be room again.
    if (!std::exchange(_commitDue, false)) {
        return;
    }
    try {
        _file->Write(_unsaved, _values);
        // Skipped when Write throws, so the keys are still there for the next attempt.
        _unsaved.clear();
    } catch (const engine::Error& error) {
        _folder->ReportUnwritable(error.what());
    }
}

void Preferences::Sync() {
    if (!_file) {
        return;
    }
    // Retries keys left over from a failed commit even if nothing has changed since.
    _commitDue = !_unsaved.empty();
    Commit();
    try {
        _file->Sync();
    } catch (const engine::Error& error) {
        _folder->ReportUnwritable(error.what());
    }
}

} // namespace platform
