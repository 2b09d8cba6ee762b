#include "engine/scene/FreedMemory.h"

#include "support/EngineTest.h"

#include <malloc.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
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

constexpr std::size_t PieceSize = 64 * 1024;
using Pieces = std::vector<std::unique_ptr<char[]>>;

/// Pieces of 64 KB that come to `total`, each written so that it is resident.
Pieces WrittenPieces(std::size_t total) {
    Pieces pieces(total / PieceSize);
    for (auto& piece : pieces) {
        piece = std::make_unique<char[]>(PieceSize);
        std::memset(piece.get(), 1, PieceSize);
    }
    return pieces;
}

TEST_F(FreedMemoryTest, WhatALevelFreedGoesBackToTheSystemAtTheStartOfTheNextFrame) {
    // Pieces of 64 KB under one that stays, as a level leaves its meshes and bodies under what the next one
    // made: glibc keeps such freed pieces for itself.
    constexpr std::size_t Freed = 64 * Megabyte;
    Pieces pieces = WrittenPieces(Freed);
    const Pieces kept = WrittenPieces(PieceSize);
    pieces.clear();
    const std::size_t held = ResidentBytes();
    RunFrames();
    ASSERT_GT(ResidentBytes() + 8 * Megabyte, held) << "freed memory stays until it is asked back";

    Engine::Get<FreedMemory>().ReturnNextFrame();
    RunFrames();
    EXPECT_LT(ResidentBytes() + Freed / 2, held);
}

TEST_F(FreedMemoryTest, WhatOtherThreadsFreedGoesBackToo) {
    // As pictures are painted aside: each thread frees all it took, which so joins the end of its arena.
    constexpr int Threads = 4;
    constexpr std::size_t FreedByEach = 16 * Megabyte;
    // The window keeps what frames free, which is what leaves a thread's freed memory at its arena's end.
    constexpr int TrimThreshold = 256 * Megabyte;
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    const std::size_t before = ResidentBytes();
    {
        std::vector<std::jthread> painters;
        for (int thread = 0; thread < Threads; ++thread) {
            painters.emplace_back([] { WrittenPieces(FreedByEach); });
        }
    }
    ASSERT_GT(ResidentBytes(), before + FreedByEach) << "freed memory stays until it is asked back";

    Engine::Get<FreedMemory>().ReturnNextFrame();
    RunFrames();
    EXPECT_LT(ResidentBytes(), before + FreedByEach);
}
#endif

} // namespace
} // namespace engine
