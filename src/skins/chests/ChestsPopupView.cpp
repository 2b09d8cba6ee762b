// A row of chests in place of the level-complete popup: one hides a chest skin, the others coins. The first
// opens for a tap, every other for a video.
#include "app/random/RandomService.h"
#include "economy/RewardDraws.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "skins/SkinService.h"
#include "skins/chests/ChestViews.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"

#include <optional>

namespace Tolvane {

namespace tween = engine::tween;

// The chest that hides the skin is drawn in Link, before the player can tap, while coin amounts
// are drawn only as a chest opens. OpenChest pays the reward at once. Continue only leads on to
// the usual popup.
class ChestsPopupView : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        // The two lists go in pairs by index: chest i of the scene belongs to content i of the UI.
        // `at` throws if there are fewer contents than chests.
        for (std::size_t i = 0; i < Chests.size(); ++i) {
            Chests[i]->Setup();
            ChestUiViews.at(i)->Setup(static_cast<int>(i));
        }
        ChooseBestReward();
        // Fades left from an earlier showing would go on writing the two alphas that are set
        // below.
        _fades.Kill();
        ContinueButton->IsInteractable = false;
        ContinueButtonCanvasGroup->SetAlpha(0);
        InfoLabelCanvasGroup->SetAlpha(1);
    }

    void AddListeners() override {
        for (std::size_t i = 0; i < ChestUiViews.size(); ++i) {
            // The index is captured by value, because the loop variable is gone when the click
            // comes.
            ChestUiViews[i]->AddClickListener([this, i] { OpenChest(i); });
        }
        ContinueButton->AddClickListener({this, &ChestsPopupView::Continue});
    }

    void RemoveListeners() override {
        for (const engine::Ref<ChestContentView>& content : ChestUiViews) {
            content->RemoveClickListeners();
        }
        ContinueButton->RemoveClickListener({this, &ChestsPopupView::Continue});
    }

    std::vector<engine::Ref<ChestView>> Chests;
    std::vector<engine::Ref<ChestContentView>> ChestUiViews;
    engine::Ref<BestRewardView> BestReward;
    engine::Ref<UiButton> ContinueButton;
    engine::Ref<engine::CanvasGroup> ContinueButtonCanvasGroup;
    engine::Ref<engine::CanvasGroup> InfoLabelCanvasGroup;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Chests, ChestUiViews, BestReward, ContinueButton,
                        ContinueButtonCanvasGroup, InfoLabelCanvasGroup)

private:
    static constexpr float FadeSeconds = 0.3F;

    // Without a locked chest skin the best-reward picture is hidden and `_bestChest` stays empty,
    // so each chest of the row gives coins.
    void ChooseBestReward() {
        const SkinList<> skins = SkinService::GetLockedSkins(SkinUnlockType::Chest);
        BestReward->SetActive(!skins.empty());
        _bestChest.reset();
        if (skins.empty()) {
            return;
        }
        _bestIcon = skins.front()->Icon;
        BestReward->SetIcon(_bestIcon);
        _bestChest = RandomService::View().Int(static_cast<int>(Chests.size()));
    }

    void OpenChest(std::size_t index) {
        // The continue button's flag also tells whether a chest has been opened yet. Only the
        // first opening swaps the info label for the button; later ones find it set and leave the
        // fades alone.
        if (!ContinueButton->IsInteractable) {
            _fades.Kill();
            _fades = tween::Sequence(this)
                         .Join(tween::Fade(*ContinueButtonCanvasGroup, 1, FadeSeconds))
                         .Join(tween::Fade(*InfoLabelCanvasGroup, 0, FadeSeconds));
            ContinueButton->IsInteractable = true;
        }
        Chests.at(index)->Open();
        ChestContentView& content = *ChestUiViews.at(index);
        // An empty optional equals no index. With `_bestChest` at 2, opening index 2 gives the
        // skin and opening index 0 gives coins.
        if (_bestChest == static_cast<int>(index)) {
            content.SetSkinReward(_bestIcon);
            GiveFirstLockedSkin();
        } else {
            const ISkinConfig& config = _contexts.config.skin();
            content.SetCoins(RewardDraws::Amount(RandomService::Game(), config.ChestMinCurrency(),
                                                 config.ChestMaxCurrency()));
        }
        content.Open();
        // An opened chest loses its listeners, so that another tap on it cannot pay a second
        // reward.
        content.RemoveClickListeners();
        for (const engine::Ref<ChestContentView>& each : ChestUiViews) {
            each->EnableRewarded();
        }
    }

    void GiveFirstLockedSkin() {
        // The list is asked for again at the moment of giving, and nothing is given if it has
        // become empty.
        const SkinList<> skins = SkinService::GetLockedSkins(SkinUnlockType::Chest);
        if (skins.empty()) {
            return;
        }
        const SkinData& skin = *skins.front();
        GameContext& game = _contexts.game;
        const GameEntity entity = game.GetEntityWithSkinId(skin.Id);
        entity.isSkinUnlocked(true);
        // The skin is put on right away, so it is marked as seen together with the unlocking.
        entity.isSkinSeen(true);
        SkinService::Select(entity);
    }

    void Continue(UiButtonBase&) {
        // A press that comes after the entity is gone must not create a second level-complete
        // popup.
        if (!_linkedEntity || _linkedEntity.isDestroyed()) {
            return;
        }
        ViewGameContextExtension::CreateGamePopup(
            _contexts.game, _contexts.app.activeGameEntity().game().GameName + " LevelCompletePopup", true);
        DestroyLinkedEntity();
    }

    // The index into both chest lists, or empty when no chest hides a skin.
    std::optional<int> _bestChest;
    engine::Asset<engine::Sprite> _bestIcon;
    engine::Tween _fades;
};
ENGINE_COMPONENT(ChestsPopupView);

} // namespace Tolvane
