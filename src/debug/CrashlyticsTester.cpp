#include "debug/CrashlyticsTester.h"

#include "engine/core/Error.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(CrashlyticsTester);

void CrashlyticsTester::Update() {
    if (--_updatesBeforeException >= 0) {
        return;
    }
    _updatesBeforeException = FramesBetween;
    // Left uncaught on purpose, so that it reaches the crash reports.
    throw engine::Error("Test exception - please ignore");
}

} // namespace Tolvane
