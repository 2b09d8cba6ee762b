// The rows of the challenges screen's group page, and the last element of its preview list.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/widgets/Labels.h"

#include <string>

namespace engine {
class Image;
}

namespace Tolvane {

class GroupChallengeUiView;
class UiAnimation;

/// A row that stands for one group of challenges.
class IGroupView {
public:
    virtual ~IGroupView() = default;

    /// `group` is the index of the group's first challenge, `percent` how many of its `percentBase`
    /// challenges are completed, and `notification` whether one of them waits for the player.
    virtual void SetData(GroupChallengeUiView& parent, int group, const std::string& text, int percent,
                         int percentBase, bool notification) = 0;
};

/// A group none of whose challenges is open yet; it only names them. Its template shakes it at a tap.
class GroupLockedView : public engine::Component, public IGroupView {
public:
    void SetData(GroupChallengeUiView& parent, int group, const std::string& text, int percent,
                 int percentBase, bool notification) override;

    engine::Ref<UiLabel> Title;

    ENGINE_FIELDS_AFTER(Component, Title)
};

/// A group with open challenges: how many are done, and a mark while one of them can be played. A tap opens
/// it; a press that turns into a scroll of the list does not.
class GroupUnlockedView : public engine::Component, public IGroupView, public engine::IPointerClickHandler {
public:
    void SetData(GroupChallengeUiView& parent, int group, const std::string& text, int percent,
                 int percentBase, bool notification) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    engine::Ref<UiLabel> Title;
    engine::Ref<UiLabel> PercentText;
    engine::Ref<engine::Image> Bar;
    /// May be absent.
    engine::Ref<UiAnimation> Notification;

    ENGINE_FIELDS_AFTER(Component, Title, PercentText, Bar, Notification)

private:
    engine::Ref<GroupChallengeUiView> _parent;
    int _group = 0;
};

/// Closes the preview list: how many normal challenges are done of those that open the groups.
class FakeChallengeView : public engine::Component {
public:
    void SetProgress(int progress);

    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<UiLabel> ProgressLabel;
    engine::Ref<UiLabel> LockLabel;

    ENGINE_FIELDS_AFTER(Component, ProgressBar, ProgressLabel, LockLabel)
};

} // namespace Tolvane
