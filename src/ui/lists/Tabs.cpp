// The tabs that switch between the normal and the hard challenges.
#include "ui/lists/Tabs.h"

#include "app/extensions/CollectionExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(TabButtonView);
ENGINE_COMPONENT(TabGroupView);

void TabButtonView::OnPointerClick(const engine::PointerEvent&) {
    // The button changes nothing itself; the group deselects the old tab and then calls Select on
    // this one.
    TabGroup->OnTabSelected(*this);
}

void TabButtonView::Select() {
    DeactiveGroup->SetActive(false);
    ActiveGroup->SetActive(true);
}

void TabButtonView::Deselect() {
    ActiveGroup->SetActive(false);
    DeactiveGroup->SetActive(true);
}

void TabGroupView::Awake() {
    // Opens on the tab of the stored difficulty and does not write it back. Normal needs a button
    // at index 0 and any other value one at index 1, since at() throws if there is none.
    const int index =
        _contexts.game.currentChallengeDifficulty().Value == ChallengeDifficulty::Normal ? 0 : 1;
    ShowSelected(*TabButtons.at(index), index);
}

void TabGroupView::OnTabSelected(TabButtonView& button) {
    // The old tab goes off before the new one comes on, so a tap on the tab already selected still
    // ends with it selected.
    if (_selectedTab) {
        _selectedTab->Deselect();
    }
    ShowSelected(button, button.Index);
    _contexts.game.ReplaceCurrentChallengeDifficulty(button.Index == 0 ? ChallengeDifficulty::Normal
                                                                       : ChallengeDifficulty::Hard);
}

void TabGroupView::ResetTabs() {
    for (const auto& tab : TabButtons) {
        if (tab != _selectedTab) {
            tab->Deselect();
        }
    }
}

void TabGroupView::ShowSelected(TabButtonView& button, int index) {
    // Must be set before ResetTabs, which spares this tab alone. The reset matters on the first
    // showing, when no earlier tab has been deselected.
    _selectedTab = button;
    button.Select();
    TabImage->SetSprite(IListExtensions::GetAtIndexWrapped(ActiveTabs, index));
    ResetTabs();
}

} // namespace Tolvane
