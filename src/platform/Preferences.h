// The key-value store that holds the player's progress and settings.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class DataFolder;
class PreferenceFile;

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// Reads and writes touch only memory. What one frame changed reaches the disk together or not at all.
/// A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    /// Starts from `values` and stores nothing.
    explicit Preferences(PreferenceValues values = {});
    /// Loads the folder's preferences. A damaged file is set aside, and its last good copy takes its place.
    explicit Preferences(DataFolder& folder);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const {
        Asked(key);
        return _values.contains(key);
    }
    const PreferenceValues& All() const { return _values; }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores the changes since the last commit in one transaction. They then outlive the process.
    void Commit();
    /// Commits, and waits for the disk: the changes then outlive a power cut too.
    void Sync();

    /// From now on, every key that any store is asked for is added to `keys`; null stops that. This is how
    /// the endurance tests learn each key that the game reads, without a list to keep up.
    static void NoteKeysAskedIn(PreferenceKeys* keys) { _keysAsked = keys; }

private:
    static void Asked(std::string_view key) {
        if (_keysAsked) {
            _keysAsked->emplace(key);
        }
    }

    static inline PreferenceKeys* _keysAsked = nullptr;

    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key);
    void Load();
    void Recover(std::string_view damage);

    DataFolder* _folder = nullptr;
    std::unique_ptr<PreferenceFile> _file;
    PreferenceValues _values;
    PreferenceKeys _unsaved;
    bool _commitDue = false;
};

} // namespace platform
