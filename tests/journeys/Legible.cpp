#include "journeys/Legible.h"

#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/Labels.h"

#include <gmock/gmock.h>

namespace Tolvane {

namespace {

constexpr float SmallestLegibleSize = 32;

} // namespace

void ExpectLegible(Drive::Driver& player, std::string_view view) {
    player.Wait(1);
    const auto labels = player.Until(view).GetComponentsInChildren<UiLabel>();
    ASSERT_FALSE(labels.empty()) << view;
    for (const UiLabel* label : labels) {
        SCOPED_TRACE(label->gameObject().Path() + ": " + label->Text());
        EXPECT_THAT(label->Text(),
                    testing::Not(testing::MatchesRegex("|[A-Z][A-Za-z]+\\.[A-Z][A-Za-z.]+|.*[$].*")));
        EXPECT_FALSE(label->Label->Overflows());
        EXPECT_GE(label->Label->Layout().Size(), SmallestLegibleSize);
    }
}

} // namespace Tolvane
