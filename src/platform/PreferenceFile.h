// One SQLite file of preferences.
#pragma once

#include "engine/core/Error.h"
#include "platform/Preferences.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Every operation throws `Damaged` when the content is at fault, and a plain error when the disk is.
class PreferenceFile {
public:
    struct Damaged : engine::Error {
        using Error::Error;
    };

    /// Writes a complete file under a temporary name, and returns that name.
    static std::filesystem::path Draft(const std::filesystem::path& path, const PreferenceValues& values);
    /// Reads a file without writing anything, even beside it.
    static PreferenceValues ReadOnly(const std::filesystem::path& path);

    /// Opens an existing file.
    explicit PreferenceFile(const std::filesystem::path& path);

    /// Checks the whole file and returns what it holds.
    PreferenceValues Read();
    /// In one transaction, stores the given keys of `values` and deletes those it lacks.
    void Write(const PreferenceKeys& keys, const PreferenceValues& values);
    /// Moves the write-ahead log into the file and waits for the disk.
    void Sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    PreferenceFile(const std::string& name, int flags);
    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace platform
