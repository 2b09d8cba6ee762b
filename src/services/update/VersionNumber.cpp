// A version number of the app.
#include "services/update/VersionNumber.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Tolvane {

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    // Empty pieces are kept so that "1..4" is not read as 1.4.
    for (const std::string_view piece : engine::Split(text, ".", engine::EmptyPieces::Keep)) {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version._components.push_back(*number);
    }
    // The count is checked last: "7" and "1.2.3.4.5" consist of valid numbers and are still
    // refused, having one and five components.
    const std::size_t count = version._components.size();
    return count >= 2 && count <= 4 ? std::optional(version) : std::nullopt;
}

} // namespace Tolvane
