// The SQL behind the preferences.
#include "platform/PreferenceFile.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace platform {
namespace {

// Stores a map of preference values in one SQLite table of keys and values, over a connection that
// the object owns. The public constructor opens an existing file, Read verifies it and switches it
// to write-ahead logging, and Write and Sync then keep it up to date. Draft and ReadOnly work
// through short-lived connections of their own. Result codes go through Check, which separates
// damaged content from other failures.
std::string Text(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must be that of the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay alive
    // and unchanged until the statement has been stepped.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file://";
    for (char c : path.string()) {
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
    }
    return uri;
}

} // namespace

std::filesystem::path PreferenceFile::Draft(const std::filesystem::path& path,
                                            const PreferenceValues& values) {
    const std::filesystem::path draft = path.string() + ".new";
    // A draft left by an interrupted run would make CREATE TABLE fail.
    std::filesystem::remove(draft);
    PreferenceFile file(draft.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The value column has no declared type, so each value keeps the type it was bound with. A
    // numeric column would turn the double 500.0 into an integer, and Read would return the wrong
    // alternative.
    file.Execute("PRAGMA journal_mode = MEMORY; CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    PreferenceKeys keys;
    for (const auto& [key, value] : values) {
        keys.insert(key);
    }
    file.Write(keys, values);
    // The mode is recorded in the file and survives a rename.
    file.Execute("PRAGMA journal_mode = WAL");
    return draft;
}

PreferenceValues PreferenceFile::ReadOnly(const std::filesystem::path& path) {
    // With immutable=1 SQLite takes no locks and ignores a log beside the file, so changes that
    // are still only in that log are not seen.
    return PreferenceFile(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).Read();
}

PreferenceFile::PreferenceFile(const std::filesystem::path& path)
    : PreferenceFile(path.string(), SQLITE_OPEN_READWRITE) {
    // Closing a file that proves damaged must not fold its log into it: it is kept as it was found.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PreferenceFile::PreferenceFile(const std::string& name, int flags) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // A failed open usually yields a handle too. It is owned before Check throws, so that Check
    // can read its message and it still gets closed.
    _database.reset(database);
    Check(result);
}

PreferenceValues PreferenceFile::Read() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && Text(check.get(), 0) != "ok") {
        throw Damaged("it fails its integrity check");
    }
    // Stepped only once, this statement would otherwise remain active and hold a read open while
    // the journal mode is changed below.
    sqlite3_reset(check.get());

    PreferenceValues values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) {
        sqlite3_stmt* row = rows.get();
        if (const int type = sqlite3_column_type(row, 1); type == SQLITE_INTEGER) {
            values[Text(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
        } else if (type == SQLITE_FLOAT) {
            values[Text(row, 0)] = sqlite3_column_double(row, 1);
        } else if (type == SQLITE_TEXT) {
            values[Text(row, 0)] = Text(row, 1);
        } else {
            // No setting writes such a value; its owner reads the key as absent, and says so here.
            engine::Logger("Preferences")
                .Warn("The stored value of {} is {}, which no setting holds; it is read as absent",
                      Text(row, 0), type == SQLITE_NULL ? "NULL" : "a blob");
        }
    }
    // With a write-ahead log, commits stay atomic without waiting for the disk in the middle of play.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Reached only once the content has been read without error, so closing may fold the log into
    // the file again.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PreferenceFile::Write(const PreferenceKeys& keys, const PreferenceValues& values) {
    const Statement store = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
    // Takes the write lock at once. It stands outside the try block because a failure here leaves
    // no transaction to roll back.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            // With keys {a, b} and values {a: 1}, a is stored and b is deleted.
            const Statement& statement = found == values.end() ? erase : store;
            Check(Bind(statement.get(), 1, key));
            if (found != values.end()) {
                Check(std::visit([&](const auto& value) { return Bind(store.get(), 2, value); },
                                 found->second));
            }
            Step(statement);
            sqlite3_reset(statement.get());
        }
        Execute("COMMIT");
    } catch (...) {
        // Bypasses Check, so that a failing rollback cannot replace the error that led here.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::Sync() {
    // Commits under synchronous = NORMAL may still be waiting in the system's cache; the
    // checkpoint forces them out and empties the log.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferenceFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

// The message belongs to the connection's latest call, so this must run directly after the call it
// judges. A full disk or a locked file ends as the plain error.
void PreferenceFile::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    const std::string message = sqlite3_errmsg(_database.get());
    // Our SQL is fixed, so a plain error means that the table is missing: the file was emptied, say.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw Damaged(message);
    }
    throw engine::Error(message);
}

} // namespace platform
