// The world's head-up display, and what the level screen hides or swaps while the world is there.
#pragma once

#include "idle/OwnEntityView.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace Tolvane {

/// The status screen of the world: the coin or the hammer balance, hidden while the model blocks it.
class IdleUiView final : public UnityView,
                         public IAnyBlockIdleUiViewListener,
                         public IAnyBlockIdleUiViewRemovedListener {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Component> CurrencyUiView;
    engine::Ref<engine::Component> HammerUiView;

    ENGINE_FIELDS_AFTER(UnityView, CanvasGroup, CurrencyUiView, HammerUiView)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyBlockIdleUiView(GameEntity entity) override;
    void OnAnyBlockIdleUiViewRemoved(GameEntity entity) override;
};

/// A level-screen object that steps aside while the world is loaded.
class DisableOnIdleView final : public OwnEntityView,
                                public IAnyIdleWorldListener,
                                public IAnyIdleWorldRemovedListener {
public:
    void OnAnyIdleWorld(GameEntity entity) override;
    void OnAnyIdleWorldRemoved(GameEntity entity) override;

private:
    void OnEntityCreated(GameEntity entity) override;

    /// Whether this view switched its object off. A pooled screen that carries it lies inactive while
    /// the world comes and goes, and must not be brought back by the world's leaving.
    bool _isHidingForWorld = false;
};

/// In chest mode, a coin icon that shows the world's own currency instead.
class DefaultIdleCurrencyView final : public OwnEntityView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;

private:
    void OnEntityCreated(GameEntity) override {}
};

} // namespace Tolvane
