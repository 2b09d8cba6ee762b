// The popup of a won level, and the way on from it.
#pragma once

#include "levels/views/LevelEndPopupView.h"

namespace Tolvane {

class LevelCompleteHelper {
public:
    /// Shows the rating prompt if it is due, or else offers the ad service an interstitial, and then calls
    /// `onContinue` once. Until then the button takes no more taps.
    static void Continue(Contexts& contexts, UiButtonBase& button, engine::Callback<> onContinue);
};

class LevelCompletePopupView : public LevelEndPopupView {
protected:
    const char* TitlesKey() const override;
    void ExtendEntrance(const engine::Tween& entrance) override;
    void Continue(UiButtonBase& button) override;
    virtual void StartNextLevel();
};

} // namespace Tolvane
