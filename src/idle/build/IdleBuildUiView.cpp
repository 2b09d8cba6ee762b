// The build panel: it slides up with a row for each building of the selected area and one for the area's
// next decoration or island upgrade.
#include "idle/build/IdleBuildUiView.h"

#include "app/assets/Assets.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "idle/build/IdleStructureUiView.h"
#include "model/values/IdleWorldConfig.h"
#include "services/localization/Localization.h"

#include <algorithm>

namespace Tolvane {

// Fills the build panel anew for every selected area and slides it in by moving its pivot. The row
// templates and header clicks are set up once in Awake, while Link brings the pooled panel back to
// an empty, hidden state. A selection then clears the old rows, adds the new ones through AddRow,
// which records them for the next clearing, and opens the area list. The sliding and the choice
// between the two lists are independent of each other.
ENGINE_COMPONENT(IdleBuildUiView);

void IdleBuildUiView::Awake() {
    _idleBuildingUi = Assets::Require<engine::Template>(true, "IdleBuildingUi");
    _idleBuildingSingleLevelUi = Assets::Require<engine::Template>(true, "IdleBuildingSingleLevelUi");
    _idleDecorationUi = Assets::Require<engine::Template>(true, "IdleDecorationUi");
    _idleIslandUi = Assets::Require<engine::Template>(true, "IdleIslandUi");
    _idleHollowUi = Assets::Require<engine::Template>(true, "IdleHollowUi");
    // Added here and not in Link, which runs at each opening and would add the same click again.
    AreaHeader->Button->AddClickListener({this, [this] { ShowArea(); }});
    DecorationHeader->Button->AddClickListener({this, [this] { ShowDecorations(); }});
}

void IdleBuildUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    // The screen is pooled: each opening of the world links it again, and starts with no area.
    const GameEntity listener = _listener.Create(contexts);
    listener.AddAnyIdleAreaSelectedListener(this);
    listener.AddAnyIdleAreaSelectedRemovedListener(this);
    ClearRows();
    // Zero seconds puts the panel out of view at once, so a reopened world does not show it
    // sliding away.
    Hide(0);
}

void IdleBuildUiView::OnDestroy() {
    _showHideTween.Kill();
    _listener.Destroy();
}

void IdleBuildUiView::ClearRows() {
    // The member is emptied before anything is destroyed, and rows that are already gone are
    // skipped.
    for (const engine::Ref<engine::GameObject>& row : std::exchange(_views, {})) {
        if (row) {
            row->Destroy();
        }
    }
}

engine::GameObject& IdleBuildUiView::AddRow(const std::shared_ptr<engine::Template>& row,
                                            GameEntity structure) {
    engine::GameObject& copy = row->Instantiate(AreaItemsParent.Get());
    // The row for finished decorations has no structure behind it, so it is passed an empty entity
    // and stays unlinked.
    if (structure) {
        copy.RequireComponent<UnityView>().Link(_contexts, structure);
    }
    _views.emplace_back(copy);
    return copy;
}

void IdleBuildUiView::OnAnyIdleAreaSelected(GameEntity, int islandIndex, int areaIndex) {
    ClearRows();
    GameContext& game = _contexts.game;
    // The name depends on the area index alone: area 2 has the key "IdleArea2" on every island.
    AreaHeaderText->SetText(_contexts.app.localization().value->Item(fmt::format("IdleArea{}", areaIndex)));

    std::vector<GameEntity> buildings = game.GetEntitiesWithIdleBuilding(islandIndex, areaIndex);
    std::ranges::sort(buildings, {}, [](GameEntity each) { return each.idleBuilding().BuildingIndex; });
    for (const GameEntity building : buildings) {
        // A building without a maximum level is treated like one with a single level.
        const bool isSingle =
            !building.hasIdleStructureMaxLevel() || building.idleStructureMaxLevel().Value <= 1;
        AddRow(isSingle ? _idleBuildingSingleLevelUi : _idleBuildingUi, building);
    }

    std::vector<GameEntity> decorations = game.GetEntitiesWithIdleDecoration(islandIndex, areaIndex);
    std::ranges::sort(decorations, {}, [](GameEntity each) { return each.idleDecoration().DecorationIndex; });
    std::vector<GameEntity> upgrades = game.GetEntitiesWithIdleIslandUpgrade(islandIndex, areaIndex);
    std::ranges::sort(upgrades, {},
                      [](GameEntity each) { return each.idleIslandUpgrade().IslandUpgradeIndex; });
    std::vector<GameEntity> unfinished;
    int bonus = 0;
    int goal = 0;
    // Adds up levels over both kinds, finished or not. Decorations at 2 of 3 and 0 of 3 with an
    // upgrade at 1 of 1 give a bonus of 3 and a goal of 7. Decorations go first, which the stable
    // sort below relies on for ties.
    for (const std::vector<GameEntity>* kind : {&decorations, &upgrades}) {
        for (const GameEntity structure : *kind) {
            bonus += structure.hasIdleStructureLevel() ? structure.idleStructureLevel().Value : 0;
            goal += structure.hasIdleStructureMaxLevel() ? structure.idleStructureMaxLevel().Value : 0;
            if (!structure.isIdleStructureMaxed()) {
                unfinished.push_back(structure);
            }
        }
    }
    // The cheapest in experience first; ties keep decorations before upgrades, lower index first.
    std::ranges::stable_sort(unfinished, {}, [](GameEntity each) {
        // A structure without a next config counts as costing 0 and so comes to the front. With
        // costs of 40, 25 and 25, the first of the two at 25 is offered.
        return each.hasIdleStructureNextConfig() ? each.idleStructureNextConfig().Value->Experience : 0;
    });
    if (!unfinished.empty()) {
        const GameEntity next = unfinished.front();
        AddRow(next.hasIdleIslandUpgrade() ? _idleIslandUi : _idleDecorationUi, next)
            .RequireComponent<IdleStructureUiView>()
            .SetDecorationProgress(bonus, goal);
    } else {
        // Reached when everything is maxed, and also when the area has no decorations or upgrades
        // at all; the bonus is then 0.
        AddRow(_idleHollowUi, {}).RequireComponent<IdleHollowUiView>().SetBonusAmount(bonus);
    }

    // Both lists go back to their start position, so that the scrolling done in one area does not
    // carry over to the next.
    AreaItemsScrollRect->SetNormalizedPosition({0, 0});
    DecorationItemsScrollView->SetNormalizedPosition({0, 0});
    ShowArea();
    Show(SlideSeconds);
}

void IdleBuildUiView::Show(float seconds) {
    // A slide in the other direction may still be running and would fight over the same pivot.
    _showHideTween.Kill();
    _showHideTween = engine::tween::PivotY(*RectTransform, 0, seconds);
}

void IdleBuildUiView::Hide(float seconds) {
    _showHideTween.Kill();
    if (seconds <= 0) {
        // Only the vertical pivot hides the panel; the horizontal one is kept as it is.
        RectTransform->SetPivot({RectTransform->Pivot().x, HiddenPivot});
        return;
    }
    _showHideTween = engine::tween::PivotY(*RectTransform, HiddenPivot, seconds);
}

void IdleBuildUiView::ShowArea() {
    // Exactly one of the two lists is active after either header is clicked, so the two methods
    // must switch both.
    AreaItemsScrollRect->gameObject().SetActive(true);
    DecorationItemsScrollView->gameObject().SetActive(false);
}

void IdleBuildUiView::ShowDecorations() {
    AreaItemsScrollRect->gameObject().SetActive(false);
    DecorationItemsScrollView->gameObject().SetActive(true);
}

} // namespace Tolvane
