/*
 * Checks where canvas elements land on the screen after the scaler and the row, column, grid and
 * content-fitting components have worked. A test builds a small tree from XML, runs frames where a
 * change needs them, and compares areas written as "left bottom right top", with y growing
 * upwards. The expected numbers rest on a screen that starts at 400 by 800, so a test that needs
 * another size sets it itself.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Screen.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ScalerKeepsTheReferenceWholeOnAnyScreen) {
    // The scale is the smaller of the two ratios of screen to reference. Here both are 0.5, so 100
    // units become 50 pixels.
    GameObject& canvas = Make(R"(<Rect><Canvas/><CanvasScaler ReferenceResolution="800 1600"/>
        <Rect name="Corner" anchor="top-right" pivot="1" size="100"/></Rect>)");
    EXPECT_EQ(Area("Corner"), "350 750 400 800");

    // Now the ratios are 600/800 and 400/1600. The smaller, 0.25, makes the canvas 2400 by 1600
    // units, wider than the reference but never smaller than it.
    Screen::SetSize({600, 400});
    EXPECT_EQ(canvas.rectTransform().Size(), Vec2(2400, 1600));
    EXPECT_EQ(Area("Corner"), "575 375 600 400");

    // Height no longer decides: 600/1200 is 0.5 and 400/400 is 1, so the corner measures 50
    // pixels.
    canvas.RequireComponent<CanvasScaler>().SetReferenceResolution({1200, 400});
    EXPECT_EQ(Area("Corner"), "550 350 600 400");
}

TEST_F(LayoutTest, RowSharesSpareRoomAndShrinksWhenShort) {
    // Padding reads left, bottom, right, top. Of 400, 40 goes to padding and 20 to two gaps; the
    // children want 40, 100 and 20, which leaves 180. Flexible widths 1 and 2 split it into 60 and
    // 120, giving One 160 and Three 140.
    Show(R"(<Rect name="Row" anchor="fill-bottom" pivot="0.5 0" size="0 100">
        <HorizontalLayoutGroup Padding="10 0 30 20" Spacing="10" ChildAlignment="Top"/>
        <Rect name="Fixed" size="40"/>
        <Rect name="One" size="20"><LayoutElement PreferredWidth="100" FlexibleWidth="1"/></Rect>
        <Rect name="Three"><LayoutElement MinWidth="20" FlexibleWidth="2" FlexibleHeight="1"/></Rect>
      </Rect>)");
    EXPECT_EQ(Area("Fixed"), "10 40 50 80");
    EXPECT_EQ(Area("One"), "60 60 220 80");
    EXPECT_EQ(Area("Three"), "230 0 370 80");

    // Only 110 remains after padding and gaps. Fixed keeps its 40 and Three its minimum of 20, so
    // One, which has no minimum, shrinks to 50.
    Screen::SetSize({170, 800});
    RunFrames();
    EXPECT_EQ(Area("One"), "60 60 110 80");
    EXPECT_EQ(Area("Three"), "120 0 140 80");

    // Inactive and ignored children take neither width nor a gap, so Three gets the whole 130
    // between the paddings.
    Object("Fixed").SetActive(false);
    Object("One").RequireComponent<LayoutElement>().SetIgnoreLayout(true);
    RunFrames();
    EXPECT_EQ(Area("Three"), "10 0 140 80");
}

TEST_F(LayoutTest, CardGrowsWithItsWrappedTextWithinOneFrame) {
    Show(R"(<Rect name="Card" anchor="top" pivot="0.5 1" size="200 0">
        <VerticalLayoutGroup Padding="10" ExpandWidth="true" ControlHeight="true"/><ContentSizeFitter Height="true"/>
        <Rect><VerticalLayoutGroup ExpandWidth="true" ControlHeight="true"/>
          <Rect name="Body"><Text FontSize="20" Text="Short"/></Rect>
        </Rect>
        <Rect name="Button"><LayoutElement PreferredHeight="50"/></Rect>
      </Rect>)");
    Text& body = Object("Body").RequireComponent<Text>();
    // The new text changes the height of Body, then of the column around it, then of the card, so
    // the change has to climb through two nested groups.
    body.SetText("A longer text that has to take several lines");
    RunFrames();
    EXPECT_EQ(body.Layout().LineCount(), 3);
    EXPECT_FALSE(body.Overflows());
    // The 70 is the button's 50 plus padding of 10 above and below.
    EXPECT_NEAR(Object("Card").rectTransform().Size().y, body.rectTransform().Size().y + 70, 0.01);
    EXPECT_NEAR(ScreenRect(Object("Button").rectTransform()).Max.y, ScreenRect(body.rectTransform()).Min.y,
                0.01);
}

TEST_F(LayoutTest, GridTakesTheColumnsThatFitAndFollowsItsChildren) {
    Show(R"(<Rect name="Grid" anchor="fill-top" pivot="0.5 1">
        <GridLayoutGroup CellSize="150 100" Spacing="20 10" ChildAlignment="Top"/><ContentSizeFitter Height="true"/>
        <Rect name="A"/><Rect name="B"/><Rect name="C"/></Rect>)");
    // Two columns take 150 + 20 + 150 = 320; a third would need 490. The block is centred with 40
    // on either side, and the lone C starts at the block's left edge instead of being centred in
    // its row.
    EXPECT_EQ(Area("B"), "210 700 360 800");
    EXPECT_EQ(Area("C"), "40 590 190 690");
    EXPECT_EQ(Area("Grid"), "0 590 400 800");

    Object("A").Destroy();
    RunFrames(2);
    EXPECT_EQ(Area("C"), "210 700 360 800");
    EXPECT_EQ(Area("Grid"), "0 700 400 800");
}

TEST_F(LayoutTest, SpacingAndPaddingThatCodeSetsFrameByFrameReflowEachFrame) {
    Show(R"(<Rect name="Column" anchor="fill-top" pivot="0.5 1">
        <VerticalLayoutGroup ExpandWidth="true"/><ContentSizeFitter Height="true"/>
        <Rect name="A" size="0 100"/><Rect name="B" size="0 100"/></Rect>
      <Rect name="Grid" anchor="fill-bottom" pivot="0.5 0" size="0 200">
        <GridLayoutGroup CellSize="100 100" ChildAlignment="TopLeft"/><Rect name="Cell"/></Rect>)");
    auto& column = Object("Column").RequireComponent<VerticalLayoutGroup>();
    // The last value is smaller than the one before it, so the column must shrink as well as grow.
    for (const float spacing : {10.0F, 25.0F, 0.0F}) {
        column.SetSpacing(spacing);
        RunFrames();
        EXPECT_EQ(Area("B"), fmt::format("0 {0} 400 {1}", 600 - spacing, 700 - spacing));
        EXPECT_EQ(Area("Column"), fmt::format("0 {} 400 800", 600 - spacing));
    }
    // The cell moves 30 from the left and 20 down from the grid's top at 200, so it spans 80 to
    // 180 in height.
    Object("Grid").RequireComponent<GridLayoutGroup>().SetPadding({30, 0, 0, 20});
    RunFrames();
    EXPECT_EQ(Area("Cell"), "30 80 130 180");
}

TEST_F(LayoutTest, NothingIsLaidOutAtRestOrWhileMoving) {
    struct CountingColumn : VerticalLayoutGroup {
        mutable int Count = 0;
        void Arrange(Axis axis) const override {
            ++Count;
            VerticalLayoutGroup::Arrange(axis);
        }
    };
    Show(R"(<Rect name="Card"><ContentSizeFitter Height="true"/><Rect><Text Text="Hi"/></Rect></Rect>)");
    const auto& column = Object("Card").AddComponent<CountingColumn>();
    RunFrames();
    // One call for each axis: a single layout pass.
    EXPECT_EQ(column.Count, 2);

    // Position and scale change nothing that the layout depends on, so the count must stay as it
    // was.
    column.rectTransform().SetAnchoredPosition({30, 40});
    column.transform().SetLocalScale(Vec3(0.8F));
    RunFrames(3);
    EXPECT_EQ(column.Count, 2);
}

} // namespace
} // namespace engine
