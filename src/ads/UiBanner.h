// The room that a layout leaves for the banner.
#pragma once

#include "engine/scene/Component.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane {

/// An invisible spacer that is active exactly while the banner can show. The ad SDK draws the banner itself,
/// over the app. Its object needs a `UiImage` and a `LayoutElement`.
class UiBanner : public engine::Component,
                 public IAnyAdsDisabledListener,
                 public IAnyAdsDisabledRemovedListener,
                 public IAnyActiveGameListener,
                 public IAnyActiveGameRemovedListener,
                 public IAnySafeAreaListener {
public:
    static constexpr int DefaultHeight = 150;

    void SetBannerBackgroundColor(engine::Color color);

    void OnAnyAdsDisabled(AppEntity) override { UpdateVisibility(); }
    void OnAnyAdsDisabledRemoved(AppEntity) override { UpdateVisibility(); }
    void OnAnyActiveGame(AppEntity) override { UpdateVisibility(); }
    void OnAnyActiveGameRemoved(AppEntity) override { UpdateVisibility(); }
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

    /// In pixels of the screen.
    int Height = DefaultHeight;

    ENGINE_FIELDS_AFTER(Component, Height)

protected:
    void Awake() override;
    void OnDestroy() override { _appListener.Destroy(); }

    Contexts& _contexts = Contexts::sharedInstance();

private:
    void UpdateVisibility();

    ListenerEntity<AppEntity> _appListener;
};

/// Takes its colour from the selected theme skin.
class SkinUiBanner : public UiBanner, public IAnySkinSelectedListener {
public:
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

private:
    void Awake() override;
    void OnDestroy() override;

    ListenerEntity<GameEntity> _gameListener;
};

} // namespace Tolvane
