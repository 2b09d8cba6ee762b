// From a level number to a running level.
#include "levels/flow/StartLevelSystem.h"

#include "analytics/TrackingService.h"
#include "app/extensions/CollectionExtensions.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/LevelConfig.h"

#include <numeric>
#include <span>

namespace Tolvane {

namespace {

/// The last chunk takes what is left.
std::vector<std::span<int>> SplitList(std::span<int> list, std::size_t chunkSize) {
    std::vector<std::span<int>> chunks;
    for (std::size_t start = 0; start < list.size(); start += chunkSize) {
        chunks.push_back(list.subspan(start, std::min(chunkSize, list.size() - start)));
    }
    return chunks;
}

} // namespace

void StartLevelSystem::Initialize() {
    if (const auto start = GameSwitcherService::Instance().GetParameter<GameSwitcherStartLevelParameter>()) {
        LevelService::StartLevel(engine::SaturatingAdd(start->Level, -1));
    } else {
        LevelService::StartCurrentLevel();
    }
}

bool StartLevelSystem::Filter(GameEntity entity) const {
    return entity.hasStartLevel() && _contexts.game.hasLevelProvider();
}

void StartLevelSystem::Execute(const Entities& requests) {
    for (const GameEntity request : requests) {
        request.isDestroyed(true);
    }
    const int level = std::max(requests.back().startLevel().Value, 0);

    GameContext& game = _contexts.game;
    LevelService::InitializeMetaData(level);
    LevelService::CleanUp();
    game.isLevelReused(level >= LevelService::LevelCount());
    CreateLevel(ConvertLevelIndex(level));
    TrackStart();
    if (game.hasHarderLevel()) {
        game.RemoveHarderLevel();
    }
    game.ReplaceTotalLevels(engine::SaturatingAdd(game.totalLevels().Value, 1));
}

int StartLevelSystem::ConvertLevelIndex(int level) {
    if (LevelService::LevelCount() <= 0) {
        throw engine::Error("There are no levels to play");
    }
    const int repeats = level - LevelService::LevelCount();
    if (repeats < 0) {
        return level;
    }
    const int passLength = LevelService::RepeatingLevelCount();
    const int pass = repeats / passLength + 1;
    std::vector<int>& order = _shuffledLevelOrder[pass];
    if (std::ssize(order) != passLength) {
        order = GenerateShuffledLevelOrder(pass);
    }
    return order[repeats % passLength];
}

std::vector<int> StartLevelSystem::GenerateShuffledLevelOrder(int pass) const {
    const int count = LevelService::RepeatingLevelCount();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), LevelService::RemovedLowerLevels());

    // A file stays within its chunk, so that a pass still goes from easier to harder.
    const int groups = _contexts.config.level().ShuffleGroups();
    RandomService random(pass);
    for (std::span<int> chunk : SplitList(order, groups > 0 ? std::max(count / groups, 1) : 1)) {
        IListExtensions::Shuffle(chunk, random);
    }
    return order;
}

void StartLevelSystem::CreateLevel(int level) {
    _contexts.game.ReplaceLevelType(LevelTypes::Normal);
    _contexts.game.ReplaceCurrentLevel(level);
    ILevelProvider& provider = *_contexts.game.levelProvider().Value;
    provider.CreateLevel(level);
    provider.OnLevelStart(level);
}

void StartLevelSystem::TrackStart() {
    const GameContext& game = _contexts.game;
    int level = LevelService::CurrentLevel();
    std::string type = LevelTypes::Normal;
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
