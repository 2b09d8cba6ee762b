// The puzzle's source of levels, with its challenges and event levels.
#pragma once

#include "challenges/AbstractChallengeLevelProvider.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelGeneration.h"
#include "puzzles/IEventLevelProvider.h"
#include "puzzles/events/StartEventLevelsSystem.h"

#include <exception>
#include <optional>
#include <utility>

namespace Tolvane {

/// Chooses the file that a level is read from, turns it into entities, and picks the popup that ends it.
/// Every `level` is a position in one of the index's lists.
class CustomLevelProvider final : public AbstractChallengeLevelProvider, public IEventLevelProvider {
public:
    explicit CustomLevelProvider(Contexts& contexts);

    std::vector<std::string> LevelFileNames;
    std::vector<std::string> ChallengeLevelFileNames;
    std::vector<std::string> EventLevelFileNames;
    /// The normal level's number under which each event level is reported.
    std::vector<int> EventLevelIndices{StartEventLevelsSystem::EventLevelIndices.begin(),
                                       StartEventLevelsSystem::EventLevelIndices.end()};

    void Initialize() override;
    void CreateLevel(int level) override;
    void CreateChallenge(int level) override;
    void CreateEventLevel(int level) override;
    void InitializeChallenge(GameEntity challenge, int level) override;
    void OnLevelComplete(int level) override;
    void OnLevelFailed(int level) override;
    void CleanUp() override;
    void ExpectNext(int level) override { _expectedNext = level; }

    /// A challenge beyond the list is drawn at random. Also sets the physics step that suits the file.
    LevelFile GetChallengeLevelString(int level);

    void GenerateLevel(const std::shared_ptr<const LevelDataContainer>& levelData) {
        Tolvane::GenerateLevel(_contexts, levelData);
    }

protected:
    bool WinShowsPuzzlePiece() const override;

private:
    bool PlaysStarChallenge() const;
    /// The harder level that takes this one's place, or null.
    std::shared_ptr<const LevelDataContainer> TakeHarderLevel(int level);
    void SetPhysicsStep(float seconds) const;
    void CompleteEventLevel(int level);

    /// The expected level's file, read and parsed, or why it could not be parsed.
    struct LevelAhead {
        LevelFile File;
        std::shared_ptr<const LevelDataContainer> Level;
        std::exception_ptr Failure;
    };
    /// During the win, so that the frame that changes the level has less to do.
    void ReadAhead();
    /// What was read ahead of the file, if its text is still the same; else the file parsed now.
    std::shared_ptr<const LevelDataContainer> Parse(const LevelFile& file);
    std::optional<int> _expectedNext;
    std::optional<LevelAhead> _levelAhead;
    engine::Tween _readingAhead;

    /// A name of the challenges' list as a file, and whether it is the long variant that it has, which is
    /// taken where long levels are on.
    std::pair<LevelFile, bool> ChallengeFile(const std::string& name) const;

    /// What a challenge's file says of its limit, or why it cannot. The game glances at every challenge as
    /// it starts, the normal and the hard one of a level at the same file, so the first glance reads all
    /// the list's files side by side.
    struct Glance {
        std::string Path;
        std::size_t TextSize = 0;
        std::size_t TextHash = 0;
        ChallengeOption Option;
        std::exception_ptr Failure;
    };
    const Glance* FindGlance(const LevelFile& file) const;
    void GlanceAtTheList();
    std::vector<Glance> _glances;
    bool _hasGlancedAtTheList = false;
};

} // namespace Tolvane
