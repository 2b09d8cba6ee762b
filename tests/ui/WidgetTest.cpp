// Buttons, switches, labels and animations, and the themes that dress them.
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "model/config/ThemeConfig.h"
#include "support/Contrast.h"
#include "ui/UiTest.h"
#include "ui/animations/EaseFactory.h"
#include "ui/animations/UiAnimation.h"
#include "ui/lists/Tabs.h"
#include "ui/widgets/BottomUiButton.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/UiSwitch.h"

namespace Tolvane {
namespace {

using engine::Color;
using engine::Vec2;
using testing::ElementsAre;

// Where the chosen theme's id is stored between launches. Tests put an id here before the launch,
// or read it back afterwards.
constexpr const char* ThemeKey = "Tolvane.Theme.Id";

class WidgetTest : public UiTest {
protected:
    // Asks the config anew at each call, so an expectation follows the theme that is current at
    // that moment, even after a test has replaced it.
    static const IThemeConfig& Theme() { return All().config.theme(); }
    static Color ColorOf(std::string_view path) { return Get<engine::Graphic>(path).GetColor(); }

    /// Adds the theme "Night", which styles only what the tests look at.
    void AddNightTheme() {
        // Call before Start, so that the app finds the theme as it loads. The list names the
        // default theme by its config and holds Night in place.
        Configure("Themes Config", R"({"Themes": ["Default Theme", {"Id": "Night", "PopupColor": "#000000",
            "PopupTitle": {"Color": "#ff0000", "MaxSize": 30}, "Title": {"Color": "#00ff00", "MaxSize": 30},
            "FontOverwrite": [{"Language": "German", "Font": "Other"}]}]})");
        // "Other" is a copy of a shipped font under a new name. That is enough for a label to get
        // a different font object when the language turns to German.
        std::filesystem::create_directories(assets.Path() / "fonts");
        std::filesystem::copy_file(*engine::Resources().Find("fonts/Comfortaa-Bold.ttf"),
                                   assets.Path() / "fonts/Other.ttf");
    }

    // Raised by the listeners that tests add. The fixture is built anew for each test, so it
    // starts from 0.
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonAnswersOnlyWhenItIsListenedToInteractableAndEnabled) {
    Start();
    OpenPopup("SampleButtons");
    UiButton& button = Get<UiButton>("Plain");
    const Vec2 centre = RectOf("Plain").Center();
    int sounds = 0;
    std::vector<float> pitches;
    // Sounds are requests in the audio context. Watching components as they are added counts a
    // request even if it is gone again by the time the test looks.
    All().audio.OnComponentAdded.Add({this, [&](ecs::Entity request, int index) {
                                          sounds += index == AudioComponentsLookup::Audio;
                                          if (index == AudioComponentsLookup::Pitch) {
                                              pitches.push_back(AudioEntity(request).pitch().Value);
                                          }
                                      }});
    player->TapAt(centre);
    EXPECT_EQ(sounds, 0);

    button.AddClickListener({this, [this] { ++clicks; }});
    // Press and release are sent apart, with a frame after each, because the pressed colour can be
    // seen only between them.
    Finger(Pointer::PointerDown, centre);
    EXPECT_EQ(ColorOf("Plain/Image"), Theme().Button().DownColor);
    Finger(Pointer::PointerUp, centre);
    EXPECT_EQ(ColorOf("Plain/Image"), Theme().Button().UpColor);
    EXPECT_THAT(pitches, ElementsAre(Theme().Button().Pitch));

    // Three switches can silence the button: its interactable flag, the component and its element.
    // Each is turned off with the other two on, so each must stop the tap alone. Of all the taps
    // in this test, one press and release makes a click.
    button.IsInteractable = false;
    player->TapAt(centre);
    button.IsInteractable = true;
    button.SetEnabled(false);
    player->TapAt(centre);
    button.SetEnabled(true);
    button.GetUiElement().SetIsEnabled(false);
    player->TapAt(centre);
    EXPECT_EQ(ColorOf("Plain/Image"), Theme().Button().DisabledColor);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 2);
}

TEST_F(WidgetTest, AButtonGivenAnotherStyleWhileShownDressesItsWordsInThatStyle) {
    Start();
    OpenPopup("SampleButtons");
    UiButton& button = Get<UiButton>("Plain");
    // If the two styles wrote in the same colour, the checks on the label would pass without any
    // restyling.
    ASSERT_NE(Theme().ButtonText().Color, Theme().AccentButtonText().Color);
    button.Style = UiButtonStyle::Accent2;
    button.UpdateState();
    EXPECT_EQ(ColorOf("Plain/Image"), Theme().Accent2Button().UpColor);
    EXPECT_EQ(ColorOf("Plain/Label"), Theme().AccentButtonText().Color) << "white words on yellow";
    // Going back shows that the words are dressed on a later change too, and not just on the
    // first.
    button.Style = UiButtonStyle::Button;
    button.UpdateState();
    EXPECT_EQ(ColorOf("Plain/Label"), Theme().ButtonText().Color);
}

TEST_F(WidgetTest, DisablingAnElementReachesItsDirectChildrenOnly) {
    Start();
    OpenPopup("SampleButtons");
    Get<UiElement>("SampleButtons").SetIsEnabled(false);
    EXPECT_TRUE(Get<UiElement>("Plain").IsEnabledInHierarchy())
        << "the card has no element and breaks the chain";
    // Switched on again so that what follows comes from the card alone.
    Get<UiElement>("SampleButtons").SetIsEnabled(true);

    // An element on the card closes the gap in the chain. Turning it off now reaches the button,
    // the label inside the button and the animation on Main.
    Object("SampleButtons/Card").AddComponent<UiElement>().SetIsEnabled(false);
    EXPECT_EQ(ColorOf("Plain/Image"), Theme().Button().DisabledColor);
    EXPECT_FALSE(Get<UiElement>("Plain/Label").IsEnabledInHierarchy());
    EXPECT_FALSE(Get<UiAnimation>("Main").Active());
}

TEST_F(WidgetTest, AnimationsRunWhileSwitchedOnAndShown) {
    Start();
    OpenPopup("SampleButtons");
    const auto scale = [] { return Object("Main").transform().LocalScale().x; };
    EXPECT_LT(scale(), 1);
    // Stopped while the scale is below 1, the object must not stay shrunk: it is back at full size
    // when the wait is over.
    Get<UiAnimation>("Main").Stop();
    player->Wait(0.7F);
    EXPECT_EQ(scale(), 1);

    UiAnimation& badge = Get<UiAnimation>("Video/Badge");
    badge.gameObject().SetActive(false);
    // Played on an inactive object, the animation shows nothing yet, but the request is kept and
    // runs once the object is active.
    badge.Play();
    EXPECT_FALSE(Object("Video/NotificationBubble").ActiveSelf());
    badge.gameObject().SetActive(true);
    player->Wait(1.2F + 0.5F);
    EXPECT_EQ(Object("Video/NotificationBubble").rectTransform().AnchoredPosition().y, 30);
    // Hiding and showing the badge starts its animation over, so the bubble that had come to rest
    // at 30 is hidden again.
    badge.gameObject().SetActive(false);
    badge.gameObject().SetActive(true);
    EXPECT_FALSE(Object("Video/NotificationBubble").ActiveSelf());
}

TEST_F(WidgetTest, ASwitchFlipsOnceForATapAndOnceForSlidingOff) {
    Design("Toggle", "Ui/Popup",
           R"(<ModalUiPopup/><Override path="Card"><Rect name="Switch" extends="Ui/Switch"/></Override>)");
    Start();
    OpenPopup("Toggle");
    UiSwitch& toggle = Get<UiSwitch>("Toggle/Switch");
    std::vector<bool> heard;
    toggle.AddToggleListener({this, [&](UiSwitch& sender) { heard.push_back(sender.IsToggled()); }});
    const Vec2 centre = RectOf("Toggle/Switch").Center();

    player->TapAt(centre);
    // The knob needs time to travel, so its place is compared after the transition.
    Settle();
    EXPECT_EQ(toggle.Knob->rectTransform().AnchoredPosition(), toggle.ToggleOffPosition);
    player->Drag(centre, centre + Vec2(150, 0), 0.1F);
    // The listener hears this change as well, so the second argument does not silence it. In the
    // order heard, the tap turns the switch off, the drag turns it on and this call turns it off.
    // The tap on the disabled switch would have added a fourth entry, true.
    toggle.SetIsToggled(false, false);
    Settle();
    EXPECT_EQ(toggle.Inner->GetColor(), Theme().SwitchInnerOffColor());
    toggle.GetUiElement().SetIsEnabled(false);
    player->TapAt(centre);
    EXPECT_THAT(heard, ElementsAre(false, true, false));
}

TEST_F(WidgetTest, ABarButtonFadesAndALinkOpensItsAddress) {
    Start();
    OpenScreen("SampleControls");
    UiBottomUiButton& button = Get<UiBottomUiButton>("SampleControls/Hint");
    button.AddClickListener({this, [this] { ++clicks; }});
    const Vec2 centre = RectOf("SampleControls/Hint").Center();
    Finger(Pointer::PointerDown, centre);
    EXPECT_EQ(button.CanvasGroup->Alpha(), Theme().BottomUiButton().AlphaOnPress);
    Finger(Pointer::PointerUp, centre);
    EXPECT_EQ(button.CanvasGroup->Alpha(), 1);
    EXPECT_EQ(clicks, 1);

    const engine::Rect label = RectOf("LinkRow/Label");
    // Two pixels inside the corner is still within the label's rectangle but not on the link's
    // words, so nothing may open. The tap in the middle then opens the address exactly once.
    player->TapAt(label.Max - Vec2(2));
    EXPECT_EQ(Events("device", "open_url").size(), 0U);
    player->TapAt(label.Center());
    EXPECT_EQ(Events("device", "open_url").size(), 1U);
}

TEST_F(WidgetTest, TabsShowAndSetTheDifficulty) {
    // Easy gives no Index and stands for the first tab, Hard gives 1. The same numbers pick the
    // sprite, so tapping Easy puts ActiveTabs[0], the pill, on the group's own image.
    Design("Tabbed", "Ui/Screen", R"(<ModalUiScreen/>
        <Rect name="TabImage"><Image/><TabGroupView TabButtons="Easy, Hard" TabImage="." ActiveTabs="ui/pill, ui/card"/>
          <Rect name="Easy" position="-200 0" size="200"><Image/><TabButtonView TabGroup="TabImage"/>
            <Rect name="ActiveGroup"/><Rect name="DeactiveGroup"/></Rect>
          <Rect name="Hard" position="200 0" size="200"><Image/><TabButtonView TabGroup="TabImage" Index="1"/>
            <Rect name="ActiveGroup"/><Rect name="DeactiveGroup"/></Rect>
        </Rect>)");
    Start();
    // Set before the screen opens, so that the group has to take its first tab from the game and
    // not from the order of the buttons.
    All().game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Hard);
    OpenScreen("Tabbed");
    EXPECT_TRUE(Drive::IsShown("Hard/ActiveGroup") && !Drive::IsShown("Easy/ActiveGroup"));
    player->Tap("Tabbed/Easy");
    EXPECT_TRUE(Drive::IsShown("Hard/DeactiveGroup") && Drive::IsShown("Easy/ActiveGroup"));
    EXPECT_EQ(Get<engine::Image>("Tabbed/TabImage").GetSprite(),
              Get<TabGroupView>("Tabbed/TabImage").ActiveTabs[0]);
    EXPECT_EQ(All().game.currentChallengeDifficulty().Value, ChallengeDifficulty::Normal);
}

TEST_F(WidgetTest, ANewThemeRestylesShownWidgetsAtOnceAndHiddenOnesLaterAndIsKept) {
    AddNightTheme();
    Start();
    OpenScreen("SampleControls");
    OpenPopup("SampleButtons");
    // Hidden before the theme changes, so the screen misses the change while the popup gets it
    // within a frame. Its title must be right as soon as it is shown, with no frame in between.
    Object("SampleControls").SetActive(false);
    All().config.ReplaceThemeConfig(All().app.GetEntityWithTheme("Night").theme().Value);
    player->Frame();
    EXPECT_EQ(ColorOf("SampleButtons/Popup"), Color::Black());
    EXPECT_EQ(ColorOf("SampleButtons/Title"), (Color{1, 0, 0}));
    Object("SampleControls").SetActive(true);
    EXPECT_EQ(ColorOf("SampleControls/Title"), (Color{0, 1, 0}));
    // Night names two text colours, red and green, and this label takes neither: it must come out
    // white.
    EXPECT_EQ(ColorOf("SampleControls/Shout"), Color::White());

    Quit();
    // Start launches the app again, so the theme can only have come from what was stored.
    Start();
    EXPECT_EQ(Theme().Id(), "Night");
}

TEST_F(WidgetTest, AnUnknownStoredThemeFallsBackAndAMissingDefaultStopsTheStart) {
    stored[ThemeKey] = std::string("Retired");
    Start();
    // The fallback is also written over the unknown id, so the next launch finds a theme that
    // exists.
    EXPECT_EQ(Prefs().GetString(ThemeKey, ""), "Default");
    Quit();

    Configure("Default Theme", R"({"Id": "Renamed"})");
    // Launch and not Start, which would fail the test because the app never becomes initialized.
    // The error comes up while the frames run.
    Launch();
    EXPECT_ERROR(player->Wait(5), R"(no theme with the id "Default")");
    log.TakeUnhandledErrors();
}

TEST_F(WidgetTest, LabelsFollowTheLanguageInTextAndFontUnlessCodeFillsThem) {
    AddNightTheme();
    // Night has to be the theme here, as it holds the font that replaces the usual one in German.
    stored[ThemeKey] = std::string("Night");
    Start();
    OpenScreen("SampleControls");
    UiLabel& shout = Get<UiLabel>("SampleControls/Shout");
    const std::string english = shout.Text();
    const auto font = shout.Label->GetFont();

    All().app.ReplaceLanguage("German");
    Settle();
    EXPECT_NE(shout.Text(), english);
    EXPECT_NE(shout.Label->GetFont(), font);
    EXPECT_EQ(Drive::TextOf("SampleControls/SwitchRow/Label"), "Filled by code");
    All().app.ReplaceLanguage("English");
    Settle();
    EXPECT_EQ(shout.Text(), english);
    EXPECT_EQ(shout.Label->GetFont(), font);
    // A key without a translation is shown as it stands.
    shout.SetLocalizeTextKey("No.Such.Key");
    EXPECT_EQ(shout.Text(), "No.Such.Key");
}

TEST_F(WidgetTest, TheShippedThemesTextStandsOutFromWhatItIsWrittenOn) {
    Start();
    OpenPopup("SampleButtons");
    const UiButton& button = Get<UiButton>("Plain");
    using enum UiButtonStyle;
    // The styles are written out by hand, so a new one is checked only once it is added here.
    for (const UiButtonStyle style :
         {Button, Accent1, Decline, Subtle, Light, Accent2, Reward, Accent3, Challenge}) {
        const UiButtonStyleContent& look = button.GetStyleContent(style);
        // A button with a fully transparent face shows the popup behind it, so its words are
        // measured against the popup's colour.
        const Color face = look.UpColor.a > 0 ? look.UpColor : Theme().PopupColor();
        EXPECT_GE(ContrastRatio(button.Label->GetStyleContent(look.LabelStyle).Color, face), 4.5F)
            << engine::EnumName(style);
    }
    EXPECT_GE(ContrastRatio(Theme().PopupCopy().Color, Theme().PopupColor()), 4.5F);
}

TEST(EaseFactoryTest, AttackAndDecayJoinAStraightMiddle) {
    const auto ease = EaseFactory::EaseAttackDecay(0.25F, 0.25F);
    // Over 2 s the attack fills the first 0.5 s. The points fit a cube there: at 0.2 s, 0.4 of the
    // way in, 0.4³ * 0.125 is 0.008. The straight part passes 0.5 at 1 s, and the decay mirrors
    // the attack, so 1.8 s gives 1 - 0.008.
    for (const auto& [time, value] :
         {std::pair{0.2F, 0.008}, {0.5F, 0.125}, {1.0F, 0.5}, {1.8F, 0.992}, {2.0F, 1}}) {
        EXPECT_NEAR(ease(time, 2), value, 1e-5) << time;
    }
    // Without attack or decay nothing but the straight part is left, and its ends must still be
    // exact.
    EXPECT_EQ(EaseFactory::EaseAttackDecay(0, 0)(0, 2), 0);
    EXPECT_EQ(EaseFactory::EaseAttackDecay(0, 0)(2, 2), 1);
    // Together the two parts would take 1.1 of the time.
    EXPECT_ERROR(EaseFactory::EaseAttackDecay(0.6F, 0.5F), "must not be bigger than 1");
}

} // namespace
} // namespace Tolvane
