// The star bar of the game screen: the stars towards the gift, and the gift collecting, ready or resting.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

/// A won star level's star jumps in at once, and flies into its slot at the next level start; the last one
/// flies into the gift and makes it ready. A star won while the gift is not collecting falls away.
class StarLevelGiftProgressView : public engine::Component,
                                  public IAnyStarAmountListener,
                                  public IAnyStarStatusListener,
                                  public IAnyStarLevelGiftStatusListener {
public:
    void OnAnyStarAmount(GameEntity, int, int) override {}
    void OnAnyStarStatus(GameEntity, StarStatus) override { UpdateStarStatus(); }
    void OnAnyStarLevelGiftStatus(GameEntity, StarLevelGiftStatus value) override;
    /// Shakes the resting gift's badge; the design may bind it to a tap on the badge.
    void OnCooldownGiftClicked();

    /// "1h:5m" with an hour or more left, else "59m:59s".
    static std::string CountdownText(engine::TimeSpan left);

    engine::Ref<engine::RectTransform> Parent;
    engine::Ref<engine::CanvasGroup> GiftOnGroup;
    engine::Ref<engine::CanvasGroup> GiftReadyGroup;
    engine::Ref<engine::CanvasGroup> GiftCdGroup;
    engine::Ref<engine::GameObject> ThirdStarGroup;
    engine::Vec2 StarFlyStartPos{0};
    engine::Vec3 StarFlyStartScale{1};
    std::vector<engine::Ref<UiImage>> StarNodes;
    std::vector<engine::Ref<UiImage>> Stars;
    std::vector<engine::Ref<UiImage>> Connections;
    std::vector<engine::Ref<engine::GameObject>> Particles;
    engine::Ref<UiImage> FakeStar;
    engine::Ref<UiImage> GiftStar;
    engine::Ref<engine::GameObject> GiftParticle;
    engine::Ref<UiLabel> CdLabel;
    engine::Ref<UiButtonBase> OpenGiftButton;
    engine::Ref<UiButtonBase> SkipCdButton;
    engine::Color StarNodeActiveColor;
    engine::Ref<engine::Transform> ReadyGiftImage;
    engine::Ref<engine::GameObject> GiftReadyParticle;
    /// Sounds as a star lands in its slot or in the gift.
    engine::Asset<engine::AudioClip> StarSfx;

    ENGINE_FIELDS_AFTER(Component, Parent, GiftOnGroup, GiftReadyGroup, GiftCdGroup, ThirdStarGroup,
                        StarFlyStartPos, StarFlyStartScale, StarNodes, Stars, Connections, Particles,
                        FakeStar, GiftStar, GiftParticle, CdLabel, OpenGiftButton, SkipCdButton,
                        StarNodeActiveColor, ReadyGiftImage, GiftReadyParticle, StarSfx)

private:
    void Update() override;
    void Begin();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateStarStatus();
    void FlyIn(UiImage& target, int stars, int needed);
    void JumpIn(UiImage& target, int stars, int needed);
    void PlaceAtStart(engine::RectTransform& image, engine::Vec3 scale);
    void ShowGroups(StarLevelGiftStatus status, bool animate);
    void Wobble(engine::Transform& target, float pause, int loops);
    void WobbleGiftImage();
    void StartCountdown();
    void StopCountdown() { _countdown.Kill(); }
    void Tick(engine::DateTime began);
    void OnSkipClicked(UiButtonBase&);
    void OnOpenClicked(UiButtonBase&);

    Contexts& _contexts = Contexts::sharedInstance();
    ListenerEntity<GameEntity> _listener;
    engine::Tween _jumpAnim;
    engine::Tween _collectAnim;
    engine::Tween _groupFades[3];
    engine::Tween _wobble;
    engine::Tween _timerWobble;
    engine::Tween _countdown;
    bool _hasStarted = false;
};

} // namespace Tolvane
