#include "drive/LevelSession.h"

#include "engine/core/Error.h"
#include "levels/PlayRecord.h"
#include "model/Contexts.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>

namespace Tolvane::Drive {

namespace {

/// Far enough on that the level has no guiding hand and the whole interface is there.
constexpr int LevelNumber = 20;

/// As a challenge, the file is the one challenge too; otherwise there are none.
DriverOptions Facing(const std::string& levelName, bool asChallenge, DriverOptions options,
                     const ScratchFolder& index) {
    const nlohmann::json names{{"LevelNames", std::vector<std::string>(2 * LevelNumber, levelName)},
                               {"ChallengeLevelNames", asChallenge ? std::vector<std::string>{levelName}
                                                                   : std::vector<std::string>{}}};
    index.Write("BrevanorLevels/_names.json", names.dump());
    options.AssetFolders.push_back(index.Path());
    options.Platform.FixedDevice.emplace();
    options.Platform.InitialPreferences["Brevanor.HighestLevel"] = LevelNumber;
    options.Platform.InitialPreferences["Brevanor.CompletedLevels"] = LevelNumber;
    return options;
}

} // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brevanor-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw engine::Error("Cannot make the folder '{}'", pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void ScratchFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    if (!(std::ofstream(_path / file) << text << std::flush)) {
        throw engine::Error("Cannot write '{}'", (_path / file).string());
    }
}

LevelSession::LevelSession(const DriverOptions& options, const std::string& levelName, bool asChallenge)
    : _player(Facing(levelName, asChallenge, options, _index)) {
    LeaveMenu(_player);
    GameContext& game = Contexts::sharedInstance().game;
    if (asChallenge) {
        game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
        game.CreateEntity().AddStartChallenge(0, LevelUnlockType::Cheat);
        _player.Frame();
        if (!IsLevelType(game, LevelTypes::Challenge)) {
            throw engine::Error("{} could not be started as a challenge", levelName);
        }
    }
    _level = game.brevanorGlobalLevelData().Value;
}

void AwaitMenu(Driver& player) {
    player.Until("Brevanor MainMenu");
    player.Gone("SplashScreen");
}

void LeaveMenu(Driver& player) {
    AwaitMenu(player);
    player.Tap("Brevanor MainMenu/PlayButton");
    player.Gone("Brevanor MainMenu");
}

} // namespace Tolvane::Drive
