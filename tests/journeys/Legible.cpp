#include "journeys/Legible.h"

#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "services/localization/LanguageUtil.h"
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

void InEveryLanguage(Drive::DriverOptions& options, const std::function<void()>& look) {
    for (const std::string_view language : LanguageUtil::GetImplementedLanguages()) {
        for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
            SCOPED_TRACE(testing::Message() << language << " at " << width << "x" << height);
            options.Platform.FixedDevice->Language = language;
            options.Width = width;
            options.Height = height;
            look();
        }
    }
}

} // namespace Tolvane
