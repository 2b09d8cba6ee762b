/*
 * Queues the roots of outdated layouts and works them out in the engine's layout phase, or sooner
 * when RebuildLayouts is called. A marked object is traced up through the enabled groups directly
 * above it, and LayOut then goes down from that root, one axis at a time. The sizes it uses come
 * from MeasureLayout, which asks a group or else a graphic and lets a LayoutElement overrule the
 * answer.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/core/Guarded.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <deque>

namespace engine {

ENGINE_COMPONENT(LayoutElement);
ENGINE_COMPONENT(ContentSizeFitter);

namespace {

/// The topmost object whose layout can depend on this one.
GameObject& LayoutRoot(const GameObject& object) {
    const Transform* const parent = object.transform().Parent();
    // The climb ends at the first parent without an enabled group, even if there is another group
    // further up.
    return parent && EnabledComponent<LayoutGroup>(parent->gameObject()) ? LayoutRoot(parent->gameObject())
                                                                         : object.transform().gameObject();
}

void LayOut(const GameObject& object, Axis axis) {
    // The fitter comes before the group, which shares out the size that the fitter sets.
    if (const auto* const fitter = EnabledComponent<ContentSizeFitter>(object);
        fitter && fitter->Fits(axis)) {
        RectTransform& rect = object.rectTransform();
        Vec2 sizeDelta = rect.SizeDelta();
        // Adds the difference instead of setting the size, so it also holds for stretched anchors:
        // 120 preferred at a present size of 100 adds 20.
        sizeDelta[axis] += MeasureLayout(object, axis).Preferred - rect.Size()[axis];
        rect.SetSizeDelta(sizeDelta);
    }
    if (const auto* const group = EnabledComponent<LayoutGroup>(object)) {
        group->Arrange(axis);
        for (const Transform* child : object.transform().Children()) {
            LayOut(child->gameObject(), axis);
        }
    }
}

class LayoutQueue : public Tracked {
public:
    LayoutQueue() { Engine::At(Phase::Layout).Add({this, &LayoutQueue::Rebuild}); }

    void Add(GameObject& root) {
        // A layout that is being worked out resizes its own parts, which is no news to it.
        if (&root != _current && std::ranges::count(_roots, Ref<GameObject>(root)) == 0) {
            _roots.emplace_back(root);
        }
    }

    void Rebuild() {
        // A call from within a rebuild returns at once, and the outer loop takes up whatever was
        // queued meanwhile.
        while (!_current && !_roots.empty()) {
            _current = _roots.front().Get();
            _roots.pop_front();
            // Null if the object is gone since it was queued.
            if (_current) {
                // Widths first: the height of a text or a grid follows from its width.
                Guarded([this] {
                    LayOut(*_current, AxisX);
                    LayOut(*_current, AxisY);
                });
            }
            // Left set, this would end the loop and block later rebuilds.
            _current = nullptr;
        }
    }

private:
    std::deque<Ref<GameObject>> _roots;
    const GameObject* _current = nullptr;
};

} // namespace

LayoutSize MeasureLayout(const GameObject& object, Axis axis) {
    LayoutSize size;
    // On an object with both, the group alone is asked and the graphic's size does not count.
    if (const auto* const group = EnabledComponent<LayoutGroup>(object)) {
        size = group->Measure(axis);
    } else if (const auto* const graphic = EnabledComponent<Graphic>(object)) {
        size.Preferred = graphic->PreferredSize(axis);
    }
    const auto* const element = EnabledComponent<LayoutElement>(object);
    return element ? element->Overrule(size, axis) : size;
}

void MarkLayoutDirty(const GameObject& object) {
    GameObject& root = LayoutRoot(object);
    // A root with neither has nothing to arrange or fit, so it is not queued.
    if (EnabledComponent<LayoutGroup>(root) || EnabledComponent<ContentSizeFitter>(root)) {
        Engine::Get<LayoutQueue>().Add(root);
    }
}

void RebuildLayouts() {
    Engine::Get<LayoutQueue>().Rebuild();
}

LayoutSize LayoutElement::Wish(Axis axis) const {
    return axis == AxisX ? LayoutSize{_minWidth, _preferredWidth, _flexibleWidth}
                         : LayoutSize{_minHeight, _preferredHeight, _flexibleHeight};
}

bool LayoutElement::HasWish(Axis axis) const {
    const LayoutSize wish = Wish(axis);
    // Zero counts as a wish.
    return wish.Min >= 0 || wish.Preferred >= 0 || wish.Flexible >= 0;
}

LayoutSize LayoutElement::Overrule(LayoutSize size, Axis axis) const {
    const LayoutSize wish = Wish(axis);
    // The minimum is applied after the preferred size and so wins over it, and neither step leaves
    // Min above Preferred. From 50 and 80, a preferred wish of 30 gives 30 and 30; a minimum wish
    // of 40 then lifts both to 40.
    if (wish.Preferred >= 0) {
        size.Preferred = wish.Preferred;
        size.Min = std::min(size.Min, wish.Preferred);
    }
    if (wish.Min >= 0) {
        size.Min = wish.Min;
        size.Preferred = std::max(size.Preferred, wish.Min);
    }
    if (wish.Flexible >= 0) {
        size.Flexible = wish.Flexible;
    }
    return size;
}

} // namespace engine
