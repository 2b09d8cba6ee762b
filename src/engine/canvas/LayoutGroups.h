// Components that place their object's children in a row, a column or a grid.
#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Layout.h"

#include <vector>

namespace engine {

class Field;

struct Margins {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const Margins&) const = default;
};

/// "left bottom right top", or one number for all four.
void ReadField(const Field& field, Margins& margins);

/// Places the active children from the left and from the top, taking over their anchors.
class LayoutGroup : public LayoutPart {
public:
    const Margins& Padding() const { return _padding; }
    void SetPadding(const Margins& padding) { Change(_padding, padding); }

    virtual LayoutSize Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) const = 0;

    ENGINE_FIELDS_AFTER(Component, _padding, _childAlignment)

protected:
    std::vector<RectTransform*> Members() const;
    float PaddingAlong(Axis axis) const;
    /// The object's size inside its padding.
    float Room(Axis axis) const;
    /// How much of the room that is left over goes before the children.
    float LeadingShare(Axis axis) const;
    /// `offset` counts from the left or the top of the room.
    void Place(RectTransform& child, Axis axis, float offset, float size) const;

private:
    void OnChildrenChanged() override { MarkDirty(); }

    Margins _padding;
    Alignment _childAlignment = Alignment::Center;
};

/// A child keeps its own size along an axis, unless the group controls or expands that axis or the child has
/// a LayoutElement or ContentSizeFitter for it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) const override;

    ENGINE_FIELDS_AFTER(LayoutGroup, _spacing, _controlWidth, _controlHeight, _expandWidth, _expandHeight)

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    /// Without the padding.
    LayoutSize MeasureChildren(Axis axis) const;
    void ArrangeAlong(Axis axis) const;
    void ArrangeAcross(Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(AxisX) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(AxisY) {}
};

/// Equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) const override;

    ENGINE_FIELDS_AFTER(LayoutGroup, _cellSize, _spacing, _columns)

private:
    int ColumnCount() const;
    float Extent(Axis axis, int cellCount) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    /// 0 is as many as fit.
    int _columns = 0;
};

} // namespace engine
