#include "drive/WayOn.h"

#include "drive/Sight.h"

#include <algorithm>
#include <array>

namespace Tolvane::Drive {

namespace {

/// The better first, for a popup that offers two. A gift is opened when it is free and passed up when it
/// asks for a video; an opened one, the star gift or the island's opened chest is left through its box, or
/// through the plain hammer button. A choice between a video and the plain reward is left by the plain one.
constexpr std::array WaysOn{"ContinueButton",
                            "RetryButton",
                            "ForceUpdatePopup/SkipButton",
                            "StartButton",
                            "AgeButton",
                            "ConfirmButton",
                            "SaveButton",
                            "OkButton",
                            "AllowButton",
                            "LaterButton",
                            "PlayButton",
                            "GetGiftFreeButton",
                            "LoseGiftButton",
                            "CollectHammerButton",
                            "GetRewardButton",
                            "GiftBoxPopUp/BoxButton",
                            "StarLevelGiftPopUp/BoxButton",
                            "IdleBoxPopUp/BoxButton"};

} // namespace

const char* FindWayOn() {
    const auto way = std::ranges::find_if(WaysOn, FindTappable);
    return way != WaysOn.end() ? *way : nullptr;
}

} // namespace Tolvane::Drive
