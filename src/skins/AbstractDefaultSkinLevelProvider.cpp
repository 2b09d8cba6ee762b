#include "skins/AbstractDefaultSkinLevelProvider.h"

#include "engine/core/Numbers.h"
#include "model/config/LevelConfig.h"
#include "model/config/SkinConfig.h"
#include "services/audio/AudioRequests.h"
#include "skins/SkinService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

void AbstractDefaultSkinLevelProvider::OnLevelComplete(int level) {
    PlayLevelCompleteParticles();
    const std::string& game = _contexts.app.activeGameEntity().game().GameName;
    const bool offersSkin =
        !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty() &&
        level >= engine::SaturatingAdd(_contexts.config.skin().MinLevelForProgressSkin(), -1);
    OpenDefaultCompletePopup(game + (offersSkin ? " LevelCompleteSkinPopup" : " LevelCompletePopup"));
}

void AbstractDefaultSkinLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    _levelEndTween.Kill();
    _levelEndTween =
        engine::tween::DelayedCall(this, _contexts.config.level().WinAnimationDuration(), [this, popup] {
            _contexts.app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
            GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                        _contexts.config.level().LevelCompleteSfx());
            ViewGameContextExtension::CreateGamePopup(
                _contexts.game, _contexts.game.isChestReady() ? "ChestsPopup" : popup, true);
        });
}

} // namespace Tolvane
