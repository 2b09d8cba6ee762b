/*
 * Wraps the build's version macro in a function, so callers need not include BuildVersion.h.
 */
#include "app/Version.h"

#include "BuildVersion.h"

namespace Tolvane {

std::string_view BuildVersion() {
    return BREVANOR_VERSION;
}

} // namespace Tolvane
