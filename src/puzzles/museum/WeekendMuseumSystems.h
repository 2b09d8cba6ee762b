// The weekend museum's state: its start Saturday, the week and its picture, whether it is open, and the
// levels of this weekend; and the wipe of an unfinished picture once its weekend is over.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "puzzles/packs/PuzzleKeys.h"

namespace Tolvane {

/// Fixes the start Saturday at the first start with the museum on, and keeps it for good.
class WeekendMuseumStartTimeUserDataSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Reads the week and its picture, and moves on to the current week at start.
class WeekendMuseumIndexUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit WeekendMuseumIndexUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::WeekendMuseumIndex().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasWeekendMuseumIndex(); }
    void Execute(const Entities&) override;
};

/// The week whose intro was last shown.
class WeekendMuseumTutorialUserDataSystem : public StoredValueSystem<WeekendMuseumTutorialComponent> {
public:
    explicit WeekendMuseumTutorialUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, WeekendMuseumKeys::TutorialWeekIndex, -1) {}
};

class WeekendMuseumCompletedLevelsUserDataSystem : public StoredValueSystem<WeekendCompletedLevelsComponent> {
public:
    explicit WeekendMuseumCompletedLevelsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, WeekendMuseumKeys::CompletedLevels, 0) {}
};

/// Counts the levels won while the museum is open. A level that was due a museum piece but carried none, as
/// a moves challenge does, is not counted, so that the piece comes with the next level instead.
class WeekendMuseumCompleteLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit WeekendMuseumCompleteLevelSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;

    Group<GameEntity> _museumPickups;
};

/// Opens the museum at a level start from Saturday midnight to Monday midnight while a picture of it is
/// unfinished, and closes it, with a wipe, at any other level start.
class ActiveWeekendMuseumSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ActiveWeekendMuseumSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasStartLevel(); }
    void Execute(const Entities&) override;
};

/// Moves on to the current week when the museum opens.
class UpdateWeekendMuseumIndexSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateWeekendMuseumIndexSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::WeekendMuseumActive().AddedOrRemoved()) {}

private:
    bool Filter(GameEntity) const override { return _contexts.game.isWeekendMuseumActive(); }
    void Execute(const Entities&) override;
};

/// Takes away the pieces of every unfinished museum picture, and the weekend's levels, when the museum is
/// closed or a new week begins. A finished picture keeps its pieces.
class CleanUpUncompletedWeekendPieceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CleanUpUncompletedWeekendPieceSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::WeekendMuseumActive().AddedOrRemoved(),
                         GameMatcher::WeekendMuseumCleanup().Added()) {}

private:
    bool Filter(GameEntity) const override {
        return !_contexts.game.isWeekendMuseumActive() || _contexts.game.isWeekendMuseumCleanup();
    }
    void Execute(const Entities&) override;
};

/// Carries a piece of the week's picture on every few levels of the weekend, up to four, in place of any
/// other piece of that level. A finished picture gets none, and a piece that is owned already gives way to
/// the lowest one that is missing.
class PlaceWeekendMuseumPuzzlePieceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit PlaceWeekendMuseumPuzzlePieceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return true; }
    void Execute(const Entities&) override;

    Group<GameEntity> _levels;
    Group<GameEntity> _pickups;
};

/// Shows the weekend's progress while the museum is open, and takes it away when it closes.
class ShowWeekendMuseumProgressSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ShowWeekendMuseumProgressSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::GamePause().AddedOrRemoved(),
                         GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity) const override { return !_contexts.game.isGamePause(); }
    void Execute(const Entities&) override;
};

/// Opens the museum's intro once a week, at the first level start with the museum open.
class ShowWeekendMuseumTutorialSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ShowWeekendMuseumTutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::GamePause().AddedOrRemoved(),
                         GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity) const override { return !_contexts.game.isGamePause(); }
    void Execute(const Entities&) override;
};

} // namespace Tolvane
