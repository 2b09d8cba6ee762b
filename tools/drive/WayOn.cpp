#include "drive/WayOn.h"

#include "drive/Sight.h"

#include <algorithm>
#include <array>

namespace Tolvane::Drive {

namespace {

/// The better first, for a popup that offers two.
constexpr std::array WaysOn{"ContinueButton", "RetryButton", "ForceUpdatePopup/SkipButton",
                            "StartButton",    "AgeButton",   "ConfirmButton",
                            "SaveButton",     "OkButton",    "AllowButton",
                            "LaterButton",    "PlayButton"};

} // namespace

const char* FindWayOn() {
    const auto way = std::ranges::find_if(WaysOn, FindTappable);
    return way != WaysOn.end() ? *way : nullptr;
}

} // namespace Tolvane::Drive
