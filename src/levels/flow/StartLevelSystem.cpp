// From a level number to a running level.
#include "levels/flow/StartLevelSystem.h"

#include "analytics/TrackingService.h"
#include "app/extensions/CollectionExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "levels/UnreadableLevelError.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/LevelConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <numeric>
#include <span>

namespace Tolvane {

namespace {

// Turns a request for a level number into a built level. Initialize asks for the first level
// through LevelService, and Execute then takes the last request, resets the previous level and has
// the provider build the file that ConvertLevelIndex picks. Numbers past the last file go through
// shuffled passes over the repeating files, cached by pass. Tracking and the total count follow
// only when the file could be read.
constexpr engine::Logger Log("StartLevelSystem");
constexpr const char* UnreadablePopup = "LevelUnreadablePopup";

/// The last chunk takes what is left.
std::vector<std::span<int>> SplitList(std::span<int> list, std::size_t chunkSize) {
    std::vector<std::span<int>> chunks;
    // Ten entries in chunks of 4 give 4, 4 and 2. The chunk size must be above zero or the loop
    // never advances. The spans look into the caller's list, so shuffling a chunk reorders that
    // list itself.
    for (std::size_t start = 0; start < list.size(); start += chunkSize) {
        chunks.push_back(list.subspan(start, std::min(chunkSize, list.size() - start)));
    }
    return chunks;
}

} // namespace

void StartLevelSystem::Initialize() {
    if (const auto start = GameSwitcherService::Instance().GetParameter<GameSwitcherStartLevelParameter>()) {
        // The parameter counts from 1 and requests count from 0, so 5 asks for level 4.
        LevelService::StartLevel(engine::SaturatingAdd(start->Level, -1));
    } else {
        LevelService::StartCurrentLevel();
    }
}

bool StartLevelSystem::Filter(GameEntity entity) const {
    // Execute reaches through the provider without checking it, so a request must not get there
    // before one is stored.
    return entity.hasStartLevel() && _contexts.game.hasLevelProvider();
}

void StartLevelSystem::Execute(const Entities& requests) {
    for (const GameEntity request : requests) {
        request.isDestroyed(true);
    }
    // The last request wins, and a negative number becomes the first level.
    const int level = std::max(requests.back().startLevel().Value, 0);

    GameContext& game = _contexts.game;
    LevelService::InitializeMetaData(level);
    LevelService::CleanUp();
    // With 100 files, level 99 is the last one played for the first time, and level 100 is the
    // first reused one.
    game.isLevelReused(level >= LevelService::LevelCount());
    if (!CreateLevel(ConvertLevelIndex(level), level)) {
        return;
    }
    TrackStart();
    // Removed only now, since TrackStart still reads it.
    if (game.hasHarderLevel()) {
        game.RemoveHarderLevel();
    }
    game.ReplaceTotalLevels(engine::SaturatingAdd(game.totalLevels().Value, 1));
}

int StartLevelSystem::ConvertLevelIndex(int level) {
    if (LevelService::LevelCount() <= 0) {
        throw engine::Error("There are no levels to play");
    }
    // With 100 files of which 80 repeat, level 250 is 150 levels past the end. That is pass 150 /
    // 80 + 1 = 2, at position 150 % 80 = 70 of its order.
    const int repeats = level - LevelService::LevelCount();
    if (repeats < 0) {
        return level;
    }
    const int passLength = LevelService::RepeatingLevelCount();
    const int pass = repeats / passLength + 1;
    std::vector<int>& order = _shuffledLevelOrder[pass];
    // A pass seen for the first time has an empty order, and a changed number of repeating files
    // makes a cached one the wrong length. Both are generated anew.
    if (std::ssize(order) != passLength) {
        order = GenerateShuffledLevelOrder(pass);
    }
    return order[repeats % passLength];
}

std::vector<int> StartLevelSystem::GenerateShuffledLevelOrder(int pass) const {
    const int count = LevelService::RepeatingLevelCount();
    std::vector<int> order(count);
    // The lowest files are left out of the passes: with 20 removed and 80 repeating, the order
    // starts as 20 to 99.
    std::iota(order.begin(), order.end(), LevelService::RemovedLowerLevels());

    // A file stays within its chunk, so that a pass still goes from easier to harder.
    const int groups = _contexts.config.level().ShuffleGroups();
    // The pass number is the seed, which gives a pass the same order on every run.
    RandomService random(pass);
    // 80 files in 8 groups are shuffled in chunks of 10. With 85 files the chunk is still 10,
    // which leaves a ninth chunk of 5. Zero or fewer groups give chunks of 1, so the order stays
    // sorted.
    for (std::span<int> chunk : SplitList(order, groups > 0 ? std::max(count / groups, 1) : 1)) {
        IListExtensions::Shuffle(chunk, random);
    }
    return order;
}

bool StartLevelSystem::CreateLevel(int level, int number) {
    GameContext& game = _contexts.game;
    game.ReplaceLevelType(LevelTypes::Normal);
    game.ReplaceCurrentLevel(level);
    ILevelProvider& provider = *game.levelProvider().Value;
    try {
        provider.CreateLevel(level);
    } catch (const UnreadableLevelError& error) {
        // The player stays at this level, so that it is played once its file is mended.
        Log.Error("Level {} cannot be played: {}", number + 1, error.what());
        provider.CleanUp();
        game.ReplaceUnreadableLevel(number);
        ViewGameContextExtension::CreateGamePopup(game, UnreadablePopup);
        return false;
    }
    // A level has been built, so the mark of an earlier failure no longer applies.
    if (game.hasUnreadableLevel()) {
        game.RemoveUnreadableLevel();
    }
    provider.OnLevelStart(level);
    // The next number goes through the same conversion, so the provider is told the file that will
    // really follow, even where a new pass begins.
    provider.ExpectNext(ConvertLevelIndex(engine::SaturatingAdd(number, 1)));
    return true;
}

void StartLevelSystem::TrackStart() {
    const GameContext& game = _contexts.game;
    int level = LevelService::CurrentLevel();
    std::string type = LevelTypes::Normal;
    // A star level takes precedence over a harder one, which reports its own level number in place
    // of the current one.
    if (game.isPlayingStarLevel()) {
        type = _contexts.config.brevanor().StarLevelChallenge() ? "boss_challenge" : "boss_normal";
    } else if (game.hasHarderLevel()) {
        level = game.harderLevel().LeveId;
        type = "HarderNormal";
    }
    TrackingService::Instance().TrackLevelStart(level, LevelService::CompletedLevels(), game.isLevelReused(),
                                                type, LevelUnlockType::Progression);
}

} // namespace Tolvane
