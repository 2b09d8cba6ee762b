#include "engine/core/Lifetime.h"

#include <vector>

namespace engine {

std::uint32_t* detail::lifetimeGenerations = nullptr;

namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0}; // Slot 0 stands for nobody.
    std::vector<std::uint32_t> spare;
};

Slots& AllSlots() {
    // Never freed, because static objects may be tracked and die in any order.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.spare.empty()) {
        slots.spare.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        detail::lifetimeGenerations = slots.generations.data();
    }
    _identity._slot = slots.spare.back();
    _identity._generation = slots.generations[_identity._slot];
    slots.spare.pop_back();
}

Tracked::~Tracked() {
    Renew();
    AllSlots().spare.push_back(_identity._slot);
}

void Tracked::Renew() {
    _identity._generation = ++detail::lifetimeGenerations[_identity._slot];
}

} // namespace engine
