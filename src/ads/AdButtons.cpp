#include "ads/AdButtons.h"

#include "ads/AdService.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

using engine::Callback;

ENGINE_COMPONENT(UiInterstitialScreen);

namespace {

/// Locks the button, and returns what unlocks it and then goes on. That belongs to the service, so that a
/// reward is still granted if the button has gone in the meantime.
template <class... Args, class Action>
Callback<Args...> LockUntil(UiButtonBase& button, Action then) {
    button.IsInteractable = false;
    return {AdService::Instance(), [locked = engine::Ref<UiButtonBase>(button), then](Args... args) {
                if (locked) {
                    locked->IsInteractable = true;
                }
                then(args...);
            }};
}

} // namespace

void AdServiceUiButtonExtension::ShowInterstitial(UiButtonBase& button, const std::string& trigger,
                                                  Callback<> onComplete, bool ignoreSkip) {
    AdService::Instance().ShowInterstitial(trigger, LockUntil(button, std::move(onComplete)), ignoreSkip);
}

void AdServiceUiButtonExtension::ShowRewardedVideo(UiButtonBase& button, const std::string& trigger,
                                                   Callback<> onReward, Callback<> onRewardedVideoFailed) {
    const auto rewardIfEarned = [onReward = std::move(onReward)](bool success) {
        if (success) {
            onReward();
        }
    };
    AdService::Instance().ShowRewardedVideo(trigger, LockUntil<bool>(button, rewardIfEarned),
                                            LockUntil(button, std::move(onRewardedVideoFailed)));
}

void UiInterstitialScreen::OnBackButtonClicked(UiButtonBase& button) {
    const auto close = [this, clicked = engine::Ref<UiButtonBase>(button)] {
        UiScreen::OnBackButtonClicked(*clicked);
    };
    AdServiceUiButtonExtension::ShowInterstitial(button, Trigger, {this, close}, true);
}

} // namespace Tolvane
