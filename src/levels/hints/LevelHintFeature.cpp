// Granting, storing and ending hints and skips.
#include "levels/hints/LevelHintFeature.h"

#include "analytics/TrackingService.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"

namespace Tolvane {

namespace {

/// No key means no hint.
class LevelHintUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LevelHintUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelHint().AddedOrRemoved()) {}

    void Initialize() override {
        // The key's presence decides, not its value: a hint bought before any level was completed
        // is stored as 0.
        if (UserData::Has(Key)) {
            _contexts.game.ReplaceLevelHint(UserData::Read(Key, 0));
        }
    }

private:
    static constexpr const char* Key = "Game.Level.Hint";

    void Execute(const Entities&) override {
        if (_contexts.game.hasLevelHint()) {
            UserData::Write(Key, _contexts.game.levelHint().Value);
        } else {
            UserData::Delete(Key);
        }
    }
};

// Ends a hint once the player has moved on from its level. The hint's value is the number of
// completed levels at purchase: one bought at 12 survives a rewrite of 12 and goes when the count
// becomes 13.
class RemoveLevelHintSystem : public ReactiveSystem<GameEntity> {
public:
    explicit RemoveLevelHintSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CompletedLevels().Added()) {}

private:
    bool Filter(GameEntity entity) const override {
        // Execute reads the hint's value, so there has to be one.
        return entity.hasCompletedLevels() && _contexts.game.hasLevelHint();
    }

    void Execute(const Entities&) override {
        if (_contexts.game.levelHint().Value != LevelService::CompletedLevels()) {
            _contexts.game.RemoveLevelHint();
        }
    }
};

/// The fail popup restarts the level that it sells a skip for. This ends that level in the following frame,
/// whether or not the bottom bar with its skip button is showing.
class SkipNextLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit SkipNextLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {}

private:
    bool Filter(GameEntity) const override { return _contexts.game.isSkipNextLevel(); }

    void Execute(const Entities&) override {
        // Cleared before the skip is applied, so that one purchase ends one level and not the next
        // as well.
        _contexts.game.isSkipNextLevel(false);
        LevelAssists::SkipLevelAction(_contexts.game);
    }
};

} // namespace

LevelHintFeature::LevelHintFeature(Contexts& contexts) {
    Add<LevelHintUserDataSystem>(contexts);
    Add<RemoveLevelHintSystem>(contexts);
    Add<SkipNextLevelSystem>(contexts);
}

void LevelAssists::HintAction(GameContext& game) {
    if (game.isLevelComplete()) {
        return;
    }
    PlayRecord::Edit(game, [](LevelMetaData& record) { record.Hint = true; });
    game.ReplaceLevelEndResult("hint");
    // RemoveLevelHintSystem compares this count with the current one to tell when the player has
    // left the level.
    game.ReplaceLevelHint(LevelService::CompletedLevels());
    TrackingService::Instance().TrackLevelHint(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                               game.isLevelReused());
    // Comes last, because the result and the tracking call above describe the attempt that the
    // restart ends.
    LevelService::StartCurrentLevel();
}

// Goes through the ordinary win: after noting the skip, it sets the same flag that a played level
// ends with, and whatever reacts to LevelComplete takes over.
void LevelAssists::SkipLevelAction(GameContext& game) {
    if (game.isLevelComplete()) {
        return;
    }
    PlayRecord::Edit(game, [](LevelMetaData& record) { record.Skipped = true; });
    game.ReplaceLevelEndResult("skip");
    TrackingService::Instance().TrackLevelSkip(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                               game.isLevelReused(), game.currentLevelMetaData().Data);
    // Set last, so that systems reacting to the win already find "skip" as the end result.
    game.isLevelComplete(true);
}

} // namespace Tolvane
