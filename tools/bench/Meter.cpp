/*
 * Reads the clocks and the process's memory, and turns lists of frame costs into medians and worst
 * cases. Both recorders hook into a driver's frames: they read all clocks before a frame, read
 * them again after it and store the differences. `ShownFrames` also draws in between and waits for
 * the GPU, so its readings include that work.
 */
#include "bench/Meter.h"

#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace Tolvane::Bench {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double BytesPerMegabyte = 1 << 20;

// The values follow the order of the fields in `FrameCost`. Each is a running total, so only the
// difference of two readings means anything, and both must come from the same thread because of
// the CPU clock.
FrameCost ReadClocks() {
    return {CpuMilliseconds(), WallMilliseconds(),
            Milliseconds(engine::Engine::Get<engine::Physics>().SimulationTime()).count()};
}

} // namespace

double WallMilliseconds() {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return Milliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two numbers of this file are the total and the resident size, in pages; the first
    // is read only to reach the second. With pages of 4096 bytes, 25600 resident pages give 100
    // MB.
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages)) {
        throw engine::Error("Cannot read /proc/self/statm");
    }
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        throw engine::Error("Nothing was measured");
    }
    // For an even count this is the upper of the two middle values, not their mean: 1, 2, 3, 4
    // gives 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double MedianWall(std::span<const FrameCost> frames) {
    std::vector<double> walls(frames.size());
    std::ranges::transform(frames, walls.begin(), &FrameCost::Wall);
    return Median(std::move(walls));
}

double MedianCpu(std::span<const FrameCost> frames) {
    std::vector<double> cpu(frames.size());
    std::ranges::transform(frames, cpu.begin(), &FrameCost::Cpu);
    return Median(std::move(cpu));
}

const FrameCost& Worst(std::span<const FrameCost> frames) {
    if (frames.empty()) {
        throw engine::Error("No frame was measured");
    }
    // The reference points into the caller's frames, so they must outlive it.
    return *std::ranges::max_element(frames, {}, &FrameCost::Wall);
}

FrameMeter::FrameMeter(Drive::Driver& player) {
    player.BeforeFrame.Add({this, [this] { _start = ReadClocks(); }});
    player.AfterFrame.Add({this, [this] {
                               const FrameCost end = ReadClocks();
                               _frames.push_back({end.Cpu - _start.Cpu, end.Wall - _start.Wall,
                                                  end.Simulation - _start.Simulation});
                           }});
}

ShownFrames::ShownFrames(Drive::Driver& player) {
    engine::Engine::Get<engine::Renderer>().isWarmUpAside(false);
    player.BeforeFrame.Add({this, [this] { _start = ReadClocks(); }});
    player.AfterFrame.Add({this, [this, &player] {
                               // Testing for 0 first also keeps the remainder from dividing by 0.
                               // After DrawEvery(3), the frames counted 0, 3, 6 and so on are
                               // drawn, beginning with the very next one.
                               if (_framesPerDrawing == 0 || _count++ % _framesPerDrawing != 0) {
                                   return;
                               }
                               player.Draw();
                               // OpenGL only queues its work; this waits until it is done.
                               engine::Engine::Get<engine::Renderer>().WaitForGpu();
                               const FrameCost end = ReadClocks();
                               _frames.push_back({end.Cpu - _start.Cpu, end.Wall - _start.Wall,
                                                  end.Simulation - _start.Simulation});
                           }});
}

ShownFrames::~ShownFrames() {
    // Switches this on whatever it was before the constructor ran.
    engine::Engine::Get<engine::Renderer>().isWarmUpAside(true);
}

void ShownFrames::DrawEvery(int frames) {
    _framesPerDrawing = std::max(0, frames);
    _count = 0;
}

} // namespace Tolvane::Bench
