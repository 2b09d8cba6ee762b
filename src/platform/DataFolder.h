// The folder that holds everything the game keeps between runs.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Only one game at a time can hold a folder. The hold ends with the process, however that ends.
class DataFolder {
public:
    /// Where this user's programs keep their data.
    static std::filesystem::path DefaultPath();

    /// Makes the folder if need be. Throws when another game holds it; a folder that cannot be written
    /// is no error, since the game can be played without saving.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::filesystem::path File(std::string_view name) const { return _path / name; }

    /// Tells the player that the folder is read-only or full, the first time only.
    void ReportUnwritable(std::string_view reason);

private:
    std::filesystem::path _path;
    int _lock = -1;
    bool _reported = false;
};

} // namespace platform
