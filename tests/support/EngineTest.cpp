/*
 * Gives tests a scratch folder, a record of what the engine logs and an engine stepped by frames
 * of fixed length. The fixture declares the log first and the engine last, so the engine is
 * destroyed while the log and the folder still exist.
 */
#include "support/EngineTest.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/core/Random.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "brevanor-XXXXXX").string();
    // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real path.
    if (!mkdtemp(pattern.data())) {
        throw engine::Error("Cannot make the folder {}", pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw when removal fails, which in a destructor
    // would end the program.
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const fs::path& name, std::string_view content) const {
    fs::create_directories((_path / name).parent_path());
    if (!(std::ofstream(_path / name, std::ios::binary) << content << std::flush)) {
        throw engine::Error("Cannot write {}", (_path / name).string());
    }
}

LogWatch::LogWatch() {
    engine::LogSinks().Add({this, [this](const engine::LogRecord& record) {
                                _lines.emplace_back(record.Level, record.Message);
                            }});
    engine::UnhandledErrors().Add(
        {this, [this](const std::string& message) { _unhandled.push_back(message); }});
}

LogWatch::~LogWatch() {
    // Messages fetched with TakeUnhandledErrors have left the list, so a test that expects an
    // error does not fail here.
    for (const std::string& message : _unhandled) {
        ADD_FAILURE() << "Unhandled exception: " << message;
    }
}

std::vector<std::string> LogWatch::Lines(engine::LogLevel least) const {
    std::vector<std::string> lines;
    for (const auto& [level, message] : _lines) {
        if (level >= least) {
            lines.push_back(message);
        }
    }
    return lines;
}

EngineTest::EngineTest() {
    engine::Random::FixFreshSeeds(1);
    engine::Resources::Current().AddFolder(engine::Resources::ProgramFolder() / "test-assets");
    engine::Resources::Current().AddFolder(assets.Path());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine.RunFrame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds, since a quotient just below a whole number would otherwise lose a frame: 0.1 seconds
    // are 6 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}
