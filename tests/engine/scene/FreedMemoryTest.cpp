#include "engine/scene/FreedMemory.h"

#include "support/EngineTest.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

using FreedMemoryTest = EngineTest;

// The address sanitizer brings its own allocator, which keeps what is freed in quarantine whatever glibc is
// asked.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr std::size_t Megabyte = 1 << 20;

std::size_t ResidentBytes() {
    std::size_t mapped = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(FreedMemoryTest, WhatALevelFreedGoesBackToTheSystemAtTheStartOfTheNextFrame) {
    // Pieces of 64 KB under one that stays, as a level leaves its meshes and bodies under what the next one
    // made: glibc keeps such freed pieces for itself.
    constexpr std::size_t PieceSize = 64 * 1024;
    constexpr std::size_t Freed = 64 * Megabyte;
    std::vector<std::unique_ptr<char[]>> pieces(Freed / PieceSize);
    for (auto& piece : pieces) {
        piece = std::make_unique<char[]>(PieceSize);
        std::memset(piece.get(), 1, PieceSize);
    }
    const auto kept = std::make_unique<char[]>(PieceSize);
    std::memset(kept.get(), 1, PieceSize);
    pieces.clear();
    const std::size_t held = ResidentBytes();
    RunFrames();
    ASSERT_GT(ResidentBytes() + 8 * Megabyte, held) << "freed memory stays until it is asked back";

    Engine::Get<FreedMemory>().ReturnNextFrame();
    RunFrames();
    EXPECT_LT(ResidentBytes() + Freed / 2, held);
}
#endif

} // namespace
} // namespace engine
