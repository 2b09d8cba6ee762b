// The fixture for tests that need a running engine but not the game.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

/// A fresh folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file, making its folders.
    void Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

/// Collects log lines and unhandled exceptions. An exception that nobody takes fails the test.
class LogWatch : public engine::Tracked {
public:
    LogWatch();
    ~LogWatch() override;

    /// The messages so far of that level or worse.
    std::vector<std::string> Lines(engine::LogLevel least = engine::LogLevel::Debug) const;
    std::vector<std::string> TakeUnhandledErrors() { return std::exchange(_unhandled, {}); }

private:
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
    std::vector<std::string> _unhandled;
};

/// Assets are looked up in `assets` (for a test to write to), in tests/assets, then among the shipped ones.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    static constexpr float FrameSeconds = 1.0F / 60;

    EngineTest();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    LogWatch log;
    TemporaryFolder assets;
    engine::Engine engine;
};

/// Expects a statement to throw an exception whose message holds the text.
#define EXPECT_ERROR(statement, text)                                                                        \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))
