// The tabs that switch between the normal and the hard challenges.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/views/UnityView.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Tolvane {

class TabGroupView;

class TabButtonView : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent& eventData) override;
    void Select();
    void Deselect();

    engine::Ref<TabGroupView> TabGroup;
    /// Shown while the tab is selected, and while it is not.
    engine::Ref<engine::GameObject> ActiveGroup;
    engine::Ref<engine::GameObject> DeactiveGroup;
    engine::Ref<engine::GameObject> Notification;
    int Index = 0;

    ENGINE_FIELDS_AFTER(Component, TabGroup, ActiveGroup, DeactiveGroup, Notification, Index)
};

/// Shows and sets `CurrentChallengeDifficulty`: the first tab is normal, any other hard.
class TabGroupView : public UnityView {
public:
    void OnTabSelected(TabButtonView& button);
    /// Deselects every tab but the selected one.
    void ResetTabs();

    std::vector<engine::Ref<TabButtonView>> TabButtons;
    engine::Ref<engine::Image> TabImage;
    /// A picture of the strip for each selected tab.
    std::vector<engine::Asset<engine::Sprite>> ActiveTabs;

    ENGINE_FIELDS_AFTER(UnityView, TabButtons, TabImage, ActiveTabs)

private:
    void Awake() override;
    void ShowSelected(TabButtonView& button, int index);

    engine::Ref<TabButtonView> _selectedTab;
};

} // namespace Tolvane
