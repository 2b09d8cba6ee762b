// How values are written where a backend wants text.
#include "analytics/tracking/EventText.h"

namespace Tolvane {

// Gives backends text for two kinds of value: a reachability status as its enumerator name, and a
// duration as grouped digits with two decimals.
std::string Text(platform::NetworkReachability status) {
    switch (status) {
    case platform::NetworkReachability::NotReachable:
        return "NotReachable";
    case platform::NetworkReachability::ViaCarrierData:
        return "ViaCarrierData";
    case platform::NetworkReachability::ViaLocalNetwork:
        return "ViaLocalNetwork";
    }
    // The cast picks the template for int, so an unlisted value comes out as digits instead of
    // calling this overload again.
    return Text(static_cast<int>(status));
}

std::string DurationText(float seconds) {
    constexpr std::size_t GroupSize = 3;
    std::string text = fmt::format("{:.2f}", seconds);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Walks left from the point: 1234567.00 becomes 1234,567.00 and then 1,234,567.00, while
    // -123.00 stays whole because its sign is not counted as a digit.
    for (std::size_t end = text.find('.'); end != text.npos && end > firstDigit + GroupSize;) {
        end -= GroupSize;
        text.insert(end, 1, ',');
    }
    return text;
}

} // namespace Tolvane
