/*
 * Measures and places the children of a row, a column or a grid, one axis at a time. Measure
 * reports the room that the group asks for, and Arrange shares out the room that its rectangle
 * really has. Offsets count from the padded left or top edge, and Place alone turns them into
 * anchored positions. Widths must be arranged before heights, since a grid's rows follow from its
 * width.
 */
#include "engine/canvas/LayoutGroups.h"

#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup);
ENGINE_COMPONENT(VerticalLayoutGroup);
ENGINE_COMPONENT(GridLayoutGroup);

namespace {

/// Keeps rounding from costing a grid its last column.
constexpr float ColumnTolerance = 0.01F;

bool AsksForSize(const GameObject& object, Axis axis) {
    const auto* const element = EnabledComponent<LayoutElement>(object);
    const auto* const fitter = EnabledComponent<ContentSizeFitter>(object);
    // Lets a child that asks for a size be measured by its wishes even when the group does not
    // control that axis.
    return (element && element->HasWish(axis)) || (fitter && fitter->Fits(axis));
}

} // namespace

void ReadField(const Field& field, Margins& margins) {
    Vec4 sides{0};
    ReadField(field, sides);
    margins = {sides[0], sides[1], sides[2], sides[3]};
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : transform().Children()) {
        const auto* const element = EnabledComponent<LayoutElement>(child->gameObject());
        // A disabled LayoutElement is not consulted, so its wish to be ignored has no effect.
        if (child->AsRect() && child->gameObject().ActiveSelf() && !(element && element->IgnoreLayout())) {
            members.push_back(child->AsRect());
        }
    }
    return members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == AxisX ? _padding.Left + _padding.Right : _padding.Bottom + _padding.Top;
}

float LayoutGroup::Room(Axis axis) const {
    return rectTransform().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::LeadingShare(Axis axis) const {
    const Vec2 place = ToFraction(_childAlignment);
    // The fraction's y grows upwards but offsets count from the top, hence the flip.
    return axis == AxisX ? place.x : 1 - place.y;
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) const {
    Vec2 sizes = child.Size();
    Vec2 position = child.AnchoredPosition();
    sizes[axis] = size;
    // Heights run down from the top edge into negative y. Top padding 10, offset 20 and size 30
    // put the low edge at -60, and a pivot of 0.5 puts the position at -45.
    const float lowEdge = axis == AxisX ? _padding.Left + offset : -(_padding.Top + offset + size);
    position[axis] = lowEdge + size * child.Pivot()[axis];
    // The size was read before this, because joining the anchors of a stretched child would change
    // its size on the other axis too.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

LayoutSize LinearLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
    const bool controls = axis == AxisX ? _controlWidth : _controlHeight;
    const bool expands = axis == AxisX ? _expandWidth : _expandHeight;
    if (!controls && !expands && !AsksForSize(child.gameObject(), axis)) {
        // The least and the preferred size are both the present one, so such a child neither
        // shrinks nor grows.
        return {child.Size()[axis], child.Size()[axis]};
    }
    LayoutSize size = MeasureLayout(child.gameObject(), axis);
    // Expanding gives a weight of at least 1; a larger one of the child's own stays.
    size.Flexible = std::max(size.Flexible, expands ? 1.0F : 0.0F);
    return size;
}

LayoutSize LinearLayoutGroup::MeasureChildren(Axis axis) const {
    LayoutSize total;
    // Zero for the first child, so three children have two gaps and an empty group has none.
    float gap = 0;
    for (const RectTransform* child : Members()) {
        const LayoutSize size = MeasureChild(*child, axis);
        if (axis == _direction) {
            total = {total.Min + gap + size.Min, total.Preferred + gap + size.Preferred,
                     total.Flexible + size.Flexible};
        } else {
            total = {std::max(total.Min, size.Min), std::max(total.Preferred, size.Preferred)};
        }
        gap = _spacing;
    }
    return total;
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) const {
    const LayoutSize children = MeasureChildren(axis);
    // The children's weight is not passed on, so a nested group does not claim spare room just
    // because its children would.
    return {children.Min + PaddingAlong(axis), children.Preferred + PaddingAlong(axis)};
}

void LinearLayoutGroup::Arrange(Axis axis) const {
    axis == _direction ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) const {
    // The gaps are in both totals alike, so they never shrink.
    const LayoutSize total = MeasureChildren(axis);
    const float room = Room(axis);
    // Short of room, all shrink towards their least size alike; spare room goes to the flexible ones.
    const float fulfilment = InverseLerp(total.Min, total.Preferred, room);
    // With 260 of room for a preferred 200, weights of 1 and 2 make 20 per weight, and the
    // children grow by 20 and 40.
    const float perWeight = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0F) / total.Flexible : 0;
    const float used = Lerp(total.Min, total.Preferred, fulfilment) + perWeight * total.Flexible;

    // Flexible children use up the spare room, so the alignment shows only where there are none.
    float offset = (room - used) * LeadingShare(axis);
    for (RectTransform* child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        const float size = Lerp(wish.Min, wish.Preferred, fulfilment) + perWeight * wish.Flexible;
        Place(*child, axis, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) const {
    const float room = Room(axis);
    for (RectTransform* child : Members()) {
        const LayoutSize wish = MeasureChild(*child, axis);
        // A flexible child fills the room and another is cut down to it, but never below its least
        // size: with a minimum of 60 in a room of 50 it gets 60 and sticks out.
        const float size = std::max(wish.Min, wish.Flexible > 0 ? room : std::min(wish.Preferred, room));
        Place(*child, axis, (room - size) * LeadingShare(axis), size);
    }
}

int GridLayoutGroup::ColumnCount() const {
    if (_columns > 0) {
        return _columns;
    }
    // At least 1, so that cells without a size do not lead to a division by zero.
    const float pitch = std::max(_cellSize.x + _spacing.x, 1.0F);
    // The last column needs no gap after it, so one spacing is added first: cells of 100 with gaps
    // of 10 in a room of 320 give 330 / 110, three columns.
    return std::max(1, static_cast<int>((Room(AxisX) + _spacing.x + ColumnTolerance) / pitch));
}

float GridLayoutGroup::Extent(Axis axis, int cellCount) const {
    const int columns = ColumnCount();
    // Rows are rounded up: 7 cells in 3 columns take 3 rows. The width counts all the columns,
    // even those that too few cells leave empty.
    const int count = axis == AxisX ? columns : (cellCount + columns - 1) / columns;
    // Without the check an empty grid would be one spacing less than nothing in height.
    return count == 0 ? 0 : static_cast<float>(count) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
    const float size = Extent(axis, static_cast<int>(Members().size())) + PaddingAlong(axis);
    // A grid free to choose its columns can shrink to a single one, so its least width is one
    // cell.
    const bool canRewrap = axis == AxisX && _columns <= 0;
    return {canRewrap ? _cellSize.x + PaddingAlong(axis) : size, size};
}

void GridLayoutGroup::Arrange(Axis axis) const {
    const std::vector<RectTransform*> cells = Members();
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnCount();
    // The block of cells is aligned as a whole, so a last row that is not full still starts at the
    // first column.
    const float start = (Room(axis) - Extent(axis, count)) * LeadingShare(axis);
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(axis == AxisX ? i % columns : i / columns);
        Place(*cells[i], axis, start + place * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

} // namespace engine
