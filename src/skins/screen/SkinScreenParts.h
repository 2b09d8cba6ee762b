// The pieces from which the skin screen builds its pages: a page, a section heading and a tab.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "ui/widgets/Labels.h"

namespace engine {
class Image;
class PageSwipe;
class RectTransform;
class Sprite;
class VerticalLayoutGroup;
} // namespace engine

namespace Tolvane {

/// One page of skins, which scrolls upright and is flicked sideways to the next page.
class SkinScreenPageView : public engine::Component {
public:
    /// Raised with true for the next page.
    engine::Signal<bool> OnScroll;

    void Scroll(bool forward) { OnScroll(forward); }

    /// Holds the headings and the rows.
    engine::Ref<engine::RectTransform> Viewport;
    engine::Ref<engine::VerticalLayoutGroup> VerticalLayoutGroup;
    /// Watches the drags on the page's list.
    engine::Ref<engine::PageSwipe> Swipe;

    ENGINE_FIELDS_AFTER(Component, Viewport, VerticalLayoutGroup, Swipe)

private:
    void Awake() override;
};

/// The heading above the skins that are obtained in one way.
/// The text in capitals, as the language writes them: a Turkish i becomes İ, and ß becomes SS.
std::string Capitals(std::string_view text, std::string_view language);

class SkinScreenHeadingView : public engine::Component {
public:
    /// Shows the text in capitals.
    void SetText(std::string_view text, std::string_view language);

    engine::Ref<UiLabel> Label;

    ENGINE_FIELDS_AFTER(Component, Label)
};

/// The tab of a page, with the page's icon.
class SkinTabButtonView : public engine::Component {
public:
    void SetIcon(const engine::Asset<engine::Sprite>& sprite);

    engine::Ref<engine::Image> Icon;

    ENGINE_FIELDS_AFTER(Component, Icon)
};

} // namespace Tolvane
