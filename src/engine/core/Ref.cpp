/*
 * Turns the use of a Ref without a live target into an Error that names the field, if known, and
 * the type.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

#include <cstring>

namespace engine {

void detail::ThrowBadRef(const std::type_info& pointerType, bool wasSet, const char* fieldName) {
    std::string type = TypeName(pointerType);
    type.pop_back(); // The pointer's star.
    // The name ends at its first comma: "door, key" is reported as 'door'.
    const std::string field =
        fieldName ? fmt::format(" '{}'", std::string_view(fieldName, std::strcspn(fieldName, ","))) : "";
    throw Error("The reference{} to a {} {}", field, type, wasSet ? "has outlived its target" : "is not set");
}

} // namespace engine
