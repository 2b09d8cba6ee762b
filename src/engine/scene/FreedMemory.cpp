/*
 * Hands freed heap memory back through glibc's malloc_trim, at once or in the next Input phase;
 * without glibc, Return does nothing.
 */
#include "engine/scene/FreedMemory.h"

#include "engine/scene/Engine.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

FreedMemory::FreedMemory() {
    Engine::At(Phase::Input).Add({this, &FreedMemory::ReturnIfDue});
}

void FreedMemory::Return() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void FreedMemory::ReturnIfDue() {
    if (std::exchange(_isDue, false)) {
        Return();
    }
}

} // namespace engine
