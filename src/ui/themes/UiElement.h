// What makes a widget themeable and lets it be switched off.
#pragma once

#include "engine/scene/Component.h"
#include "ui/views/ListenerEntity.h"

#include <memory>
#include <vector>

namespace Tolvane {

/// The widget on the same object as a `UiElement`.
class IUiElementDelegate {
public:
    virtual ~IUiElementDelegate() = default;

    virtual void OnEnabledChanged(bool isEnabled) = 0;
    /// The element of the direct parent was enabled or disabled.
    virtual void OnParentEnabledChanged(bool isEnabled) = 0;
    virtual void OnThemeChanged(const IThemeConfig& theme) = 0;
};

/// Keeps a widget's enabled state and its theme, and tells the widget when either changes.
class UiElement : public engine::Component, public IAnyThemeConfigListener {
public:
    const IThemeConfig& Theme();

    bool IsEnabled() const { return _isEnabled; }
    /// Tells the widget and the elements of the direct children, which do not pass it on.
    void SetIsEnabled(bool isEnabled);
    /// Counts the elements above this one as far as the first object that has none.
    bool IsEnabledInHierarchy() const;

    /// Null when the object has no widget.
    IUiElementDelegate* Delegate() const { return GetComponent<IUiElementDelegate>(); }
    void ParentEnabledChanged(bool isEnabled) const;
    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& value) override;

    /// Cleared, the widget keeps the look that its template gives it.
    bool IsThemeable = true;

    ENGINE_FIELDS_AFTER(Component, IsThemeable)

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _isEnabled = true;
    std::shared_ptr<IThemeConfig> _themeConfig;
    ListenerEntity<ConfigEntity> _listener;
};

namespace UiElementExtension {

/// The elements of the direct children, in order.
std::vector<UiElement*> GetTopLevelChildren(const engine::Transform& parent);

} // namespace UiElementExtension

/// The base of a widget: it applies its whole look in `UpdateState`, when enabled and whenever its element
/// calls.
template <class Base = engine::Component>
class Themed : public Base, public IUiElementDelegate {
public:
    virtual void UpdateState() = 0;

    UiElement& GetUiElement() const {
        if (!_uiElement) {
            _uiElement = &this->gameObject().template RequireComponent<UiElement>();
        }
        return *_uiElement;
    }

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(const IThemeConfig&) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }

    const IThemeConfig& Theme() const { return GetUiElement().Theme(); }
    bool IsThemeable() const { return GetUiElement().IsThemeable; }

private:
    mutable UiElement* _uiElement = nullptr;
};

} // namespace Tolvane
