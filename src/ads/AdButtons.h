// Showing an ad from a button.
#pragma once

#include "ui/modals/ModalUiScreen.h"

namespace Tolvane {

/// The button ignores presses until the ad has ended.
namespace AdServiceUiButtonExtension {

void ShowInterstitial(UiButtonBase& button, const std::string& trigger, engine::Callback<> onComplete,
                      bool ignoreSkip = false);
/// A video that is closed early calls neither callback.
void ShowRewardedVideo(UiButtonBase& button, const std::string& trigger, engine::Callback<> onReward,
                       engine::Callback<> onRewardedVideoFailed = {});

} // namespace AdServiceUiButtonExtension

/// A screen whose back button may show an interstitial before it closes.
class UiInterstitialScreen : public UiScreen {
public:
    void OnBackButtonClicked(UiButtonBase& button) override;

    /// The interstitial's placement.
    std::string Trigger;

    ENGINE_FIELDS_AFTER(UiScreen, Trigger)
};

} // namespace Tolvane
