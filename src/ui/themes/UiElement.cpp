// The enabled state and the theme of a widget.
#include "ui/themes/UiElement.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

// Holds a widget's enabled flag and a cached theme, and forwards changes of either to the delegate
// on the same object. The theme listener exists only between OnEnable and OnDisable, so the cache
// is relied on only in that time.
ENGINE_COMPONENT(UiElement);

const IThemeConfig& UiElement::Theme() {
    // Only an element that hears of changes can rely on what it has kept.
    if (!_themeConfig || !IsActiveAndEnabled()) {
        _themeConfig = Contexts::sharedInstance().config.themeConfig().value;
    }
    // The reference points into the kept theme, which a later theme change or enabling releases
    // here, so callers should fetch it anew rather than store it.
    return *_themeConfig;
}

void UiElement::SetIsEnabled(bool isEnabled) {
    // The exchange yields the old value, so setting the same state again notifies nobody.
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) {
        return;
    }
    if (IUiElementDelegate* const widget = Delegate()) {
        widget->OnEnabledChanged(isEnabled);
    }
    for (const UiElement* child : UiElementExtension::GetTopLevelChildren(transform())) {
        child->ParentEnabledChanged(isEnabled);
    }
}

bool UiElement::IsEnabledInHierarchy() const {
    const engine::Transform* const parent = transform().Parent();
    // Only the direct parent is looked at, so a disabled element above a plain object without one
    // has no effect here.
    const UiElement* const above = parent ? parent->gameObject().GetComponent<UiElement>() : nullptr;
    return _isEnabled && (!above || above->IsEnabledInHierarchy());
}

void UiElement::ParentEnabledChanged(bool isEnabled) const {
    if (IUiElementDelegate* const widget = Delegate()) {
        widget->OnParentEnabledChanged(isEnabled);
    }
}

void UiElement::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& value) {
    // Stored before the widget is told, so that its UpdateState already reads the new theme
    // through Theme().
    _themeConfig = value;
    if (IUiElementDelegate* const widget = Delegate()) {
        widget->OnThemeChanged(*value);
    }
}

void UiElement::OnEnable() {
    // The theme may have changed while no listener was registered, so the next Theme() call must
    // fetch it again.
    _themeConfig = nullptr;
    _listener.Create().AddAnyThemeConfigListener(this);
}

void UiElement::OnDisable() {
    _listener.Destroy();
}

std::vector<UiElement*> UiElementExtension::GetTopLevelChildren(const engine::Transform& parent) {
    std::vector<UiElement*> elements;
    for (const engine::Transform* child : parent.Children()) {
        if (UiElement* const element = child->gameObject().GetComponent<UiElement>()) {
            elements.push_back(element);
        }
    }
    return elements;
}

} // namespace Tolvane
