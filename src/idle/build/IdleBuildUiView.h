// The build panel: it slides up with a row for each building of the selected area and one for the area's
// next decoration or island upgrade.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace engine {
// Follows the selection of an idle area and shows that area's structures as rows made from
// templates. Both kinds of selection event arrive through listener interfaces that watch the whole
// game, not one entity. A removed selection slides the panel out over the standard time, while
// other callers of Show and Hide pass their own duration.
class ScrollRect;
class Template;
class Text;
} // namespace engine

namespace Tolvane {

class IdleBuildUiHeaderView;

class IdleBuildUiView final : public UnityView,
                              public IAnyIdleAreaSelectedListener,
                              public IAnyIdleAreaSelectedRemovedListener {
public:
    static constexpr float SlideSeconds = 0.5F;
    // A pivot of 1 sits on the rect's far edge, so 1.5 lies half the panel's own size beyond it:
    // 200 units for a panel of 400. The distance grows with the panel and needs no screen size.
    static constexpr float HiddenPivot = 1.5F;

    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Text> AreaHeaderText;
    engine::Ref<engine::ScrollRect> AreaItemsScrollRect;
    engine::Ref<engine::ScrollRect> DecorationItemsScrollView;
    engine::Ref<engine::Transform> AreaItemsParent;
    engine::Ref<IdleBuildUiHeaderView> AreaHeader;
    engine::Ref<IdleBuildUiHeaderView> DecorationHeader;

    ENGINE_FIELDS_AFTER(UnityView, RectTransform, AreaHeaderText, AreaItemsScrollRect,
                        DecorationItemsScrollView, AreaItemsParent, AreaHeader, DecorationHeader)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyIdleAreaSelected(GameEntity entity, int islandIndex, int areaIndex) override;
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override { Hide(SlideSeconds); }
    void Show(float seconds);
    void Hide(float seconds);
    void ShowArea();
    void ShowDecorations();

private:
    void Awake() override;
    void OnDestroy() override;
    void ClearRows();
    engine::GameObject& AddRow(const std::shared_ptr<engine::Template>& row, GameEntity structure);

    // Shared ownership keeps each template alive for as long as the panel holds it.
    std::shared_ptr<engine::Template> _idleBuildingUi;
    std::shared_ptr<engine::Template> _idleBuildingSingleLevelUi;
    std::shared_ptr<engine::Template> _idleDecorationUi;
    std::shared_ptr<engine::Template> _idleIslandUi;
    std::shared_ptr<engine::Template> _idleHollowUi;
    engine::Tween _showHideTween;
    std::vector<engine::Ref<engine::GameObject>> _views;
    ListenerEntity<GameEntity> _listener;
};

} // namespace Tolvane
