// The keys of the preference store, and how each type of value is written under one.
#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tolvane {

/// A fixed key, or one that begins with the name of whichever game is active when it is used.
class StorageKey {
public:
    StorageKey(const char* key) : _text(key) {}
    StorageKey(std::string_view key) : _text(key) {}
    StorageKey(std::string key) : _text(std::move(key)) {}

    std::string ToString() const;

private:
    friend StorageKey GameKey(std::string suffix);

    std::string _text;
    bool _followsGameName = false;
};

/// `GameKey(".HighestLevel")` is "Brevanor.HighestLevel" while Brevanor is the active game.
StorageKey GameKey(std::string suffix);

/// Typed access to the store. A key that is absent, damaged or of another type reads as the fallback.
/// A record is stored as a text; see Json.h.
namespace UserData {

bool Has(const StorageKey& key);
void Delete(const StorageKey& key);

int Read(const StorageKey& key, int fallback);
float Read(const StorageKey& key, float fallback);
/// A flag is stored as 1 or 0, and only 1 reads as true.
bool Read(const StorageKey& key, bool fallback);
std::string Read(const StorageKey& key, const std::string& fallback);
std::string Read(const StorageKey& key, const char* fallback);
/// A date is stored as its ticks in decimal. A damaged text reads as tick 0.
engine::DateTime Read(const StorageKey& key, engine::DateTime fallback);
/// A count that only damage makes negative or unreadable: such a value reads as 0, with a warning that says
/// what it counts (`what`) and names the key, since the player must not have to earn it back.
int ReadCount(const StorageKey& key, std::string_view what);
/// A number that makes sense only from `least` to `most`: one outside is brought to the nearer end, and one
/// that is no whole number reads as `fallback`, each with a warning that says what it is and names the key.
int ReadInRange(const StorageKey& key, int fallback, int least, int most, std::string_view what);
/// A text that only damage makes other than one of `allowed`: such a text reads as `fallback`, as if it
/// were absent, with a warning that names the key.
std::string ReadOneOf(const StorageKey& key, const std::string& fallback,
                      const std::vector<std::string>& allowed);

void Write(const StorageKey& key, int value);
void Write(const StorageKey& key, float value);
void Write(const StorageKey& key, bool value);
void Write(const StorageKey& key, const std::string& value);
void Write(const StorageKey& key, const char* value);
void Write(const StorageKey& key, engine::DateTime value);

/// An enum is stored as its number.
template <class Enum>
requires std::is_enum_v<Enum> Enum Read(const StorageKey& key, Enum fallback) {
    return static_cast<Enum>(Read(key, static_cast<int>(fallback)));
}

template <class Enum>
requires std::is_enum_v<Enum>
void Write(const StorageKey& key, Enum value) {
    Write(key, static_cast<int>(value));
}

/// A list of ids is stored as one text, "a, b, c", without blanks around an id and without empty ones.
std::vector<std::string> Read(const StorageKey& key, const std::vector<std::string>& fallback);
void Write(const StorageKey& key, const std::vector<std::string>& ids);
std::vector<std::string> SplitIds(std::string_view text);

/// A date as readable text in a pattern such as "yyyy-MM-dd"; see DateTime::ToString.
engine::DateTime ReadDate(const StorageKey& key, std::string_view pattern, engine::DateTime fallback);
void WriteDate(const StorageKey& key, std::string_view pattern, engine::DateTime value);

} // namespace UserData
} // namespace Tolvane
