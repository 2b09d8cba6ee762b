// The popups that end an event run: a retry for a video after a lost level, and the ranks and their rewards
// after the last.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "levels/views/LevelEndPopupView.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"
#include "ui/widgets/RewardBadge.h"

#include <string>
#include <vector>

namespace Tolvane {

/// Goes on with the same clock for a video, or gives the run up.
class EventLevelsFailPopup : public LevelEndPopupView {
public:
    void AddListeners() override;
    void RemoveListeners() override;
    /// Gives the run up without the event's screen.
    void CompleteChallenge();

    engine::Ref<UiButton> RetryButton;

    ENGINE_FIELDS_AFTER(LevelEndPopupView, RetryButton)

private:
    void Link(Contexts& contexts, GameEntity entity) override;
    std::vector<const engine::Component*> RisingParts() const override { return {&*RetryButton}; }
    void ExtendEntrance(const engine::Tween& entrance) override;
    void Continue(UiButtonBase& button) override;
    void Retry(UiButtonBase& button);
};

/// The run's time and the ranks it reached. Each reached rank hands out its reward as the popup opens, so
/// that no way out of it loses one: a skin of the rank's type the first time, else coins.
class EventLevelsCompletePopup : public LevelEndPopupView {
public:
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<BaseLabel> TimeLabel;
    engine::Ref<BaseLabel> BronzeTime;
    engine::Ref<BaseLabel> SilverTime;
    engine::Ref<BaseLabel> GoldTime;
    // By rank: gold, silver, bronze.
    std::vector<engine::Ref<engine::RectTransform>> IconFrames;
    /// The coin badge is each label's parent, and the card of a skin each image's parent.
    std::vector<engine::Ref<BaseLabel>> CoinLabels;
    std::vector<engine::Ref<UiImage>> SkinImages;
    std::vector<engine::Ref<engine::CanvasGroup>> ShineImages;
    std::vector<engine::Ref<UiImage>> ChestImages;
    std::vector<engine::Asset<engine::Sprite>> OpenChestSprites;
    engine::Ref<engine::GameObject> ThroneIcon;

    ENGINE_FIELDS_AFTER(LevelEndPopupView, TimeLabel, BronzeTime, SilverTime, GoldTime, IconFrames,
                        CoinLabels, SkinImages, ShineImages, ChestImages, OpenChestSprites, ThroneIcon)

private:
    void Link(Contexts& contexts, GameEntity entity) override;
    const char* TitlesKey() const override;
    void ExtendEntrance(const engine::Tween& entrance) override;
    void Continue(UiButtonBase& button) override;

    void ShowRank(int rank, int reached);
    void RevealRank(int rank);
    /// The skin that the rank's reward gives, or none when its type has none left to give.
    const SkinData* GiveSkin(int rank);
    void ShowCoins(int rank, int amount);

    /// The skins handed out by this popup, so that two ranks never give the same one.
    std::vector<std::string> given;
    std::vector<engine::Tween> _loops;
    engine::Tween _ranksTween;
};

/// A reward's badge, which grows in with a hop.
class EventLevelsRewardUiView : public RewardBadge {};

} // namespace Tolvane
