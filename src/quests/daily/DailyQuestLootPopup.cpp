// The chest of the daily quests: it grants its reward as it opens, and then reveals it.
#include "ads/AdService.h"
#include "app/random/RandomService.h"
#include "economy/Grants.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/DailyQuestsConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

#include <array>

namespace Tolvane {

using engine::Ref;

// The reward is settled inside `Start`, so the tween only shows what has already been decided and
// closing early does not undo it. A puzzle piece is the exception: `PuzzleReward` only records it,
// and `OnDestroyed` opens the popup that places it.
class DailyQuestLootPopup final : public ModalUiPopup, public IModalDelegate {
public:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity entity) override;

    Ref<engine::Image> Gift;
    std::vector<engine::Asset<engine::Sprite>> Gifts;
    Ref<UiButton> Button;
    Ref<UiButton> RewardedButton;
    Ref<engine::CanvasGroup> RewardGroup;
    Ref<engine::CanvasGroup> CompleteGroup;
    Ref<engine::Image> Icon;
    Ref<engine::GameObject> Flare;
    Ref<UiLabel> RewardText;

    ENGINE_FIELDS_AFTER(ModalUiPopup, Gift, Gifts, Button, RewardedButton, RewardGroup, CompleteGroup, Icon,
                        Flare, RewardText)

private:
    /// The coins of each chest, the upper end never drawn; the third chest's pair is its coin outcome.
    static constexpr std::array<std::pair<int, int>, 3> Coins{{{50, 100}, {100, 200}, {250, 300}}};
    // With these values the reveal takes 2 seconds: 0.5 of waiting, 1 for the reward to grow, and
    // 0.5 for the closing group to fade in. The reward's own fade and the flare are shorter and
    // run within the growing second.
    static constexpr float OpenDelay = 0.5F;
    static constexpr float GrowSeconds = 1;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float FlareSeconds = 0.2F;
    static constexpr float RevealScale = 1.1F;

    const Localization& Texts() const { return *_contexts.app.localization().value; }
    void PlayOpening();
    void CoinReward(int chest);
    void HammerReward();
    void PuzzleReward();
    /// Gives the first skin of the super mystery box that is still locked; false when none is left.
    bool HasNextWallSkin();
    void FinalReward();
    void WatchVideo();
    void OnVideoEnded() { DestroyLinkedEntity(); }

    engine::Tween _showTween;
    bool _isPuzzleReward = false;
};

ENGINE_COMPONENT(DailyQuestLootPopup);

void DailyQuestLootPopup::Start() {
    // The clamp keeps the index valid for `Coins`: a value of 5 is treated as the third chest, and
    // -1 as the first.
    const int chest = std::clamp(_contexts.game.dailyQuestLoot().Value, 0, 2);
    // With fewer pictures than chests, `Gift` keeps the sprite it was designed with.
    if (chest < static_cast<int>(Gifts.size())) {
        Gift->SetSprite(Gifts[chest]);
    }
    RewardGroup->SetAlpha(0);
    CompleteGroup->SetAlpha(0);
    _showTween.CompleteAndKill();
    Flare->SetActive(true);
    // Cleared before the reward is chosen, because `FinalReward` can set it through `PuzzleReward`
    // further down.
    _isPuzzleReward = false;
    // The sequence is started first, but the icon and text are filled in during this same call,
    // while `RewardGroup` is still at alpha 0.
    PlayOpening();
    // The first two chests hold coins only; the third draws between coins, a puzzle piece, hammers
    // and a skin.
    if (chest < 2) {
        CoinReward(chest);
    } else {
        FinalReward();
    }
}

void DailyQuestLootPopup::PlayOpening() {
    using namespace engine::tween;
    const auto grow = [](const auto& target) {
        return Scale(target, RevealScale, GrowSeconds).WithEase(engine::Ease::OutElastic);
    };
    // Each `Join` runs alongside the `Append` before it, so the reward, its text, its icon and the
    // flare all start as the gift disappears. `CompleteGroup` waits for the longest of them, the
    // one-second growth.
    _showTween = Sequence(*this)
                     .AppendInterval(OpenDelay)
                     .AppendCallback([this] { Gift->gameObject().SetActive(false); })
                     .Append(grow(RewardGroup))
                     .Join(Fade(*RewardGroup, 1, FadeSeconds))
                     .Join(Scale(Flare, 1.0F, FlareSeconds))
                     .Join(grow(RewardText))
                     .Join(grow(Icon))
                     .Append(Fade(*CompleteGroup, 1, FadeSeconds))
                     .Play();
}

// Also the last resort of the third chest, which calls it with 2 and so draws from 250 to 299.
void DailyQuestLootPopup::CoinReward(int chest) {
    const auto [least, most] = Coins[chest];
    const int amount = RandomService::Game().Int(least, most);
    RewardText->SetText(Texts().GiftBoxCurrencyReward(std::to_string(amount)));
    Icon->SetSprite(_contexts.config.brevanor().CurrencySprite());
    GameContextCurrencyExtensions::CollectCurrency(_contexts.game, amount);
}

// Picks by weight. The fallbacks run one way only: no locked skin leads to a puzzle piece, no
// piece to hammers, and disabled hammers to coins, which need no further condition, so the chain
// ends there.
void DailyQuestLootPopup::FinalReward() {
    const IDailyQuestsConfig& config = _contexts.config.dailyQuests();
    // A weight of 0 takes hammers out of both the total and the comparisons below, leaving the
    // other rewards their relative odds.
    const int hammers = _contexts.config.brevanor().EnableHammer() ? config.HammerPercentage() : 0;
    const int coins = config.CoinPercentage();
    const int puzzles = config.PuzzlePercentage();
    const int total = std::max(0, hammers) + std::max(0, coins) + std::max(0, puzzles) +
                      std::max(0, config.SkinPercentage());
    // The weights need not add up to 100. With coins 50, puzzles 30, hammers 10 and skin 10, a
    // draw of 85 is past 50 and 80 but below 90, and gives hammers. When all weights are 0 the
    // draw is 0, no comparison holds, and the skin is tried.
    const int draw = total > 0 ? RandomService::Game().Int(total) : 0;
    if (draw < coins) {
        CoinReward(2);
    } else if (draw < coins + puzzles) {
        PuzzleReward();
    } else if (draw < coins + puzzles + hammers) {
        HammerReward();
    } else if (!HasNextWallSkin()) {
        // The skin reward: `HasNextWallSkin` gives the next wall skin where there is one left.
        PuzzleReward();
    }
}

void DailyQuestLootPopup::HammerReward() {
    const IDailyQuestsConfig& config = _contexts.config.dailyQuests();
    // Checked again although `FinalReward` already drops the weight, since `PuzzleReward` comes
    // here whenever no piece is available.
    if (!_contexts.config.brevanor().EnableHammer()) {
        CoinReward(2);
        return;
    }
    const int least = config.MinHammerAmount();
    // The upper end is not drawn, so 2 and 5 give 2 to 4 hammers. Raising it to at least `least +
    // 1` keeps the range from being empty: 3 and 3 give exactly 3.
    const int amount = RandomService::Game().Int(least, std::max(least + 1, config.MaxHammerAmount()));
    RewardText->SetText(Texts().GiftBoxHammerReward(std::to_string(amount)));
    Icon->SetSprite(_contexts.config.brevanor().HammerSprite());
    GameContextHammerExtensions::CollectHammer(_contexts.game, amount);
}

void DailyQuestLootPopup::PuzzleReward() {
    const Tolvane::PuzzleReward reward = PuzzleService::GetRandomReward();
    if (!reward) {
        HammerReward();
        return;
    }
    GameContext& game = _contexts.game;
    // Tells `OnDestroyed` that the ready piece came from this popup and not from elsewhere.
    _isPuzzleReward = true;
    Icon->SetSprite(_contexts.config.brevanor().PuzzleSprite());
    game.ReplacePuzzlePieceReward(*reward.Puzzle, reward.Piece);
    game.ReplacePuzzlePieceUnlockTracking("daily_quests", "rewarded");
    RewardText->SetText(Texts().SkinProgressUnlockedLabel());
    // Raised last, when the piece and its tracking values are already in place.
    game.isPuzzlePieceReady(true);
}

bool DailyQuestLootPopup::HasNextWallSkin() {
    GameContext& game = _contexts.game;
    const SkinList<> skins = SkinService::GetLockedSkins(
        SkinUnlockType::SuperMysteryBox, [](GameEntity skin) { return !skin.isSkinUnlockable(); });
    // Nothing has been changed at this point, so the caller can still give a puzzle piece instead.
    if (skins.empty()) {
        return false;
    }
    const SkinData& skin = *skins.front();
    game.GetEntityWithSkinId(skin.Id).isSkinUnlocked(true);
    // The new skin is also put on at once where a selection for its type exists; otherwise it is
    // only unlocked.
    if (const GameEntity selection = game.GetEntityWithSkinSelected(skin.Type())) {
        selection.ReplaceSkinSelected(skin.Type(), skin.Id);
    }
    Icon->SetSprite(skin.Icon);
    const std::string name = skin.LocalizedName.empty() ? std::string() : Texts().Item(skin.LocalizedName);
    // True for an empty name as well as one of blanks alone, and both show the general unlock
    // label instead.
    const bool isBlank = name.find_first_not_of(" \t\n") == std::string::npos;
    RewardText->SetText(isBlank ? Texts().SkinProgressUnlockedLabel() : name);
    return true;
}

void DailyQuestLootPopup::AddListeners() {
    Button->AddClickListener({this, &UnityView::DestroyLinkedEntity});
    RewardedButton->AddClickListener({this, &DailyQuestLootPopup::WatchVideo});
}

void DailyQuestLootPopup::RemoveListeners() {
    Button->RemoveAllClickListeners();
    RewardedButton->RemoveAllClickListeners();
}

void DailyQuestLootPopup::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    // The sequence's callback uses `this`, so it must not run once the view is gone.
    _showTween.Kill();
    // However the popup closes, a piece that it gave is put into its puzzle, or the next level's offer
    // would take its place.
    if (_isPuzzleReward && _contexts.game.isPuzzlePieceReady()) {
        _contexts.game.isPuzzleSkipLevelComplete(true);
        ViewGameContextExtension::CreateGamePopup(_contexts.game, "PuzzlePopup");
    }
}

void DailyQuestLootPopup::WatchVideo() {
    // Both callbacks are the same method, so the popup closes whichever of them is called.
    AdService::Instance().ShowRewardedVideo("daily_quests", {this, &DailyQuestLootPopup::OnVideoEnded},
                                            {this, &DailyQuestLootPopup::OnVideoEnded});
}

} // namespace Tolvane
