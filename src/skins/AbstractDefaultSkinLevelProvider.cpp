/*
 * Picks the popup that follows a won level and opens it once the win animation has had its time.
 * The skin or plain popup is chosen at completion, but the chests are asked only when the delay
 * ends, and they override that choice.
 */
#include "skins/AbstractDefaultSkinLevelProvider.h"

#include "engine/core/Numbers.h"
#include "model/config/LevelConfig.h"
#include "model/config/SkinConfig.h"
#include "services/audio/AudioRequests.h"
#include "skins/SkinFeature.h"
#include "skins/chests/ChestsFeature.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

void AbstractDefaultSkinLevelProvider::OnLevelComplete(int level) {
    PlayLevelCompleteParticles();
    const WinPopup skin = SkinWinPopup(_contexts);
    // The offer starts one level below the configured minimum: with 5, level 4 is enough. The
    // saturating step keeps the lowest possible setting from wrapping round.
    const bool offersSkin =
        skin.Applies() &&
        level >= engine::SaturatingAdd(_contexts.config.skin().MinLevelForProgressSkin(), -1);
    OpenDefaultCompletePopup(offersSkin ? skin.PopupName() : WinPopups::Plain(_contexts));
}

void AbstractDefaultSkinLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    // A second call replaces the pending one, so the two do not both open a popup.
    _levelEndTween.Kill();
    _levelEndTween =
        engine::tween::DelayedCall(this, _contexts.config.level().WinAnimationDuration(), [this, popup] {
            _contexts.app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
            GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                        _contexts.config.level().LevelCompleteSfx());
            const WinPopup chests = ChestsWinPopup(_contexts);
            ViewGameContextExtension::CreateGamePopup(_contexts.game,
                                                      chests.Applies() ? chests.PopupName() : popup, true);
        });
}

} // namespace Tolvane
