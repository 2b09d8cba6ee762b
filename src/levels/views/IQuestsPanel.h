// The quest list that a level-complete popup can carry. The quests feature draws it; the popups that host it
// only bring it in and out.
#pragma once

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

class IQuestsPanel {
public:
    virtual ~IQuestsPanel() = default;

    /// Hides the list at once.
    virtual void Hide() = 0;
    /// Fades the list in after `delay` while quests are on, or shows how many levels are left until they
    /// open.
    virtual void Show(float duration, float delay) = 0;
    /// The group that holds the rows.
    virtual engine::CanvasGroup& Group() const = 0;
};

} // namespace Tolvane
