// The window without a display.
#include "platform/Window.h"

#include "engine/core/Error.h"
#include "support/ScopedVariable.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

using namespace testing;
using Kind = WindowEvent::Kind;

// Checks a Window from outside: by the pixels it draws, the events that Poll returns, the memory
// arenas of the process and the error when no display can be reached. Environment variables, the
// SDL event queue and the allocator belong to the whole process, so the tests set or drain what
// they depend on first.
TEST(Window, OffscreenDrawsAndCanBeOpenedAgain) {
    for (int width : {64, 90}) {
        Window window({.Width = width, .Height = 160, .Offscreen = true});
        ASSERT_EQ(window.Width(), width);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::array<GLubyte, 4> pixel{};
        // OpenGL counts rows from the bottom, so this is the top right corner. It has the clear
        // colour only if the surface really is as large as asked, 90 by 160 in the second round.
        glReadPixels(width - 1, 159, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        EXPECT_THAT(pixel, ElementsAre(255, 0, 255, 255));
    }
}

TEST(Window, OnlyTheLeftButtonIsAFingerAndPausesDoNotRepeat) {
    Window window({.Offscreen = true});
    while (window.Poll()) {
    }
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }

    std::vector<WindowEvent> events;
    // Six events went in and four come out: the right button is dropped, and restoring and gaining
    // focus give one Resume. The loop ends at the first empty result, so Poll must skip the
    // leading right click rather than return nothing for it.
    while (auto event = window.Poll()) {
        events.push_back(*event);
    }
    EXPECT_THAT(events,
                ElementsAre(FieldsAre(Kind::PointerDown, 10, 20, _, _),
                            FieldsAre(Kind::KeyDown, _, _, "Escape", false),
                            Field(&WindowEvent::Type, Kind::Pause), Field(&WindowEvent::Type, Kind::Resume)));
}

#ifdef __GLIBC__
TEST(Window, ThreadsShareTwoMemoryArenasEvenBeforeAWindowOpens) {
    // Each thread holds what it allocated until all have, so that none finds an arena given back.
    constexpr int Threads = 8;
    constexpr int Bytes = 4096;
    std::latch allocated(Threads);
    {
        // The threads join at the end of this block, before the arenas are counted, and the latch
        // outlives them.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&allocated] {
                const auto held = std::make_unique<std::array<char, Bytes>>();
                held->fill(1);
                allocated.arrive_and_wait();
            });
        }
    }
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* const stream = open_memstream(&text, &size);
    ASSERT_NE(stream, nullptr);
    malloc_info(0, stream);
    std::fclose(stream);
    // The text and its size are settled only once the stream is closed, and the buffer is the
    // caller's to free.
    const std::string info(text, size);
    std::free(text);
    int arenas = 0;
    for (auto at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1)) {
        ++arenas;
    }
    EXPECT_LE(arenas, 2) << info;
}
#endif

TEST(Window, NoDisplayIsAnError) {
    const support::ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    // SDL can pick a video driver from either of these two variables without looking at DISPLAY,
    // so both are held for the whole loop.
    const support::ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    for (const char* name : {"", ":917"}) {
        const support::ScopedVariable display("DISPLAY", name);
        EXPECT_THAT([] { Window window; }, ThrowsMessage<engine::Error>(HasSubstr("display")));
    }
}

} // namespace
} // namespace platform
