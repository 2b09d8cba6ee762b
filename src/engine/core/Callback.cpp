#include "engine/core/Callback.h"

namespace engine {

detail::OperationId detail::NextOperationId() {
    // No member function pointer has a null address, so serial numbers cannot collide with one.
    static std::size_t serial = 0;
    return {0, ++serial};
}

} // namespace engine
