// The dimming behind popups.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/Images.h"

namespace Tolvane {

/// Lies directly under the top popup of one stack, on whichever canvas that is, and swallows touches.
class UiPopupBackground : public Themed<>, public IAnyModalStackListener {
public:
    void OnAnyModalStack(AppEntity entity, ModalCategory category,
                         const std::vector<GameEntity>& value) override;
    void Show(GameEntity top);
    void Hide();
    void UpdateState() override;

    engine::Ref<UiBackground> Background;
    ModalCategory Category = ModalCategory::Popup;

    ENGINE_FIELDS_AFTER(Component, Background, Category)

private:
    void Awake() override;
    void PlaceBefore(const engine::Transform& view);

    ListenerEntity<AppEntity> _listener;
    bool _isShowing = false;
    engine::Tween _tween;
};

} // namespace Tolvane
