// The progress toward the next progress skin: what is stored of it, and the steps of the level-end bar.
#pragma once

#include "model/Systems.h"
#include "model/values/SkinData.h"

#include <memory>

namespace Tolvane {

/// Keeps the last skin whose bar was filled. A stored id that no skin has is left alone.
class SkinProgressPreviousSkinUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinProgressPreviousSkinUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Keeps the skin under way. Only a stored progress skin comes back; removing the skin stores nothing, so a
/// bar that filled offers its skin again after a restart.
class SkinProgressCurrentSkinUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinProgressCurrentSkinUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Keeps how full the bar is.
class SkinProgressUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkinProgressUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// The steps of the bar that the level-complete skin popup shows. Each step changes the model at once, so
/// that it is stored before any animation plays.
namespace SkinProgressTrack {

/// The skin under way, or else the first locked progress skin never let go, or else one of the let-go
/// ones at random, or else the last filled skin while it is still locked; the choice becomes the skin
/// under way. Null when there is nothing to offer.
std::shared_ptr<SkinData> ChooseSkin(Contexts& contexts);

struct Step {
    int OldProgress;
    int NewProgress;
};

/// Adds a random gain of the configured range to the bar, up to 100.
Step Advance(Contexts& contexts);

/// The bar of `skin` is full: it becomes the last filled skin and is no longer under way.
void Fill(Contexts& contexts, const SkinData& skin);

/// Whether the full bar gives its skin without a video: only the first, when the game allows it.
bool IsFree(Contexts& contexts);

/// Empties the bar with no skin under way.
void Reset(Contexts& contexts);

/// Unlocks and selects the skin that a video paid for.
void Take(Contexts& contexts, const SkinData& skin);
/// Takes the first skin for free and counts the gift.
void TakeForFree(Contexts& contexts, const SkinData& skin);
/// Leaves the skin for the skin screen, where a video unlocks it later.
void LetGo(Contexts& contexts, const SkinData& skin);

} // namespace SkinProgressTrack
} // namespace Tolvane
