// Giving memory that the game has freed back to the system.
#pragma once

#include "engine/core/Lifetime.h"

namespace engine {

/// Freed memory is kept for the frames to come, which allocate and free megabytes each (the window raises
/// glibc's trim threshold for that). What a scene or a level leaves when it goes is far more than a frame
/// wants again, and in pieces spread over the heap, so it goes back to the system.
class FreedMemory final : public Tracked {
public:
    FreedMemory();

    /// Now, as when a scene has gone.
    static void Return();

    /// At the start of the next frame, once the objects destroyed in this one have gone, so that the frame
    /// that let them go, such as a level's change to the next, does not pay for it too.
    void ReturnNextFrame() { _isDue = true; }

private:
    void ReturnIfDue();

    bool _isDue = false;
};

} // namespace engine
