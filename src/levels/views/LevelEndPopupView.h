// What the popups at the end of a level share.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"

#include <map>
#include <vector>

namespace Tolvane {

/// A face, a title and a subtitle that appear one after another, and a button to go on.
class LevelEndPopupView : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Show(Completion onComplete) override;
    void Resume(Completion onComplete) override;
    void OnDestroyed(GameEntity entity) override;

    void AddListeners() override;
    void RemoveListeners() override;

    engine::Ref<UiImage> Emoji;
    engine::Ref<UiLabel> Title;
    engine::Ref<UiLabel> Subtitle;
    engine::Ref<UiButton> ContinueButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Emoji, Title, Subtitle, ContinueButton)

protected:
    /// How long each part takes to come in.
    static constexpr float RevealSeconds = 0.5F;

    /// The key of a comma-separated list of titles, of which each popup shows one; null for a fixed title.
    virtual const char* TitlesKey() const { return nullptr; }
    /// Adds what follows the face and the two texts to the entrance.
    virtual void ExtendEntrance(const engine::Tween& entrance) = 0;
    virtual void Continue(UiButtonBase& button) = 0;

    /// The parts beyond the title, the subtitle and the continue button that an entrance raises into place.
    virtual std::vector<const engine::Component*> RisingParts() const { return {}; }
    void RevealContinueButton(const engine::Tween& entrance, float at, float interactableAt);
    /// Raises the continue button or one of the rising parts into place; it takes presses from
    /// `interactableAt` on.
    void RevealButton(const engine::Tween& entrance, UiButton& button, float at, float interactableAt);
    /// Pops in an object that has a CanvasGroup.
    static void RevealReward(const engine::Tween& entrance, float at, const engine::Component& reward);

private:
    void Awake() override;
    void OnContinueClicked(UiButtonBase& button);
    void PickTitle();
    void PlayEntrance();
    void Raise(const engine::Tween& entrance, float at, engine::Component& part, UiLabel& label);

    std::map<const engine::Component*, engine::Vec2> _initialPositions;
    engine::Tween _showTween;
    bool _hasEntered = false;
};

} // namespace Tolvane
