/*
 * Builds small widget trees from markup, drives them with pointer, wheel and key input, runs
 * frames and reads back where things ended up. Images are judged by the places of their drawn
 * vertices, scroll views by the offset of their content, and the input field by the changes it
 * reports. The screen is 400 wide and 800 high with y growing upwards, and the expected numbers
 * follow from that. Events sent straight through Input need a frame run before their effect is
 * read.
 */
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

class ImageTest : public CanvasTest {
protected:
    ImageTest() {
        assets.Write("art/Frame.svg", R"(<svg width="60" height="40" data-border="20 10 20 10"/>)");
        assets.Write("art/Wide.svg", R"(<svg width="60" height="30"/>)");
    }

    /// The distinct places of the drawn vertices along an axis.
    static std::set<long> Edges(const GameObject& canvas, Axis axis) {
        // Rounding to whole units merges vertices that meet at a shared edge, so a sliced image
        // yields its cut lines and an image that draws nothing yields an empty set.
        DrawList list;
        PaintCanvas(canvas, list, nullptr);
        std::set<long> edges;
        for (const auto& vertex : list.Vertices()) {
            edges.insert(std::lround(vertex.Position[axis]));
        }
        return edges;
    }
};

TEST_F(ImageTest, SlicesFillsAndKeepsItsShape) {
    // Borders of 20 + 20 do not fit a width of 20, so they halve to 10, and the vertical ones
    // shrink with them from 10 to 5 although the height has room. A fill of 0.25 cuts 200 at 50,
    // past the left border, and so keeps the line at 20. From the top it leaves 75 to 100. The 2:1
    // sprite in a square of 100 becomes 50 high and is centred, 25 to 75.
    const struct {
        const char* Size;
        const char* Attributes;
        std::set<long> X, Y;
    } cases[] = {
        {"200 100", "Sprite='Frame'", {0, 20, 180, 200}, {0, 10, 90, 100}},
        {"20 100", "Sprite='Frame'", {0, 10, 20}, {0, 5, 95, 100}},
        {"200 100", "Sprite='Frame' FillAmount='0.25'", {0, 20, 50}, {0, 10, 90, 100}},
        {"200 100", "FillAmount='0.25' FillOrigin='Top'", {0, 200}, {75, 100}},
        {"100 100", "Sprite='Wide' PreserveAspect='true'", {0, 100}, {25, 75}},
        {"200 100", "FillAmount='0'", {}, {}},
    };
    for (const auto& [size, attributes, x, y] : cases) {
        const GameObject& canvas =
            Show(fmt::format("<Rect anchor='0 0' pivot='0' size='{}'><Image {}/></Rect>", size, attributes));
        EXPECT_EQ(Edges(canvas, AxisX), x) << attributes;
        EXPECT_EQ(Edges(canvas, AxisY), y) << attributes;
    }
}

TEST_F(ImageTest, FollowsItsRectangleAlsoWhenThatChangedWhileHidden) {
    const GameObject& canvas = Show(R"(<Rect anchor="fill"><Slider Value="0.25"/>
        <Rect name="Fill"><Image Sprite="Wide"/></Rect></Rect>)");
    // The slider sizes the object named Fill: 0.25 of the 400 wide screen is 100.
    EXPECT_EQ(Edges(canvas, AxisX), (std::set<long>{0, 100}));

    Object("Fill").SetActive(false);
    // The value 7 is clamped to the full range, hence 400 below. It changes while the image is
    // inactive, so geometry kept from before would still end at 100.
    canvas.GetComponentInChildren<Slider>()->SetValue(7);
    Object("Fill").SetActive(true);
    EXPECT_EQ(Edges(canvas, AxisX), (std::set<long>{0, 400}));

    Object("Fill").RequireComponent<Image>().SetNativeSize();
    // The native width of 60 lies evenly about x = 0.
    EXPECT_EQ(Edges(canvas, AxisX), (std::set<long>{-30, 30}));
}

using TextTest = CanvasTest;

TEST_F(TextTest, FindsTheLinkUnderAPointOfTheScreen) {
    Show(
        R"(<Rect name="Label" anchor="0 0" pivot="0" size="150 100" scale="2"><Text FontSize="20" Alignment="BottomLeft"/></Rect>)");
    // Scale 2 makes the label cover 300 by 200 of the screen and its lines about 40 high, so y =
    // 20 is in the second line and y = 70 in the first. LinkAt has to undo that scale.
    Text& text = Object("Label").RequireComponent<Text>();
    text.SetText("<link=first>Terms</link> and\n<link=second>Privacy</link>");
    EXPECT_EQ(text.LinkAt({40, 70})->Id, "first");
    EXPECT_EQ(text.LinkAt({40, 20})->Text, "Privacy");
    EXPECT_EQ(text.LinkAt({190, 70}), nullptr);
    EXPECT_EQ(Input::Current().ObjectAt({40, 20}), &Object("Label"));
}

/// A view 400 high on a content 1400 high.
class ScrollRectTest : public CanvasTest {
protected:
    // The content hangs from its top edge, so this is 0 at the top and 1400 - 400 = 1000 at the
    // end.
    float Scrolled() const { return list.Content().AnchoredPosition().y; }

    ScrollRect& list = *Show(R"(<Rect anchor="0 0 1 0.5"><ScrollRect/><RectMask/>
        <Rect name="Content" anchor="fill-top" pivot="0.5 1" size="0 1400"/>
        <Rect name="VerticalScrollbar" anchor="1 0 1 1" pivot="1 0.5" size="10 0"/></Rect>)")
                            .GetComponentInChildren<ScrollRect>();
};

TEST_F(ScrollRectTest, FollowsTheFingerAndStaysWhenItLiftsAtRest) {
    Press({100, 100});
    // These first 20 units start the drag and do not scroll. The content then follows from 120 to
    // 370, which is 250, and ignores the sideways 60.
    MoveTo({100, 120});
    MoveTo({160, 370}, 10);
    // Resting before the lift lets the finger's speed die away; without it the content would glide
    // on.
    RunSeconds(0.2F);
    Lift();
    RunSeconds(1);
    EXPECT_EQ(Area("Content"), "0 -750 400 650");
    // The position counts from the bottom: 1 - 250 / 1000. The handle is 400 * 400 / 1400 = 114
    // high and starts at 0.75 * (400 - 114) = 214.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.75, 1e-4);
    EXPECT_EQ(Area("VerticalScrollbar"), "390 214 400 329");
}

TEST_F(ScrollRectTest, GlidesAfterAFlickUntilItIsCaught) {
    Press({100, 100});
    MoveTo({100, 220}, 6);
    Lift();
    RunSeconds(0.3F);
    // The finger covered 120, so anything beyond that came from the glide.
    EXPECT_GT(Scrolled(), 250);

    Press({100, 100});
    const float caught = Scrolled();
    RunSeconds(0.3F);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollRectTest, SpringsBackFromBothEnds) {
    Press({100, 390});
    MoveTo({100, 90}, 10);
    // The finger pulls 300 past the top, but the content gives way by less than 200 because it
    // resists beyond its ends.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    Lift();
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    Press({100, 10});
    MoveTo({100, 390}, 3);
    Lift();
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 1000, 0.01);
}

TEST_F(ScrollRectTest, WheelStopsAtTheEndsAndShortContentRestsAtItsPivot) {
    Input::Current().Wheel({100, 100}, -100);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 1000, 0.01);

    list.Content().SetSizeDelta({0, 100});
    // Zero asks for the bottom, but content of 100 in a view of 400 has no range to scroll. It
    // rests at its pivot, the top, and the bar hides.
    list.SetVerticalNormalizedPosition(0);
    RunFrames();
    EXPECT_EQ(Area("Content"), "0 300 400 400");
    EXPECT_FALSE(Object("VerticalScrollbar").ActiveSelf());
}

/// A view 400 high on rows of 100 that are made at run time.
class RowListTest : public CanvasTest {
protected:
    void Rebuild(int count) {
        for (Transform* row : content.transform().Children()) {
            row->gameObject().Destroy();
        }
        for (int row = 0; row < count; ++row) {
            GameObject::CreateRect(fmt::format("Row{}", row), &content.transform())
                .AddComponent<LayoutElement>()
                .SetPreferredHeight(100);
        }
    }

    ScrollRect& list = *Show(R"(<Rect anchor="0 0 1 0.5"><ScrollRect/><RectMask/>
        <Rect name="Content" anchor="fill-top" pivot="0.5 1">
          <VerticalLayoutGroup ExpandWidth="true"/><ContentSizeFitter Height="true"/></Rect></Rect>)")
                            .GetComponentInChildren<ScrollRect>();
    // Must stay declared after list, which it reads while the fixture is built.
    GameObject& content = list.Content().gameObject();
};

TEST_F(RowListTest, RowsRebuiltInTheMiddleOfAScrollBringItToRestWithinThem) {
    const struct {
        const char* What;
        bool WhileDragging;
        int Rows;
        /// Of the content's top over the view's, once at rest.
        float Low, High;
    } cases[] = {
        {"fewer rows in a glide", false, 6, 0, 200},
        {"fewer rows than fill the view in a glide", false, 3, 0, 0},
        {"fewer rows under the finger", true, 5, 0, 100},
        {"more rows under the finger", true, 40, 0, 3600},
    };
    for (const auto& [what, whileDragging, rows, low, high] : cases) {
        Rebuild(20);
        list.SetVerticalNormalizedPosition(1);
        RunFrames();
        Press({100, 100});
        MoveTo({100, 300}, 4);
        if (!whileDragging) {
            Lift();
        }
        Rebuild(rows);
        RunFrames(2);
        // In the glide cases the finger is already up, so this pulls the list in the dragging
        // cases alone.
        MoveTo({100, 350}, 2);
        Lift();
        RunSeconds(2);
        EXPECT_EQ(content.transform().Children().size(), static_cast<std::size_t>(rows)) << what;
        EXPECT_THAT(list.Content().AnchoredPosition().y,
                    testing::AllOf(testing::Ge(low - 0.01F), testing::Le(high + 0.01F)))
            << what;
        EXPECT_THAT(list.VerticalNormalizedPosition(), testing::AllOf(testing::Ge(0), testing::Le(1)))
            << what;
    }
}

TEST_F(RowListTest, AListPooledInMidGlideComesBackAtRestAndScrollsAgain) {
    Rebuild(20);
    Press({100, 100});
    MoveTo({100, 250}, 4);
    Lift();
    RunFrames();
    GameObject& view = list.gameObject();
    view.SetActive(false);
    RunSeconds(1);
    view.SetActive(true);
    const float pooledAt = list.Content().AnchoredPosition().y;
    RunSeconds(1);
    // Speed left over from before the pooling would show up here as movement.
    EXPECT_EQ(list.Content().AnchoredPosition().y, pooledAt);

    Press({100, 100});
    MoveTo({100, 150}, 5);
    RunSeconds(0.2F);
    Lift();
    // The drag covers 50, less the part that is used up before it counts as a drag.
    EXPECT_GT(list.Content().AnchoredPosition().y, pooledAt + 30);
}

class InputFieldTest : public CanvasTest {
protected:
    void Type(std::string text, std::initializer_list<Key> thenKeys = {}) {
        Input::Current().TypeText(std::move(text));
        for (const Key key : thenKeys) {
            Input::Current().KeyDown(key);
        }
        RunFrames();
    }

    InputField& field = *Show(R"(<Rect size="200 50"><InputField CharacterLimit="40"/><RectMask/>
        <Rect name="Label" anchor="fill"><Text FontSize="30"/></Rect><Rect name="Placeholder"/></Rect>)")
                             .GetComponentInChildren<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    std::vector<std::string> changes;
    field.ValueChanged.Add({this, [&](const std::string& text) { changes.push_back(text); }});
    Type("lost");
    Tap({200, 400});
    // The line break is dropped, giving "мяч". Left and Backspace take out "я", Delete at the
    // start takes "м", and Backspace at the start and Delete at the end change nothing and report
    // nothing. These letters have two bytes each in UTF-8, so removing single bytes would break
    // them.
    Type("мя\nч", {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete});
    Type("!");
    EXPECT_FALSE(Object("Placeholder").ActiveSelf());
    // The field spans x from 100 to 300, so this tap puts the caret before the first letter.
    Tap({101, 400});
    Type("¡");
    Tap({10, 10});
    Type("lost");
    EXPECT_THAT(changes, testing::ElementsAre("мяч", "мч", "ч", "ч!", "¡ч!"));
}

TEST_F(InputFieldTest, ShowsTagsAsTypedAndKeepsTheCaretInSight) {
    Tap({200, 400});
    Type("<link=a>" + std::string(50, 'w'));
    // The 58 characters are cut to the limit of 40. If the tag were parsed, its 8 characters would
    // leave no glyphs.
    EXPECT_EQ(Object("Label").RequireComponent<Text>().Layout().Glyphs().size(), 40U);
    EXPECT_NEAR(ScreenRect(Object("Caret").rectTransform()).Max.x, 300, 0.01);
    Type("", {Key::Home});
    EXPECT_NEAR(ScreenRect(Object("Caret").rectTransform()).Min.x, 100, 0.01);
}

} // namespace
} // namespace engine
