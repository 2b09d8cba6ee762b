// The marks of the current cycle of levels on the level-end popups, the star level's last.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/Images.h"

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

class StarLevelProgressView : public engine::Component {
public:
    /// Shows the cycle. After a won level it lights the step just made, and at the end of a cycle the star,
    /// and then begins the next cycle.
    void Setup(bool levelCompleted);
    void Hide();

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::GameObject> FourLevelGroup;
    engine::Ref<engine::GameObject> FiveLevelGroup;
    std::vector<engine::Ref<UiImage>> FourLevelMarks;
    std::vector<engine::Ref<UiImage>> FiveLevelMarks;
    std::vector<engine::Ref<UiImage>> FourLevelConnections;
    std::vector<engine::Ref<UiImage>> FiveLevelConnections;
    /// The star of the layout of 4, then that of 5.
    std::vector<engine::Ref<UiImage>> StarLevelMarks;
    engine::Asset<engine::Sprite> LevelMarkOnSprite;
    engine::Asset<engine::Sprite> LevelMarkOffSprite;
    engine::Asset<engine::Sprite> StarLevelMarkOnSprite;
    engine::Asset<engine::Sprite> StarLevelMarkOffSprite;

    ENGINE_FIELDS_AFTER(Component, CanvasGroup, FourLevelGroup, FiveLevelGroup, FourLevelMarks,
                        FiveLevelMarks, FourLevelConnections, FiveLevelConnections, StarLevelMarks,
                        LevelMarkOnSprite, LevelMarkOffSprite, StarLevelMarkOnSprite, StarLevelMarkOffSprite)

private:
    void Awake() override;
    void OnDisable() override;

    Contexts& _contexts = Contexts::sharedInstance();
    engine::Tween _animation;
};

} // namespace Tolvane
