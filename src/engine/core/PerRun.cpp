#include "engine/core/PerRun.h"

#include <vector>

namespace engine {

namespace {

struct Reset {
    void* state;
    void (*run)(void*);
};

std::vector<Reset>& Resets() {
    // Never freed: a static value that is destroyed at exit may still use another.
    static auto& resets = *new std::vector<Reset>;
    return resets;
}

} // namespace

void detail::ResetAtEndOfRun(void* state, void (*reset)(void*)) {
    Resets().push_back({state, reset});
}

void EndRun() {
    // A destructor may bring another value back to life; it then joins the list again.
    while (!Resets().empty()) {
        const Reset reset = Resets().back();
        Resets().pop_back();
        reset.run(reset.state);
    }
}

} // namespace engine
