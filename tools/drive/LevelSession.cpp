/*
 * Boots a game whose level lists name just one chosen file, and brings it past the menu into that
 * level. The name index and settings go into a scratch folder before the driver is constructed,
 * since the driver gets that folder among its asset folders. The session then leaves the menu,
 * starts the challenge if one is wanted, lifts its limits if asked, and last takes hold of the
 * level data.
 */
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

/// A limit that no play uses up.
constexpr int UnlimitedMoves = 1'000'000;
constexpr float UnlimitedSeconds = 1e6F;

bool IsLongTwin(std::string_view levelName, Playing playing) {
    return playing != Playing::Normal && levelName.ends_with(LongTwinSuffix);
}

/// The challenge whose place the twin takes.
std::string ChallengeOf(const std::string& levelName, Playing playing) {
    // As a challenge, "Cave_Long" has 9 characters, less 5 for the suffix, which leaves "Cave". In
    // normal play the name stays whole.
    return IsLongTwin(levelName, playing) ? levelName.substr(0, levelName.size() - LongTwinSuffix.size())
                                          : levelName;
}

/// As a challenge, the file is the one challenge and the normal road before it; otherwise there are none.
DriverOptions Facing(const std::string& levelName, Playing playing, DriverOptions options,
                     const ScratchFolder& index) {
    const std::string challenge = ChallengeOf(levelName, playing);
    // Both inner pairs start with a string, so the library builds an object and not an array. The
    // one name fills 40 places, so place 20 gives the file whether counted from 0 or from 1.
    const nlohmann::json names{{"LevelNames", std::vector<std::string>(2 * LevelNumber, challenge)},
                               {"ChallengeLevelNames", playing == Playing::Normal
                                                           ? std::vector<std::string>{}
                                                           : std::vector<std::string>{challenge}}};
    index.Write("BrevanorLevels/_names.json", names.dump());
    if (playing != Playing::Normal && !IsLongTwin(levelName, playing)) {
        index.Write("config/Brevanor LongLevelConfig.json", R"({"Enabled": false})");
    }
    // The options were passed by value, so the caller's own list of folders does not grow.
    options.AssetFolders.push_back(index.Path());
    options.Platform.FixedDevice.emplace();
    options.Platform.InitialPreferences["Brevanor.HighestLevel"] = LevelNumber;
    options.Platform.InitialPreferences["Brevanor.CompletedLevels"] = LevelNumber;
    return options;
}

} // namespace

ScratchFolder::ScratchFolder() {
    // mkdtemp puts the real name over the X's in place, so the pattern has to be a writable string
    // and holds the folder's path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "brevanor-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw engine::Error("Cannot make the folder '{}'", pattern);
    }
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a folder that cannot be removed is left behind; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void ScratchFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    // An ofstream does not create folders, so the parents have to be there first.
    std::filesystem::create_directories((_path / file).parent_path());
    // The flush is part of the test, so that text which fails only on leaving the buffer still
    // raises the error.
    if (!(std::ofstream(_path / file) << text << std::flush)) {
        throw engine::Error("Cannot write '{}'", (_path / file).string());
    }
}

// The folder is declared before the player, so it exists when Facing writes to it and is removed
// only after the player is gone.
LevelSession::LevelSession(const DriverOptions& options, const std::string& levelName, Playing playing)
    : _player(Facing(levelName, playing, options, _index)) {
    LeaveMenu(_player);
    GameContext& game = Contexts::sharedInstance().game;
    if (playing != Playing::Normal) {
        game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
        // Index 0 is the only entry in the challenge list. The entity is just a request, and the
        // frame after it lets the game act before the check.
        game.CreateEntity().AddStartChallenge(0, LevelUnlockType::Cheat);
        _player.Frame();
        if (!IsLevelType(game, LevelTypes::Challenge)) {
            throw engine::Error("{} could not be started as a challenge", levelName);
        }
    }
    if (playing == Playing::ChallengeWithoutLimit) {
        // Only a limit that the challenge already has is replaced, so none of the other kind is
        // brought in.
        if (game.hasChallengeRemainingMoves()) {
            game.ReplaceChallengeRemainingMoves(UnlimitedMoves);
        }
        if (game.hasChallengeRemainingTime()) {
            game.ReplaceChallengeRemainingTime(UnlimitedSeconds);
        }
    }
    // Taken last, so that it is the challenge's level and not the one that stood behind the menu.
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
