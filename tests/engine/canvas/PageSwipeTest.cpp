/*
 * Plays pointer drags on a page that holds both a swipe detector and a vertical list, and checks
 * which of the two reacts. The fixture records each reported swipe as a bool, true for a drag to
 * the left, and the tests compare that record with how far the list's content moved. While a
 * sideways drag lasts the list's vertical scrolling is switched off, and it must have its former
 * setting back afterwards.
 */
#include "engine/canvas/PageSwipe.h"
#include "engine/canvas/ScrollRect.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

/// A page 400 wide whose list shows 400 of a content 1400 high, scrolled to the middle.
class PageSwipeTest : public CanvasTest {
protected:
    PageSwipeTest() {
        swipe.Swiped.Add({this, [this](bool forward) { swipes.push_back(forward); }});
        list.SetVerticalNormalizedPosition(0.5F);
        RunFrames();
    }

    float Scrolled() const { return list.Content().AnchoredPosition().y; }

    /// Presses at the middle, moves by `first` in one step and then by `then` in `steps` more, and lifts.
    void Drag(Vec2 first, Vec2 then, int steps) {
        // The first step is separate because its direction decides who gets the drag; the number
        // of later steps sets the speed.
        Press({200, 200});
        MoveTo(Vec2(200, 200) + first);
        MoveTo(Input::PointerPosition() + then, steps);
        Lift();
    }

    // These members are initialised in the order they are declared, before the constructor's body
    // runs, so page must stay ahead of swipe and list, which are looked up in it.
    GameObject& page = Show(R"(<Rect anchor="0 0 1 0.5"><PageSwipe/><ScrollRect/><RectMask/>
        <Rect name="Content" anchor="fill-top" pivot="0.5 1" size="0 1400"/></Rect>)");
    PageSwipe& swipe = *page.GetComponentInChildren<PageSwipe>();
    ScrollRect& list = *page.GetComponentInChildren<ScrollRect>();
    std::vector<bool> swipes;
};

TEST_F(PageSwipeTest, TurnsOnePageForAQuickSidewaysDragAndHoldsTheListStill) {
    const struct {
        const char* What;
        Vec2 First, Then;
        int Steps;
        std::vector<bool> Swipes;
    } cases[] = {
        {"a flick to the left", {-12, 2}, {-150, -40}, 3, {true}},
        {"a flick to the right", {12, -3}, {150, 60}, 2, {false}},
        {"a long fast drag, which turns only one", {-12, 0}, {-390, 0}, 6, {true}},
        {"a slow sideways drag", {-12, 0}, {-150, 0}, 10, {}},
    };
    for (const auto& [what, first, then, steps, expected] : cases) {
        swipes.clear();
        const float before = Scrolled();
        Drag(first, then, steps);
        // Time for any leftover scrolling speed to show itself before the position is compared.
        RunSeconds(1);
        EXPECT_EQ(swipes, expected) << what;
        EXPECT_EQ(Scrolled(), before) << what;
        EXPECT_TRUE(list.Vertical()) << what;
    }
}

TEST_F(PageSwipeTest, LeavesADragThatStartsUprightToTheList) {
    const float before = Scrolled();
    // The later 200 sideways is fast enough for a flick, yet the upright start has already given
    // the drag to the list, which follows the 72 upwards.
    Drag({3, 12}, {-200, 60}, 2);
    EXPECT_TRUE(swipes.empty());
    EXPECT_GT(Scrolled(), before + 60);
}

TEST_F(PageSwipeTest, HoldsTheListAlsoWhenItHearsTheDragFirst) {
    // ScrollRect comes before PageSwipe here, the reverse of the fixture's page. That page covers
    // the same area, so it is switched off to leave the press to this one.
    GameObject& later = Show(R"(<Rect anchor="0 0 1 0.5"><ScrollRect/><PageSwipe/><RectMask/>
        <Rect name="Content" anchor="fill-top" pivot="0.5 1" size="0 1400"/></Rect>)");
    page.SetActive(false);
    ScrollRect& other = *later.GetComponentInChildren<ScrollRect>();
    const float before = other.Content().AnchoredPosition().y;
    Press({200, 200});
    // As much up as sideways, and still the list must not follow.
    MoveTo({185, 215});
    MoveTo({20, 260}, 3);
    Lift();
    RunSeconds(1);
    EXPECT_EQ(other.Content().AnchoredPosition().y, before);
}

TEST_F(PageSwipeTest, KeepsAListThatDoesNotScrollUprightSo) {
    list.SetVertical(false);
    Drag({-12, 0}, {-150, 0}, 2);
    EXPECT_EQ(swipes, std::vector<bool>{true});
    // The setting from before the drag comes back, not simply true.
    EXPECT_FALSE(list.Vertical());
}

TEST_F(PageSwipeTest, APagePooledInMidSwipeGivesItsListBack) {
    Press({200, 200});
    MoveTo({188, 200});
    MoveTo({176, 200});
    EXPECT_FALSE(list.Vertical());
    // The page goes inactive with the pointer still down, so the lift comes while it cannot take
    // part; the list must be released all the same.
    page.SetActive(false);
    Lift();
    page.SetActive(true);
    EXPECT_TRUE(list.Vertical());

    const float before = Scrolled();
    RunSeconds(0.5F);
    EXPECT_EQ(Scrolled(), before);
    // An ordinary upright drag shows that the list really scrolls again, and that nothing of the
    // broken-off swipe is reported late.
    Drag({0, 12}, {0, 100}, 4);
    EXPECT_GT(Scrolled(), before + 100);
    EXPECT_TRUE(swipes.empty());
}

} // namespace
} // namespace engine
