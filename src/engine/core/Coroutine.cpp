/*
 * Lists the living coroutines, each from its constructor to its destructor, so destroying a frame
 * also shortens the list that both sweeps work through.
 */
#include "engine/core/Coroutine.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<Coroutine*>& Living() {
    static auto& living = *new std::vector<Coroutine*>;
    return living;
}

} // namespace

Coroutine::Coroutine(Owner owner) : _owner(owner) {
    Living().push_back(this);
}

Coroutine::~Coroutine() {
    std::erase(Living(), this);
}

void Coroutine::Resume() {
    if (!IsAbandoned()) {
        _frame.resume();
    }
}

void Coroutine::DestroyAbandoned() {
    // Search anew each time: a frame's locals may own further coroutines.
    while (true) {
        const auto abandoned = std::ranges::find_if(Living(), &Coroutine::IsAbandoned);
        if (abandoned == Living().end()) {
            return;
        }
        (*abandoned)->_frame.destroy();
    }
}

// Rereads the end of the list each time, since one frame's locals may take other coroutines with
// them.
void Coroutine::DestroyAll() {
    while (!Living().empty()) {
        Living().back()->_frame.destroy();
    }
}

} // namespace engine
