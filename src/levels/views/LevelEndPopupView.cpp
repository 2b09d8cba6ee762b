// The entrance of a level's end popup.
#include "levels/views/LevelEndPopupView.h"

#include "app/random/RandomService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "levels/levelend/RewardPanel.h"
#include "services/localization/Localization.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Tween;

namespace {

// Plays the staggered entrance of a level's end popup and passes on taps on its continue button.
// Awake records where the moving parts rest, Link picks a title and marks the entrance as not yet
// played, and Show, or the first Resume, plays it. The face and the two texts go into one
// sequence, to which the derived popup adds its own parts through ExtendEntrance. The times are
// seconds from the start of that sequence, and they overlap: the face fades from 0.3 to 0.8, the
// title from 0.4 to 0.9.
constexpr float EmojiAt = 0.3F;
constexpr float TitleAt = 0.4F;
constexpr float SubtitleAt = 0.5F;
constexpr float RiseDistance = 50;
constexpr float RewardFadeSeconds = 0.25F;

} // namespace

void LevelEndPopupView::Awake() {
    // Each part that Raise moves must be recorded here, before an entrance displaces it. A derived
    // popup that raises further buttons has to name them in RisingParts, or the lookup in Raise
    // throws.
    std::vector<const Component*> parts = RisingParts();
    parts.insert(parts.end(), {&*Title, &*Subtitle, &*ContinueButton});
    for (const Component* part : parts) {
        _initialPositions[part] = part->rectTransform().AnchoredPosition();
    }
}

void LevelEndPopupView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    _hasEntered = false;
    PickTitle();
}

void LevelEndPopupView::Show(Completion onComplete) {
    ModalUiPopup::Show(std::move(onComplete));
    PlayEntrance();
}

void LevelEndPopupView::Resume(Completion onComplete) {
    ModalUiPopup::Resume(std::move(onComplete));
    // A popup that opened beneath another is never shown, only resumed.
    if (!_hasEntered) {
        PlayEntrance();
    }
}

void LevelEndPopupView::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    // Ends the sequence with the popup, since its callbacks and fades refer to the popup's parts.
    _showTween.Kill();
}

void LevelEndPopupView::AddListeners() {
    ContinueButton->AddClickListener({this, &LevelEndPopupView::OnContinueClicked});
}

void LevelEndPopupView::RemoveListeners() {
    ContinueButton->RemoveClickListener({this, &LevelEndPopupView::OnContinueClicked});
}

void LevelEndPopupView::OnContinueClicked(UiButtonBase& button) {
    // A slow frame can bring two taps, and the listeners go only after it.
    if (_linkedEntity && !_linkedEntity.isDestroyed()) {
        Continue(button);
    }
}

void LevelEndPopupView::PickTitle() {
    if (!TitlesKey()) {
        return;
    }
    const std::string list = _contexts.app.localization().value->Item(TitlesKey());
    // The titles are views into `list`, which must live until the text is set. A list of "Great,
    // Super,," yields "Great" and "Super"; the empty entries are dropped.
    std::vector<std::string_view> titles;
    for (const std::string_view entry : engine::Split(list, ",")) {
        if (const std::string_view title = engine::Trim(entry); !title.empty()) {
            titles.push_back(title);
        }
    }
    Title->SetText(titles.empty() ? "" : RandomService::View().Element(titles));
}

void LevelEndPopupView::PlayEntrance() {
    _hasEntered = true;
    // A sequence still running would go on moving the same parts against the new one.
    _showTween.Kill();
    _showTween = tween::Sequence(this);
    Emoji->SetAlpha(0);
    _showTween.Insert(EmojiAt, tween::Fade(*Emoji, 1, RevealSeconds));
    Raise(_showTween, TitleAt, *Title, *Title);
    Raise(_showTween, SubtitleAt, *Subtitle, *Subtitle);
    ExtendEntrance(_showTween);
}

void LevelEndPopupView::RevealContinueButton(const Tween& entrance, float at, float interactableAt) {
    RevealButton(entrance, *ContinueButton, at, interactableAt);
}

void LevelEndPopupView::RevealButton(const Tween& entrance, UiButton& button, float at,
                                     float interactableAt) {
    Raise(entrance, at, button, *button.Label);
    // A button with a face fades as a whole, so that no blank slab waits for its words.
    if (auto* const face = button.GetComponent<CanvasGroup>()) {
        face->SetAlpha(0);
        entrance.Insert(at, tween::Fade(*face, 1, RevealSeconds));
    }
    // Locked here and released by the sequence, so an early tap on a button still hidden does
    // nothing.
    button.IsInteractable = false;
    entrance.InsertCallback(interactableAt, [&button] { button.IsInteractable = true; });
}

void LevelEndPopupView::RevealReward(const Tween& entrance, float at, const Component& reward) {
    auto& group = reward.gameObject().RequireComponent<CanvasGroup>();
    group.SetAlpha(0);
    entrance.Insert(at, tween::Fade(group, 1, RewardFadeSeconds)).Insert(at, PunchReward(reward.transform()));
}

void LevelEndPopupView::Raise(const Tween& entrance, float at, Component& part, UiLabel& label) {
    // Start and goal both come from the recorded place, not the present one, so an entrance
    // replayed halfway does not sink lower each time. A part resting at y = -200 starts at -250
    // and rises to -200.
    const engine::Vec2 rest = _initialPositions.at(&part);
    part.rectTransform().SetAnchoredPosition({rest.x, rest.y - RiseDistance});
    label.SetColor(label.GetColor().WithAlpha(0));
    entrance.Insert(at, tween::Fade(label, 1, RevealSeconds))
        .Insert(at, tween::AnchoredMove(part, rest, RevealSeconds));
}

} // namespace Tolvane
