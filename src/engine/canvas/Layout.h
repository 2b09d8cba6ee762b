// Automatic sizes: what an object asks for, and when rectangles are worked out again.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// An index into a Vec2.
enum Axis { AxisX, AxisY };

/// The room that an object asks for along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    /// Its weight when room is left over.
    float Flexible = 0;
};

/// What the object's group or else its graphic needs, overruled by its LayoutElement.
LayoutSize MeasureLayout(const GameObject& object, Axis axis);

/// Has the layout that the object is part of worked out again before the frame is drawn.
void MarkLayoutDirty(const GameObject& object);
/// Does that work now, for code that needs the new sizes at once.
void RebuildLayouts();

/// The object's first T, if that is enabled.
template <class T>
T* EnabledComponent(const GameObject& object) {
    T* const component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

/// A component that has a say in a layout.
class LayoutPart : public Component {
protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
    virtual void MarkDirty() { MarkLayoutDirty(gameObject()); }

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            MarkDirty();
        }
    }
};

/// States an object's wishes to the group above it. A negative size is no wish.
class LayoutElement : public LayoutPart {
public:
    static constexpr float Unset = -1;

    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredWidth(float width) { Change(_preferredWidth, width); }
    void SetPreferredHeight(float height) { Change(_preferredHeight, height); }
    /// The group neither places the object nor leaves room for it.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }

    bool HasWish(Axis axis) const;
    LayoutSize Overrule(LayoutSize size, Axis axis) const;

    ENGINE_FIELDS_AFTER(Component, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth,
                        _flexibleHeight, _ignoreLayout)

private:
    LayoutSize Wish(Axis axis) const;

    float _minWidth = Unset;
    float _minHeight = Unset;
    float _preferredWidth = Unset;
    float _preferredHeight = Unset;
    float _flexibleWidth = Unset;
    float _flexibleHeight = Unset;
    bool _ignoreLayout = false;
};

/// Gives its object the size that its group, text or LayoutElement prefers.
class ContentSizeFitter : public LayoutPart {
public:
    bool Fits(Axis axis) const { return axis == AxisX ? _width : _height; }

    ENGINE_FIELDS_AFTER(Component, _width, _height)

private:
    bool _width = false;
    bool _height = false;
};

} // namespace engine
