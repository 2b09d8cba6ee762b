// What every level provider has in common.
#pragma once

#include "engine/tween/Tween.h"
#include "levels/ILevelProvider.h"
#include "levels/WinPopups.h"
#include "model/Contexts.h"

#include <string>

namespace Tolvane {

/// Removes a level's entities, and presents its end: confetti, then a popup. Only the popup that was
/// scheduled last opens, and none opens over the next level. A win's popup is the first of those handed in
/// that applies, else the plain one.
class AbstractDefaultLevelProvider : public ILevelProvider, public engine::Tracked {
public:
    explicit AbstractDefaultLevelProvider(Contexts& contexts);

    void CleanUp() override;
    void OnLevelStart(int level) override;
    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;
    std::string WinPopupAfterItsStandIn() const override;

protected:
    /// Asked after the popups added before it.
    void AddWinPopup(WinPopup popup) { _winPopups.Add(std::move(popup)); }

    /// An entity that ends with the level.
    virtual GameEntity CreateGameEntity();

    // Each happens after its delay in the level configuration.
    virtual void PlayLevelCompleteParticles();
    virtual void OpenDefaultCompletePopup(const std::string& popup);
    virtual void OpenDefaultFailPopup(const std::string& popup);
    /// Opens the popup that the win calls for; see WinPopups::Choose.
    void OpenWinPopup(bool isReplacedLater);

    Contexts& _contexts;
    engine::Tween _levelEndTween;
    engine::Tween _delayedParticles;

private:
    std::string GameName() const;
    void StopTimers();

    Group<GameEntity> _gameEntities;
    WinPopups _winPopups;
};

} // namespace Tolvane
