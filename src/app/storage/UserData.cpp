/*
 * Turns typed values into the ints, floats and texts of the preference store, and back. A
 * StorageKey is resolved at each access, so one that follows the game name reaches another entry
 * once another game is active. Flags go through the int overloads, and dates and id lists through
 * the text ones. The checked reads build on the plain ones and mend only what they return: the
 * store keeps its value until something writes the key.
 */
#include "app/storage/UserData.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "model/Contexts.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("UserData");

platform::Preferences& Store() {
    return platform::Platform::Prefs();
}

void WarnOfDamagedDate(const StorageKey& key, const std::string& text) {
    Log.Warn("The stored value of {} is no date: '{}'", key.ToString(), text);
}

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        // The ids must hold no comma, since SplitIds cuts there. The separator depends on the text
        // so far, not on the position, so a blank first id leaves no stray comma: " ", "a", "b "
        // becomes "a, b".
        if (const std::string_view trimmed = engine::Trim(id); !trimmed.empty()) {
            text.append(text.empty() ? "" : ", ").append(trimmed);
        }
    }
    return text;
}

} // namespace

std::string StorageKey::ToString() const {
    if (!_followsGameName) {
        return _text;
    }
    const AppEntity activeGame = Contexts::sharedInstance().app.activeGameEntity();
    if (!activeGame) {
        // The suffix alone would name a different entry, so there is no key to return without a
        // game.
        throw engine::Error("The key '{}' belongs to a game, and no game is active", _text);
    }
    return activeGame.game().GameName + _text;
}

StorageKey GameKey(std::string suffix) {
    StorageKey key(std::move(suffix));
    key._followsGameName = true;
    return key;
}

bool UserData::Has(const StorageKey& key) {
    return Store().HasKey(key.ToString());
}

void UserData::Delete(const StorageKey& key) {
    Store().DeleteKey(key.ToString());
}

int UserData::Read(const StorageKey& key, int fallback) {
    return Store().GetInt(key.ToString(), fallback);
}

// Two reads with different fallbacks tell damage from a number: an unreadable value gives 0 and
// then -1, while a stored -1 gives -1 both times and gets the second warning. An absent key also
// gives both fallbacks, so Has must rule it out first.
int UserData::ReadCount(const StorageKey& key, std::string_view what) {
    const int stored = Read(key, 0);
    // A value that is no whole number of the int range reads as either fallback.
    if (Has(key) && Read(key, -1) != stored) {
        Log.Warn("The stored {} {} is no whole number; it starts at 0", what, key.ToString());
    } else if (stored < 0) {
        Log.Warn("The stored {} {} is {}; it starts at 0", what, key.ToString(), stored);
    }
    return std::max(stored, 0);
}

int UserData::ReadInRange(const StorageKey& key, int fallback, int least, int most, std::string_view what) {
    const int stored = Read(key, fallback);
    // The complement differs from the fallback for every int and cannot overflow, as adding 1
    // could.
    if (Has(key) && Read(key, ~fallback) != stored) {
        Log.Warn("The stored {} {} is no whole number; it starts at {}", what, key.ToString(), fallback);
        return fallback;
    }
    // A remote bound may have put the most below the least; the least then holds.
    const int mended = std::clamp(stored, least, std::max(least, most));
    if (mended != stored) {
        Log.Warn("The stored {} {} is {}, outside {} to {}; it is read as {}", what, key.ToString(), stored,
                 least, most, mended);
    }
    return mended;
}

std::string UserData::ReadOneOf(const StorageKey& key, const std::string& fallback,
                                const std::vector<std::string>& allowed) {
    std::string stored = Read(key, fallback);
    // The fallback need not be in the allowed list. Comparing with it lets an absent key through
    // without a warning.
    if (std::ranges::find(allowed, stored) != allowed.end() || stored == fallback) {
        return stored;
    }
    // Keeps a long damaged text from filling the log.
    constexpr std::size_t LongestQuote = 40;
    Log.Warn("The stored value of {} is \"{}\", which it never holds; it is read as absent", key.ToString(),
             stored.substr(0, LongestQuote));
    return fallback;
}

float UserData::Read(const StorageKey& key, float fallback) {
    return Store().GetFloat(key.ToString(), fallback);
}

bool UserData::Read(const StorageKey& key, bool fallback) {
    // The fallback travels as 1 or 0 too, so an absent key gives it back unchanged.
    return Read(key, fallback ? 1 : 0) == 1;
}

std::string UserData::Read(const StorageKey& key, const std::string& fallback) {
    return Store().GetString(key.ToString(), fallback);
}

// Without this overload a literal would pick the bool one, because a pointer converts to bool in
// preference to std::string.
std::string UserData::Read(const StorageKey& key, const char* fallback) {
    return Store().GetString(key.ToString(), fallback);
}

engine::DateTime UserData::Read(const StorageKey& key, engine::DateTime fallback) {
    const std::string text = Read(key, std::to_string(fallback.Ticks()));
    const std::optional<std::int64_t> ticks = engine::ParseInt64(text);
    // An int64 can hold numbers that lie outside the range of a DateTime, so the bounds are
    // checked before the ticks are used.
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MaxTicks) {
        WarnOfDamagedDate(key, text);
        return {};
    }
    return engine::DateTime::FromTicks(*ticks);
}

void UserData::Write(const StorageKey& key, int value) {
    Store().SetInt(key.ToString(), value);
}

void UserData::Write(const StorageKey& key, float value) {
    Store().SetFloat(key.ToString(), value);
}

void UserData::Write(const StorageKey& key, bool value) {
    Write(key, value ? 1 : 0);
}

void UserData::Write(const StorageKey& key, const std::string& value) {
    Store().SetString(key.ToString(), value);
}

// Keeps literals away from the bool overload, as in Read.
void UserData::Write(const StorageKey& key, const char* value) {
    Store().SetString(key.ToString(), value);
}

void UserData::Write(const StorageKey& key, engine::DateTime value) {
    Write(key, std::to_string(value.Ticks()));
}

std::vector<std::string> UserData::Read(const StorageKey& key, const std::vector<std::string>& fallback) {
    // The fallback takes the same way as a stored list, so it too comes back trimmed and without
    // blank ids.
    return SplitIds(Read(key, JoinIds(fallback)));
}

void UserData::Write(const StorageKey& key, const std::vector<std::string>& ids) {
    Write(key, JoinIds(ids));
}

std::vector<std::string> UserData::SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    for (const std::string_view piece : engine::Split(text, ",")) {
        // Trimming removes the blank that JoinIds puts after each comma. "a, ,b" gives "a" and
        // "b", and an empty text gives no ids.
        if (const std::string_view id = engine::Trim(piece); !id.empty()) {
            ids.emplace_back(id);
        }
    }
    return ids;
}

engine::DateTime UserData::ReadDate(const StorageKey& key, std::string_view pattern,
                                    engine::DateTime fallback) {
    // An empty text counts as absent and brings no warning. The fallback never passes through the
    // pattern, so it keeps what "yyyy-MM-dd" would drop, such as the time of day.
    const std::string text = Read(key, "");
    const std::optional<engine::DateTime> date = engine::DateTime::ParseExact(text, pattern);
    if (!date && !text.empty()) {
        WarnOfDamagedDate(key, text);
    }
    return date.value_or(fallback);
}

// ReadDate needs the same pattern to read the date back, and whatever the pattern leaves out is
// lost.
void UserData::WriteDate(const StorageKey& key, std::string_view pattern, engine::DateTime value) {
    Write(key, value.ToString(pattern));
}

} // namespace Tolvane
