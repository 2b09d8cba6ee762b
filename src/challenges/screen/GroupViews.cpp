/*
 * Draws the rows of the group page and the progress element that ends the preview list.
 * GroupChallengeUiView pushes the data in; only an unlocked row answers, sending its start index
 * back on a click.
 */
#include "challenges/screen/GroupViews.h"

#include "challenges/screen/GroupChallengeUiView.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/localization/Localization.h"
#include "ui/animations/UiAnimation.h"

#include <fmt/format.h>

namespace Tolvane {

ENGINE_COMPONENT(GroupLockedView);
ENGINE_COMPONENT(GroupUnlockedView);
ENGINE_COMPONENT(FakeChallengeView);

namespace {

const Localization& Texts() {
    return *Contexts::sharedInstance().app.localization().value;
}

// An empty whole gives 0 instead of a division by zero; 3 of 12 gives 0.25.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

void GroupLockedView::SetData(GroupChallengeUiView&, int, const std::string& text, int, int, bool) {
    Title->SetText(text);
}

// Despite their names, percent and percentBase are counts: 4 and 10 fill the bar to 0.4.
void GroupUnlockedView::SetData(GroupChallengeUiView& parent, int group, const std::string& text, int percent,
                                int percentBase, bool notification) {
    Title->SetText(text);
    PercentText->SetText(
        Texts().ChallengeGroupVariantBarLabel(std::to_string(percent), std::to_string(percentBase)));
    Bar->SetFillAmount(Share(percent, percentBase));
    _parent = parent;
    _group = group;
    if (Notification) {
        Notification->Toggle(notification);
    }
}

// A click before SetData finds no parent and is ignored.
void GroupUnlockedView::OnPointerClick(const engine::PointerEvent&) {
    if (_parent) {
        _parent->ClickGroup(_group);
    }
}

// With a preview count of 6 and progress 2, the label reads "2 / 6" and the lock text names 4.
void FakeChallengeView::SetProgress(int progress) {
    const int all = GroupChallengeUiView::PreviewCount(Contexts::sharedInstance());
    ProgressBar->SetFillAmount(Share(progress, all));
    ProgressLabel->SetText(fmt::format("{} / {}", progress, all));
    LockLabel->SetText(Texts().ChallengeGroupVariantUnlockAll(std::to_string(all - progress)));
}

} // namespace Tolvane
