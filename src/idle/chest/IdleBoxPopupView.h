// The idle world's chest: opened for free once the stars cover it, it rolls one reward, pays it, and takes
// the chest's stars in the same moment.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/tween/Tween.h"
#include "model/values/RewardTypes.h"
#include "ui/modals/ModalUiPopup.h"

#include <map>

namespace Tolvane {

class GiftBoxView;
struct SkinData;

/// The popup "IdleBoxPopUp". Its close button stays inactive, so the back key cannot take it away half
/// opened; the only ways out are `Close` after the reveal and `OnLoseGift` before the box is opened, which
/// leaves the chest, unpaid and uncharged, for later.
class IdleBoxPopupView : public ModalUiPopup, public IModalDelegate {
public:
    /// The locked `SuperMysteryBox` skin of the lowest unlock order that is not passed up, or null.
    static const SkinData* HasSuperMysteryBoxSkin();

    void Show(Completion onComplete) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<Tolvane::GiftBoxView> GiftBoxView;
    engine::Ref<UiButton> GetGiftButton;
    engine::Ref<UiButtonBase> BoxButton;
    /// Leaves the chest closed for now; optional.
    engine::Ref<UiButtonBase> LoseGiftButton;
    engine::Ref<engine::CanvasGroup> Openable;
    engine::Ref<engine::CanvasGroup> RewardGroup;
    engine::Ref<engine::CanvasGroup> ShowBeforeComplete;
    engine::Ref<engine::CanvasGroup> ShowOnComplete;
    engine::Ref<UiImage> Icon;
    engine::Ref<engine::Transform> Flare;
    engine::Ref<UiLabel> RewardText;
    float ShowDelay = 1.5F;
    float UnwrapAnimationDuration = 1.5F;
    float GiftOpenAnimationDuration = 1;

    ENGINE_FIELDS_AFTER(ModalUiPopup, GiftBoxView, GetGiftButton, BoxButton, LoseGiftButton, Openable,
                        RewardGroup, ShowBeforeComplete, ShowOnComplete, Icon, Flare, RewardText, ShowDelay,
                        UnwrapAnimationDuration, GiftOpenAnimationDuration)

private:
    static constexpr float Drop = 50;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float CloseSeconds = 1;
    static constexpr float PuzzleWaitSeconds = 1;

    void Awake() override;
    void OnGetGift(UiButtonBase&) { OnRvSuccess(true); }
    void OnBoxButton(UiButtonBase&);
    void OnLoseGift(UiButtonBase&);
    void OnRvSuccess(bool success);
    void RevealAndCollectGift();
    /// Rolls the reward and pays it.
    void GetReward();
    void GiveCoins();
    bool GivePuzzlePiece();
    void GiveSkin(const SkinData& skin);
    /// Takes the chest's stars and counts it, in the frame that paid it.
    void ChargeChest();
    void Close();
    void ReleaseCollectAll();

    std::map<const engine::RectTransform*, engine::Vec2> _initialPositions;
    engine::Tween _showTween;
    bool _isOpening = false;
    bool _isRewarded = false;
    bool _isPaid = false;
    bool _closed = false;
    GiftBoxRewardType _rewardType = GiftBoxRewardType::None;
    std::string _rewardId;
    int _rewardAmount = 0;
};

} // namespace Tolvane
