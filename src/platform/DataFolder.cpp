// Finding and locking the data folder.
#include "platform/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace platform {

// Picks the data folder from the environment, then holds it with an flock on its descriptor for as
// long as the object lives. A relative XDG_DATA_HOME is passed over in favour of HOME. Trouble
// with creating the folder does not stop the constructor; ReportUnwritable passes on the first
// write failure that it is told of.
std::filesystem::path DataFolder::DefaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "Brevanor";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/Brevanor";
    }
    throw engine::Error("There is no home folder to keep the game's data in. Name one with --data-dir.");
}

DataFolder::DataFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    std::error_code reportedOnFirstWrite;
    std::filesystem::create_directories(_path, reportedOnFirstWrite);

    // Locking the folder itself also works where no lock file could be made.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK proves another holder. If opening or locking fails otherwise, the game goes
    // on without the lock.
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(_lock);
        throw engine::Error("Brevanor is already running on the data folder {}", _path.string());
    }
}

DataFolder::~DataFolder() {
    if (_lock >= 0) {
        close(_lock);
    }
}

void DataFolder::ReportUnwritable(std::string_view reason) {
    if (!std::exchange(_reported, true)) {
        engine::Logger("DataFolder")
            .Error("Cannot write to {} ({}). The game plays on, but progress may not be saved.",
                   _path.string(), reason);
    }
}

} // namespace platform
