// Screens and popups on their stacks, played with the finger and the back key.
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "ui/UiTest.h"
#include "ui/gameui/GameUiFeature.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/modals/ModalUiScreen.h"

namespace Tolvane {
namespace {

using namespace ViewGameContextExtension;
using Drive::IsShown;
using engine::Vec2;
using testing::ElementsAre;

/// A screen that counts how often it is wired.
class CountingScreen : public ModalUiScreen, public IModalDelegate {
public:
    void AddListeners() override { ++Wirings; }
    // Resets instead of counting down, so 1 means wired once since the last removal, and a second
    // wiring without a removal shows as 2.
    void RemoveListeners() override { Wirings = 0; }

    int Wirings = 0;
};
ENGINE_COMPONENT(CountingScreen);

/// A popup that counts its shows, in which a view sets up what it is to show.
class CountingPopup : public ModalUiPopup {
public:
    void Show(Completion onComplete) override {
        ++Shows;
        ModalUiPopup::Show(std::move(onComplete));
    }

    int Shows = 0;
};
ENGINE_COMPONENT(CountingPopup);

class ModalTest : public UiTest {
protected:
    // All designs are in place before Start. Forced and Home have their back button switched off,
    // which makes them the views that the back key cannot close.
    ModalTest() {
        for (const char* name : {"PopupA", "PopupB", "PopupC"}) {
            Design(name, "Ui/Popup", "<ModalUiPopup/>");
        }
        Design("Counting", "Ui/Popup", "<CountingPopup/>");
        Design("Forced", "Ui/Popup", R"(<ModalUiPopup/><Override path="BackButton" active="false"/>)");
        Design("ScreenA", "Ui/Screen", "<CountingScreen/>");
        Design("ScreenB", "Ui/Screen", "<CountingScreen/>");
        Design("Home", "Ui/Screen", R"(<CountingScreen/><Override path="BackButton" active="false"/>)");
        Start();
    }

    static int Wirings(std::string_view screen) { return Get<CountingScreen>(screen).Wirings; }

    // Nothing may lie between the two: under the same parent, a popup at index 4 needs the dimming
    // at index 3.
    static bool IsDimmedDirectlyUnder(std::string_view popup) {
        const engine::Transform& dimming = Object("PopupDimming").transform();
        const engine::Transform& view = Object(popup).transform();
        return IsShown("PopupDimming") && dimming.Parent() == view.Parent() &&
               dimming.SiblingIndex() + 1 == view.SiblingIndex();
    }
};

TEST_F(ModalTest, TheBackKeyUnwindsScreensAndPopupsInTheOrderTheyWereShown) {
    const GameEntity home = OpenScreen("Home");
    const GameEntity screen = OpenScreen("ScreenA");
    const GameEntity lower = OpenPopup("PopupA");
    const GameEntity upper = OpenPopup("PopupB");
    // Covered views stay in the history although they are hidden, as the next line shows for Home
    // and PopupA.
    EXPECT_THAT(All().game.modalHistory().Value, ElementsAre(home, screen, lower, upper));
    EXPECT_FALSE(IsShown("Home") || IsShown("PopupA"));
    EXPECT_TRUE(IsShown("ScreenA") && IsDimmedDirectlyUnder("PopupB"));
    EXPECT_FALSE(Drive::FindTappable("ScreenA/BackButton")) << "the dimming swallows touches";

    Back();
    EXPECT_FALSE(Find("PopupB"));
    EXPECT_TRUE(IsShown("PopupA") && IsDimmedDirectlyUnder("PopupA"));
    player->Tap("PopupA/BackButton");
    Settle();
    EXPECT_FALSE(Find("PopupA") || IsShown("PopupDimming"));
    // The first press closes ScreenA. The second meets Home, which has no active back button and
    // stays.
    Back();
    Back();
    EXPECT_THAT(All().game.modalHistory().Value, ElementsAre(home));
    EXPECT_EQ(RectOf("Home").Min, Vec2(0));
    // Home was covered and came back, yet its listeners are attached only once.
    EXPECT_EQ(Wirings("Home"), 1);
}

TEST_F(ModalTest, APopupWithoutACloseButtonBlocksTheBackKeyUntilItGoes) {
    const GameEntity screen = OpenScreen("ScreenA");
    const GameEntity forced = OpenPopup("Forced");
    Back();
    // The popup ignores the key and does not pass it on to the screen below. An entity handle
    // turns false once its entity is gone, so both must still be true.
    ASSERT_TRUE(screen && forced);
    forced.isDestroyed(true);
    Settle();
    Back();
    EXPECT_FALSE(screen);
}

TEST_F(ModalTest, TheBackKeyActsOnWhatLiesOnTopThoughAnotherWasShownLater) {
    // Opened in one frame, the screen comes second and so lies on top, though it is shown first.
    const GameEntity forced = CreateGamePopup(All().game, "Forced");
    const GameEntity screen = OpenScreen("ScreenA");
    ASSERT_TRUE(Drive::FindTappable("ScreenA/BackButton"));
    Back();
    EXPECT_FALSE(screen);
    // With the screen gone the popup is on top, and this press has no effect on it.
    Back();
    EXPECT_TRUE(forced);
    forced.isDestroyed(true);

    // The other way round the popup lies on top, and holds the key until it goes.
    const GameEntity lower = CreateGameScreen(All().game, "ScreenA");
    const GameEntity upper = OpenPopup("Forced");
    EXPECT_FALSE(Drive::FindTappable("ScreenA/BackButton"));
    Back();
    EXPECT_TRUE(lower && upper);
    upper.isDestroyed(true);
    Settle();
    Back();
    EXPECT_FALSE(lower);

    // A popup that another of its stack covers waits its turn, though it lies on the app's canvas.
    const GameEntity covered = CreateAppPopup(All().game, "PopupA");
    Settle();
    const GameEntity cover = OpenPopup("PopupB");
    Back();
    // One press closes only the cover; the covered popup needs a press of its own.
    EXPECT_TRUE(covered && !cover);
    Back();
    EXPECT_FALSE(covered);

    // The app's canvas lies over the game's, and the loading overlay over both.
    const GameEntity modalPopup = CreateModalPopup(All().game, "PopupA");
    Settle();
    const GameEntity screenBelow = OpenScreen("ScreenB");
    All().app.isAsyncLoading(true);
    player->Frame();
    // Opened while the overlay is already up, and still beneath it, so the next press must close
    // nothing.
    const GameEntity popupBelow = OpenPopup("PopupB");
    Back();
    EXPECT_TRUE(modalPopup && screenBelow && popupBelow);
    All().app.isAsyncLoading(false);
    player->Frame();
    // The order follows the layers, not the time of opening: the modal popup was opened first but
    // lies on the upper canvas. The list holds copies of the handles, which turn false along with
    // their entities.
    for (const GameEntity& closed : {modalPopup, popupBelow, screenBelow}) {
        Back();
        EXPECT_FALSE(closed);
    }
}

TEST_F(ModalTest, PopupsOpenedInOneFrameEachGetTheirTurnAtTheBackKey) {
    CreateGamePopup(All().game, "PopupA");
    CreateAppPopup(All().game, "PopupB");
    OpenPopup("PopupC");
    // The popup created last is on top, so they close in reverse order, and the dimming moves down
    // to the next one each time.
    for (const char* name : {"PopupC", "PopupB", "PopupA"}) {
        EXPECT_TRUE(IsShown(name) && IsDimmedDirectlyUnder(name)) << name;
        Back();
        EXPECT_FALSE(Find(name)) << name;
    }
    // No closed popup may leave its entry behind.
    EXPECT_THAT(All().app.goBackActions().Value, testing::IsEmpty());
}

TEST_F(ModalTest, APopupOpenedBeneathAnotherInOneFrameIsShownWhenItsTurnComesAndResumedAfterwards) {
    CreateGamePopup(All().game, "Counting");
    OpenPopup("PopupA");
    const CountingPopup& lower = Get<CountingPopup>("Counting");
    // PopupA covered it from the start, so it has not been shown yet. Closing PopupA shows it for
    // the first time.
    EXPECT_EQ(lower.Shows, 0);
    Back();
    EXPECT_TRUE(IsShown("Counting"));
    EXPECT_EQ(lower.Shows, 1);
    OpenPopup("PopupB");
    Back();
    EXPECT_TRUE(IsShown("Counting"));
    // Coming back from under PopupB is a resume, not another Show, so its content is not set up
    // twice.
    EXPECT_EQ(lower.Shows, 1);
}

TEST_F(ModalTest, ClosingASuspendedPopupLeavesTheTopAloneAndAPooledOneComesBack) {
    const GameEntity lower = OpenPopup("PopupA", true);
    // Kept to compare addresses: opening the popup again must bring back this same object.
    const engine::GameObject* const pooled = Find("PopupA");
    OpenPopup("PopupB");
    // Closes the lower popup while PopupB covers it; PopupB must stay usable.
    lower.isDestroyed(true);
    player->Frame();
    EXPECT_TRUE(Drive::FindTappable("PopupB/BackButton"));
    Back();

    OpenPopup("PopupA", true);
    EXPECT_EQ(Drive::FindShown("PopupA"), pooled);
    // The reused object must be back at its full width, whatever its closing did to it.
    EXPECT_NEAR(RectOf("PopupA").Width(), 540, 0.1);
    Back();
    EXPECT_FALSE(ModalService::Instance().HasAnyModalUi());
}

TEST_F(ModalTest, AScreenIsWiredOnlyOnceItsShowHasEndedWithAllThatWasInserted) {
    const GameEntity entity = CreateGameScreen(All().game, "ScreenA");
    player->Frame();
    UiScreen& screen = Get<UiScreen>("ScreenA");
    // This tween outlasts Settle, so the show is still running when the back button is tapped, and
    // the tap must do nothing.
    screen.ShowTween().Insert(0, engine::tween::Scale(Object("ScreenA/Title"), 2, 5));
    Settle();
    player->TapAt(RectOf("ScreenA/BackButton").Center());
    EXPECT_TRUE(entity);
    EXPECT_EQ(Wirings("ScreenA"), 0);
    screen.ShowTween().Complete();
    // No frame runs in between, so the wiring has to happen within Complete itself.
    EXPECT_EQ(Wirings("ScreenA"), 1);

    const GameEntity brief = CreateGameScreen(All().game, "ScreenB");
    player->Wait(0.1F);
    brief.isDestroyed(true);
    // Stops at whichever comes first, the screen's removal or its wiring. If it was wired first,
    // the screen is still there and the next check fails.
    EXPECT_TRUE(player->RunUntil([] { return !Find("ScreenB") || Wirings("ScreenB") > 0; }, 1));
    EXPECT_FALSE(Find("ScreenB"));
}

TEST_F(ModalTest, ASwipeClosesAScreenByItsLastMovementOrElseByItsDistance) {
    // The finger goes to Turn, then to End, and with Rests it waits half a second there before it
    // lifts.
    struct Swipe {
        float Turn;
        float End;
        bool Rests;
        bool Closes;
    };
    OpenScreen("ScreenA");
    // The swipe counts from where the drag begins, and half the screen is 270 pixels.
    constexpr float Edge = 10;
    // The first swipe is short but ends moving right, so it closes. The second goes far but ends
    // moving left, so it does not. After a rest only distance counts: the drag begins at 30, so
    // 298 makes 268, short of 270, and 301 makes 271, which is enough.
    for (const Swipe swipe : {Swipe{60, 100, false, true},
                              {500, 480, false, false},
                              {200, 298, true, false},
                              {200, 301, true, true}}) {
        SCOPED_TRACE(swipe.End);
        // A swipe that did not close ScreenB leaves it open for the next round; otherwise a new
        // one is opened.
        const GameEntity top =
            Find("ScreenB") ? Get<UnityView>("ScreenB").LinkedEntity() : OpenScreen("ScreenB");
        Finger(Pointer::PointerDown, {Edge, 500});
        Finger(Pointer::PointerMove, {Edge + 20, 500});
        Finger(Pointer::PointerMove, {swipe.Turn, 500});
        Finger(Pointer::PointerMove, {swipe.End, 500});
        EXPECT_GT(RectOf("ScreenB").Min.x, 0);
        // While it is dragged, the screen below follows, its right edge touching the left edge of
        // the upper one.
        EXPECT_NEAR(RectOf("ScreenA").Max.x, RectOf("ScreenB").Min.x, 0.1);
        EXPECT_TRUE(IsShown("ScreenA"));
        player->Wait(swipe.Rests ? 0.5F : 0);
        Finger(Pointer::PointerUp, {swipe.End, 500});
        Settle();

        EXPECT_EQ(top.isEnabled(), !swipe.Closes);
        const char* const shown = swipe.Closes ? "ScreenA" : "ScreenB";
        EXPECT_EQ(RectOf(shown).Min.x, 0);
        EXPECT_EQ(Wirings(shown), 1);
        EXPECT_EQ(Object("ScreenA").ActiveSelf(), swipe.Closes);
    }

    // Even a long swipe leaves Home open, as it has no active back button.
    const GameEntity home = OpenScreen("Home");
    player->Drag({Edge, 500}, {500, 500}, 0.2F);
    EXPECT_TRUE(home);
    EXPECT_EQ(RectOf("Home").Min.x, 0);
}

TEST_F(ModalTest, TheServiceFindsAndClosesByTypeAndCategory) {
    ModalService& modals = ModalService::Instance();
    const GameEntity screen = OpenScreen("ScreenA");
    const GameEntity modalPopup = CreateModalPopup(All().game, "PopupA");
    OpenPopup("PopupB");
    EXPECT_EQ(modals.GetScreenEntity<CountingScreen>(), screen);
    // The type is on the stack, but as a screen, so a search among popups must not find it.
    EXPECT_FALSE(modals.HasPopup<CountingScreen>());
    modals.CloseAllPopups();
    // Closing all popups took PopupB but not this one, because modal popups are a category of
    // their own.
    EXPECT_EQ(modals.GetModalEntity<ModalUiPopup>(), modalPopup);
    modals.CloseModal<ModalUiPopup>();
    modals.CloseModal<CountingScreen>();
    EXPECT_FALSE(modals.HasAnyModalUi());
}

TEST_F(ModalTest, TheGameUiHidesUnderModalsAndForItsOwnBlockers) {
    Design("Hud", "Ui/Card", "<GameUiView/>");
    Design("NormalHud", "Ui/Card", "<DefaultGameUiView/>");
    CreateGameCanvasView(All().game, "Hud");
    CreateGameCanvasView(All().game, "NormalHud");
    const GameEntity popup = OpenPopup("PopupA");
    EXPECT_FALSE(IsShown("Hud") || IsShown("NormalHud"));
    // The flag is set on the popup, which stays open while both views return beneath it.
    popup.isGameUiIgnoreModal(true);
    player->Frame();
    EXPECT_TRUE(IsShown("Hud") && IsShown("NormalHud"));
    SetDefaultGameUiBlocker(All().game, this, true);
    player->Frame();
    // The default blocker hides only the DefaultGameUiView; the plain GameUiView stays.
    EXPECT_TRUE(IsShown("Hud") && !IsShown("NormalHud"));
}

TEST_F(ModalTest, TheLoadingOverlayBlocksEverythingAndOffersToCancelAfterSevenSeconds) {
    const GameEntity screen = OpenScreen("ScreenA");
    AppContext& app = All().app;
    app.isAsyncLoading(true);
    app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
    app.asyncLoadingEntity().isCancelable(true);
    player->Wait(0.1F);
    EXPECT_FALSE(IsShown("AsyncLoading/Outer"));
    // The overlay already blocks touches and the back key at this point, although its Outer part
    // is not visible yet.
    player->TapAt(RectOf("ScreenA/BackButton").Center());
    player->Back();
    player->Wait(6.5F);
    EXPECT_TRUE(screen);
    EXPECT_EQ(Get<UiImage>("AsyncLoading/Outer").Alpha(), 1);
    // About 6.6 seconds have passed: the overlay is opaque, but cancelling is not offered yet.
    EXPECT_FALSE(IsShown("AsyncLoading/CloseButton"));
    player->Tap("AsyncLoading/CloseButton");
    player->Gone("AsyncLoading", 0.1F);

    app.isAsyncLoading(true);
    // This loading was not marked cancelable, so even after 9 seconds there is no close button.
    player->Wait(9);
    EXPECT_TRUE(IsShown("AsyncLoading/Outer"));
    EXPECT_FALSE(IsShown("AsyncLoading/CloseButton"));
    app.isAsyncLoading(false);
    player->Frame();
    Back();
    EXPECT_FALSE(screen);
}

TEST_F(ModalTest, AnOverlayWhoseFlagIsClearedBeforeItIsLinkedClosesAgain) {
    All().app.isAsyncLoading(true);
    // Clears the flag as soon as any component is added in the game context, which falls in the
    // middle of creating the overlay.
    All().game.OnComponentAdded.Add({this, [] { All().app.isAsyncLoading(false); }});
    player->Frame();
    // Object throws if nothing is found, so the overlay must still exist but be inactive. Its back
    // action must be gone too, or it would go on holding the key.
    EXPECT_FALSE(Object("AsyncLoading").ActiveSelf());
    EXPECT_THAT(All().app.goBackActions().Value, testing::IsEmpty());
}

} // namespace
} // namespace Tolvane
