// The rows of the build panel: one per building, one for the next decoration or island upgrade, and one that
// states an area's finished bonus.
#include "idle/build/IdleStructureUiView.h"

#include "app/assets/Assets.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "model/values/IdleWorldConfig.h"
#include "services/localization/Localization.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

// Keeps each row of the build panel in step with the structure it is linked to. Link registers the
// listeners and draws the present state once; after that each change event calls the matching
// update method, which reads the entity afresh. Several of those methods are virtual, so the base
// Link already draws the derived row's content. A tap flashes the background and then enters the
// row's own OnBuy, which for a building compares price and balance and either requests the upgrade
// or shows a toast. Tweens are killed before the row is unlinked and destroyed.
ENGINE_COMPONENT(IdleBuildingUiView);
ENGINE_COMPONENT(IdleBuildingSingleLevelUiView);
ENGINE_COMPONENT(IdleHollowUiView);
ENGINE_COMPONENT(IdleBuildUiHeaderView);

namespace {

// Empty references in a list are skipped, so a template may leave slots unfilled.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) {
            object->SetActive(isActive);
        }
    }
}

const Localization& Texts(Contexts& contexts) {
    return *contexts.app.localization().value;
}

} // namespace

void IdleStructureUiView::Awake() {
    // Bound once per row, not per link. The handler ends in the virtual OnBuy, so derived rows
    // need no click listener of their own.
    BuyButton->AddClickListener({this, &IdleStructureUiView::OnBuyClicked});
}

void IdleStructureUiView::Link(Contexts& contexts, GameEntity entity) {
    // This comes first because the update methods below read the linked entity and the contexts.
    UnityView::Link(contexts, entity);
    entity.AddIdleStructureNextConfigListener(this);
    entity.AddIdleStructureLevelListener(this);
    entity.AddIdleStructureMaxLevelListener(this);
    entity.AddIdleStructureUpgradableListener(this);
    entity.AddIdleStructureUpgradableRemovedListener(this);
    entity.AddIdleStructureMaxedListener(this);
    entity.AddIdleStructureMaxedRemovedListener(this);
    entity.AddIdleStructureLockedListener(this);
    entity.AddIdleStructureLockedRemovedListener(this);
    // Draws what the entity already holds; the listeners above take care of later changes.
    // UpdateLevel and UpdateNextConfig run in their derived form here, so an override must not
    // depend on work that the derived Link does after this call.
    UpdateLevel();
    UpdateUpgradable();
    UpdateNextConfig();
    UpdateMaxed();
    UpdateLocked();
}

// Each listener is tested before it is removed, and an empty link skips them all, so a second call
// finds nothing left to remove.
void IdleStructureUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        if (entity.hasIdleStructureNextConfigListener()) {
            entity.RemoveIdleStructureNextConfigListener(this);
        }
        if (entity.hasIdleStructureLevelListener()) {
            entity.RemoveIdleStructureLevelListener(this);
        }
        if (entity.hasIdleStructureMaxLevelListener()) {
            entity.RemoveIdleStructureMaxLevelListener(this);
        }
        if (entity.hasIdleStructureUpgradableListener()) {
            entity.RemoveIdleStructureUpgradableListener(this);
        }
        if (entity.hasIdleStructureUpgradableRemovedListener()) {
            entity.RemoveIdleStructureUpgradableRemovedListener(this);
        }
        if (entity.hasIdleStructureMaxedListener()) {
            entity.RemoveIdleStructureMaxedListener(this);
        }
        if (entity.hasIdleStructureMaxedRemovedListener()) {
            entity.RemoveIdleStructureMaxedRemovedListener(this);
        }
        if (entity.hasIdleStructureLockedListener()) {
            entity.RemoveIdleStructureLockedListener(this);
        }
        if (entity.hasIdleStructureLockedRemovedListener()) {
            entity.RemoveIdleStructureLockedRemovedListener(this);
        }
    }
    UnityView::Unlink();
}

void IdleStructureUiView::OnDestroy() {
    // The flash tints this row's background, so it has to stop before the row goes. Unlink is
    // virtual, and the call below therefore drops the derived rows' listeners as well.
    _flash.Kill();
    Unlink();
}

engine::Asset<engine::Sprite> IdleStructureUiView::LoadIcon(const std::string& name) {
    return Assets::Load<engine::Sprite>(true, name);
}

// Callers must first check that level and maximum are both present. With a maximum of 5 and a cap
// of 4, level 2 gives 3 and level 4 gives 4. With no effective cap, level 5 gives 5, not 6.
int IdleStructureUiView::NextIconLevel(int cap) const {
    const int level = _linkedEntity.idleStructureLevel().Value;
    const int maxLevel = _linkedEntity.idleStructureMaxLevel().Value;
    return std::min({level + 1, maxLevel, cap});
}

void IdleStructureUiView::UpdateLevel() {
    const GameEntity entity = _linkedEntity;
    // Level and maximum are separate components with separate events. Until both are there the row
    // keeps its old text, and the event of the later one draws it.
    if (!entity.hasIdleStructureLevel() || !entity.hasIdleStructureMaxLevel()) {
        return;
    }
    const int level = entity.idleStructureLevel().Value;
    const int maxLevel = entity.idleStructureMaxLevel().Value;
    Level->SetText(Texts(_contexts).IdleStructureLevel(std::to_string(level), std::to_string(maxLevel)));
    // The casts keep this from being an integer division: level 2 of 5 fills 0.4 of the bar, where
    // whole numbers would give 0. A maximum of 0 counts as finished and fills it.
    LevelProgress->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1);
}

void IdleStructureUiView::UpdateUpgradable() {
    BuyButton->gameObject().SetActive(_linkedEntity.isIdleStructureUpgradable());
}

void IdleStructureUiView::UpdateNextConfig() {
    if (_linkedEntity.hasIdleStructureNextConfig() && ExperienceGain) {
        ExperienceGain->SetText(std::to_string(_linkedEntity.idleStructureNextConfig().Value->Experience));
    }
}

void IdleStructureUiView::UpdateMaxed() {
    const bool isMaxed = _linkedEntity.isIdleStructureMaxed();
    if (ExperienceGainView) {
        // Experience is hidden for a finished structure, and for all structures while the chest
        // system is in use.
        ExperienceGainView->SetActive(!isMaxed && !_contexts.config.idle().UseChestSystem());
    }
    // The two lists get opposite states. An object that stands in both follows the second call,
    // and so shows only while the structure is not maxed.
    SetActive(EnabledOnMaxed, isMaxed);
    SetActive(EnabledOnNotMaxed, !isMaxed);
}

void IdleStructureUiView::UpdateLocked() {
    const bool isLocked = _linkedEntity.isIdleStructureLocked();
    SetActive(EnabledOnLocked, isLocked);
    SetActive(EnabledOnUnlocked, !isLocked);
}

// The flash answers every tap, also one that OnBuy then turns down. Killing the running flash
// first keeps two sequences from tinting the same image; each run darkens for 0.1 seconds, then
// returns to white for 0.1.
void IdleStructureUiView::OnBuyClicked(UiButtonBase&) {
    _flash.Kill();
    engine::Image& background = *Background;
    _flash = engine::tween::Sequence(*this)
                 .Append(engine::tween::Tint(background, engine::Color(FlashShade, FlashShade, FlashShade, 1),
                                             FlashSeconds))
                 .Append(engine::tween::Tint(background, engine::Color::White(), FlashSeconds));
    OnBuy();
}

void IdleBuildingUiView::Awake() {
    IdleStructureUiView::Awake();
    if (NotEnoughCoins) {
        // The resting place is remembered before any toast moves the group. ShowNotEnough measures
        // from this value, so repeated toasts do not drift downwards.
        _initialPosition = NotEnoughCoins->rectTransform().AnchoredPosition();
        NotEnoughCoins->SetAlpha(0);
    }
}

void IdleBuildingUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleStructureUiView::Link(contexts, entity);
    entity.AddIdleCurrencyCostsListener(this);
    entity.AddIdleStructureAffordableListener(this);
    entity.AddIdleStructureAffordableRemovedListener(this);
    // A price set before the row was linked raises no new event, so it is drawn by hand.
    if (entity.hasIdleCurrencyCosts()) {
        OnIdleCurrencyCosts(entity, entity.idleCurrencyCosts().Value);
    }
    UpdateAffordable();
    // The reminder opens only on the unbuilt first building, and only while the game is not marked
    // as reminded.
    if (contexts.config.brevanor().EnableIdleReminder() && IsFirstUpgrade() &&
        !contexts.game.isIdleReminded()) {
        // The button and its action are stored before the popup is created, so that they are there
        // when it starts. The action is OnBuy itself, which buys without the flash of a tap.
        contexts.game.ReplaceIdleBuildingUpgradeTransform(
            engine::Ref<engine::Transform>(&BuyButton->transform()),
            engine::Callback<>(this, &IdleBuildingUiView::OnBuy));
        ViewGameContextExtension::CreateAppPopup(contexts.game, "IdleReminderTutorial3Popup")
            .isHidePopupBackground(true);
    }
}

void IdleBuildingUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        if (entity.hasIdleCurrencyCostsListener()) {
            entity.RemoveIdleCurrencyCostsListener(this);
        }
        if (entity.hasIdleStructureAffordableListener()) {
            entity.RemoveIdleStructureAffordableListener(this);
        }
        if (entity.hasIdleStructureAffordableRemovedListener()) {
            entity.RemoveIdleStructureAffordableRemovedListener(this);
        }
    }
    IdleStructureUiView::Unlink();
}

void IdleBuildingUiView::OnDestroy() {
    // The toast belongs to this class, so it is stopped here before the base kills the flash and
    // unlinks.
    _toast.Kill();
    IdleStructureUiView::OnDestroy();
}

// The entity must carry its building place. A missing level counts as not first, so the answer
// stays false until the level is known.
bool IdleBuildingUiView::IsFirstUpgrade() const {
    const GameEntity entity = _linkedEntity;
    const auto& place = entity.idleBuilding();
    return place.IslandIndex == 0 && place.AreaIndex == 0 && place.BuildingIndex == 0 &&
           entity.hasIdleStructureLevel() && entity.idleStructureLevel().Value == 0;
}

void IdleBuildingUiView::OnIdleCurrencyCosts(GameEntity, int price) {
    // The same switch picks the balance in OnBuy and the wording of the toast, so icon, check and
    // message name one currency.
    CostIcon->SetSprite(_contexts.config.brevanor().EnableHammer() ? HammerSprite : CoinSprite);
    CurrencyCosts->SetText(std::to_string(price));
}

// The balance is not read here. The button can stay up for a price that is out of reach, and a tap
// on it then leads to the toast.
void IdleBuildingUiView::UpdateAffordable() {
    const GameEntity entity = _linkedEntity;
    const bool isMaxed = entity.isIdleStructureMaxed();
    BuyButton->gameObject().SetActive(entity.isIdleStructureUnlockable() && !isMaxed);
    if (Lock) {
        Lock->SetActive(!entity.isIdleStructureUnlockable());
    }
    // A finished building swaps its left icon for the centred one; both carry the same sprite.
    if (LeftIcon) {
        LeftIcon->SetActive(!isMaxed);
    }
    if (CenterIcon) {
        CenterIcon->SetActive(isMaxed);
    }
}

void IdleBuildingUiView::UpdateLevel() {
    IdleStructureUiView::UpdateLevel();
    const GameEntity entity = _linkedEntity;
    if (!entity.hasIdleStructureLevel() || !entity.hasIdleStructureMaxLevel()) {
        return;
    }
    const auto& place = entity.idleBuilding();
    // There are only as many pictures as materials. With 4 materials, building 1 of island 0, area
    // 0 at level 2 of 5 loads "Buildings-1/Building_1_1_2_3"; from level 3 on the last number
    // stays 4.
    const int materials = static_cast<int>(_contexts.config.idle().BuildingMaterials().size());
    const engine::Asset<engine::Sprite> icon = LoadIcon(
        fmt::format("Buildings-{}/Building_{}_{}_{}_{}", place.IslandIndex + 1, place.IslandIndex + 1,
                    place.AreaIndex + 1, place.BuildingIndex + 1, NextIconLevel(materials)));
    Icon->SetSprite(icon);
    if (IconCenter) {
        IconCenter->SetSprite(icon);
    }
}

void IdleBuildingUiView::UpdateNextConfig() {
    IdleStructureUiView::UpdateNextConfig();
    const GameEntity entity = _linkedEntity;
    if (!entity.hasIdleStructureNextConfig()) {
        return;
    }
    // Only a building's config carries an income. With a config of another kind the cast gives
    // null and the label keeps its text.
    if (const auto* next =
            dynamic_cast<const IdleBuildingLevelConfig*>(entity.idleStructureNextConfig().Value.get())) {
        CurrencyGain->SetText(std::to_string(next->CurrencyGain));
    }
}

void IdleBuildingUiView::OnBuy() {
    const GameEntity entity = _linkedEntity;
    if (!entity) {
        return;
    }
    GameContext& game = _contexts.game;
    // A missing price counts as 0, and so does a missing balance below, so a structure without a
    // price passes the balance check.
    const int price = entity.hasIdleCurrencyCosts() ? entity.idleCurrencyCosts().Value : 0;
    const bool hasHammers = _contexts.config.brevanor().EnableHammer();
    const int balance = hasHammers ? (game.hasHammer() ? game.hammer().Value : 0)
                                   : (game.hasCurrency() ? game.currency().Value : 0);
    const bool isAllowed = entity.isIdleStructureUpgradable() && entity.isIdleStructureUnlockable();
    // With a price of 100, a balance of 80 brings the toast whether or not the upgrade is allowed.
    // A balance of 120 buys if it is allowed and otherwise does nothing.
    if (balance >= price && isAllowed) {
        // Asked before the purchase is requested, because the answer depends on the level still
        // being 0.
        if (IsFirstUpgrade()) {
            game.isIdleFirstCooldown(true);
        }
        // This only raises a request on the structure. Neither the balance nor the level changes
        // in this method.
        entity.doIdleBuyStructureUpgrade(true);
    } else if (balance < price) {
        ShowNotEnough();
    }
}

void IdleBuildingUiView::ShowNotEnough() {
    if (!NotEnoughCoins) {
        return;
    }
    const Localization& texts = Texts(_contexts);
    NotEnoughLabel->SetText(_contexts.config.brevanor().EnableHammer() ? texts.HammerNotEnough()
                                                                       : texts.CurrencyNotEnough());
    engine::CanvasGroup& toast = *NotEnoughCoins;
    // The toast starts 50 units below its resting place and rises back to it while fading in.
    toast.rectTransform().SetAnchoredPosition(_initialPosition - engine::Vec2(0, ToastDrop));
    _toast.Kill();
    // Join runs the move alongside the first fade. The whole takes 2.4 seconds: 0.2 in, 2 held,
    // 0.2 out. A new tap kills the old run, so its late fade-out cannot hide the new message.
    _toast = engine::tween::Sequence(*this)
                 .Append(engine::tween::Fade(toast, 1, ToastFadeSeconds))
                 .Join(engine::tween::AnchoredMove(toast, _initialPosition, ToastFadeSeconds))
                 .AppendInterval(ToastShownSeconds)
                 .Append(engine::tween::Fade(toast, 0, ToastFadeSeconds));
}

void IdleHollowUiView::SetBonusAmount(int bonus) {
    // The argument counts levels, not percent: 3 levels read as "All income +15%".
    Label->SetText(fmt::format("All income +{}%", bonus * PercentPerLevel));
}

} // namespace Tolvane
