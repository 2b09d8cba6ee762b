/*
 * Finds the file for a normal, challenge or event level, has it parsed and generates the level
 * from it; when the level ends, it opens the matching popup. Two stores save parsing. After a
 * normal win the expected next level is parsed ahead, and `CreateLevel` takes that result if the
 * text still matches. The first challenge without a glance has the whole list parsed on several
 * threads, and later ones look their limit up there. `Initialize` must come first, as it fills the
 * name lists that all of this reads.
 */
#include "roots/brevanor/CustomLevelProvider.h"

#include "analytics/TrackingService.h"
#include "app/extensions/CollectionExtensions.h"
#include "challenges/ChallengeLevels.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/LevelConfig.h"
#include "model/config/LongLevelConfig.h"
#include "rewards/gift/GiftBoxFeature.h"
#include "skins/SkinFeature.h"
#include "skins/chests/ChestsFeature.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <future>
#include <thread>

namespace Tolvane {

namespace {

// Seconds per step: 0.02 makes 50 steps in a second of play, while the 0.028 of the long variants
// makes about 36.
constexpr float PhysicsStep = 0.02F;
/// The long variants hold many more balls.
constexpr float LongChallengePhysicsStep = 0.028F;
constexpr float EventFadeSeconds = 0.3F;
/// Of the time from a win to its popup.
constexpr float ReadAheadShare = 0.5F;

// Throws for a position outside the list, naming the list and the entry, so that a wrong index
// shows up as a readable error instead of a bad access.
const std::string& NameAt(const std::vector<std::string>& names, int level, std::string_view list) {
    if (level < 0 || level >= std::ssize(names)) {
        throw engine::Error("BrevanorLevels/_names.json: {}: there is no entry {}", list, level);
    }
    return names[level];
}

} // namespace

CustomLevelProvider::CustomLevelProvider(Contexts& contexts) : AbstractChallengeLevelProvider(contexts) {
    // In the order in which they take precedence after a win.
    AddWinPopup(ChallengeWinPopup(contexts));
    AddWinPopup(ChestsWinPopup(contexts));
    AddWinPopup(GiftWinPopup(contexts));
    AddWinPopup(SkinWinPopup(contexts));
}

void CustomLevelProvider::Initialize() {
    LevelInfo index = ReadLevelIndex();
    LevelFileNames = std::move(index.LevelNames);
    ChallengeLevelFileNames = std::move(index.ChallengeLevelNames);
    EventLevelFileNames = std::move(index.EventLevelNames);
    // The counts are published from the lists just filled, so both have to change together.
    // `CompleteEventLevel`, for one, finds the last event level by its count.
    _contexts.game.ReplaceLevelCount(static_cast<int>(LevelFileNames.size()));
    _contexts.game.ReplaceChallengeCount(static_cast<int>(ChallengeLevelFileNames.size()));
    _contexts.game.ReplaceEventLevelsCount(static_cast<int>(EventLevelFileNames.size()));
}

void CustomLevelProvider::CreateLevel(int level) {
    SetPhysicsStep(PhysicsStep);
    auto levelData = Parse(LevelFile::Read(NameAt(LevelFileNames, level, "LevelNames")));
    // The normal level's file has been read and parsed by now even if another takes its place, so
    // an error in it surfaces either way. A star challenge may also replace the step set above,
    // since `GetChallengeLevelString` sets its own. While one is played, no harder level is tried,
    // even if the challenge list is empty.
    if (PlaysStarChallenge()) {
        if (!ChallengeLevelFileNames.empty()) {
            levelData = GetChallengeLevelString(_contexts.game.totalStarLevels().Value).Parse();
        }
    } else if (auto harder = TakeHarderLevel(level)) {
        levelData = std::move(harder);
    }
    GenerateLevel(levelData);
}

void CustomLevelProvider::CreateChallenge(int level) {
    GenerateLevel(GetChallengeLevelString(level).Parse());
}

void CustomLevelProvider::CreateEventLevel(int level) {
    GenerateLevel(LevelFile::Read(NameAt(EventLevelFileNames, level, "EventLevelNames")).Parse());
}

void CustomLevelProvider::InitializeChallenge(GameEntity challenge, int level) {
    const LevelFile file = GetChallengeLevelString(level);
    const Glance* glance = FindGlance(file);
    // The whole list is parsed at most once. The lookup is repeated afterwards because only then
    // are there glances to find.
    if (!glance && !_hasGlancedAtTheList) {
        GlanceAtTheList();
        glance = FindGlance(file);
    }
    // A parse error from the glance is thrown here, for the challenge whose file it concerns, and
    // not while the others were being read.
    if (glance && glance->Failure) {
        std::rethrow_exception(glance->Failure);
    }
    // A file that has changed since, or that the list does not name, is read on its own.
    const ChallengeOption option = glance ? glance->Option : file.ParseChallengeOption();
    if (option.ChallengeType == ChallengeTypeEnum::Moves) {
        challenge.ReplaceChallengeType(ChallengeTypes::Moves);
        challenge.ReplaceChallengeMoves(option.Value);
    } else {
        challenge.ReplaceChallengeType(ChallengeTypes::Time);
        challenge.ReplaceChallengeTime(static_cast<float>(option.Value));
    }
}

void CustomLevelProvider::OnLevelComplete(int level) {
    GameContext& game = _contexts.game;
    if (IsLevelType(game, LevelTypes::Event)) {
        CompleteEventLevel(level);
        return;
    }
    AbstractChallengeLevelProvider::OnLevelComplete(level);
    if (WinShowsPuzzlePiece()) {
        OpenDefaultCompletePopup("PuzzlePopup");
    }
    // Reading ahead needs a call of `ExpectNext` since the last `CleanUp`, which forgets the
    // expected level.
    if (IsNormalLevel(game) && _expectedNext) {
        // Before the popup opens, whose first frame has much to do.
        _readingAhead.Kill();
        // With a popup delay of 1 second, the reading starts after 0.5. An earlier call is stopped
        // first, so that no two are pending.
        _readingAhead = engine::tween::DelayedCall(
            this, game.levelCompletePopupDelay().Value * ReadAheadShare, [this] { ReadAhead(); });
    }
}

bool CustomLevelProvider::WinShowsPuzzlePiece() const {
    // A challenge's own popup pays its reward and leads back to the normal road, so nothing replaces it.
    const GameContext& game = _contexts.game;
    return IsNormalLevel(game) && game.isPuzzlePieceReady() &&
           !game.GetGroup(GameMatcher::BrevanorPuzzlePiece()).empty();
}

void CustomLevelProvider::OnLevelFailed(int level) {
    if (IsLevelType(_contexts.game, LevelTypes::Event)) {
        OpenDefaultFailPopup("EventLevelsFailPopup");
    } else if (IsLevelType(_contexts.game, LevelTypes::Challenge)) {
        OpenDefaultFailPopup("Brevanor ChallengeFailPopup");
    } else {
        AbstractChallengeLevelProvider::OnLevelFailed(level);
    }
}

void CustomLevelProvider::CleanUp() {
    AbstractChallengeLevelProvider::CleanUp();
    GameContext& game = _contexts.game;
    if (game.isBrevanorLevel()) {
        // The entity is kept in a local because, once its level flag is off, the context no longer
        // finds it as the current level.
        const GameEntity root = game.brevanorLevelEntity();
        root.isDestroyed(true);
        root.isBrevanorLevel(false);
    }
    game.ReplaceLongLevel(false);
    game.ReplaceLevelOverviewStart(false);
    // `_levelAhead` is left alone on purpose: this clean-up may fall between the win and the next
    // `CreateLevel`, which is to use it.
    _expectedNext.reset();
    _readingAhead.Kill();
}

void CustomLevelProvider::ReadAhead() {
    // The old result goes first, so if reading fails there is none, and `Parse` does the work
    // itself.
    _levelAhead.reset();
    std::optional<LevelFile> file;
    try {
        // Without an expected level the position becomes -1, which `NameAt` rejects; the catch
        // below then ends the attempt quietly.
        file = LevelFile::Read(NameAt(LevelFileNames, _expectedNext.value_or(-1), "LevelNames"));
    } catch (const std::exception&) {
        // Named when the level is started, if it is.
        return;
    }
    LevelAhead& ahead = _levelAhead.emplace(LevelAhead{.File = std::move(*file)});
    // The parse error is kept rather than thrown, since this runs from a delayed call during the
    // win. `Parse` throws it when the level is really started.
    try {
        ahead.Level = ahead.File.Parse();
    } catch (...) {
        ahead.Failure = std::current_exception();
    }
}

std::shared_ptr<const LevelDataContainer> CustomLevelProvider::Parse(const LevelFile& file) {
    // Taken out whether it fits or not, so a result serves one call at most and a stale one does
    // not linger.
    const std::optional<LevelAhead> ahead = std::exchange(_levelAhead, std::nullopt);
    // The caller has read the file again, so comparing path and full text shows whether the early
    // parse still holds. What is saved is the parsing, not the reading.
    if (!ahead || ahead->File.Path != file.Path || ahead->File.Json != file.Json) {
        return file.Parse();
    }
    if (ahead->Failure) {
        std::rethrow_exception(ahead->Failure);
    }
    return ahead->Level;
}

LevelFile CustomLevelProvider::GetChallengeLevelString(int level) {
    const int count = static_cast<int>(ChallengeLevelFileNames.size());
    // With 10 challenges, levels 0 to 9 keep their own file and level 10 is drawn. An empty list
    // or a negative level passes through unchanged and makes `NameAt` throw.
    if (level >= count && count > 0) {
        level = RandomService::Game().Int(0, count - 1);
    }
    auto [file, isLong] = ChallengeFile(NameAt(ChallengeLevelFileNames, level, "ChallengeLevelNames"));
    SetPhysicsStep(isLong ? LongChallengePhysicsStep : PhysicsStep);
    // `file` is a structured binding, which a plain return would copy; the explicit move avoids
    // copying the file's text.
    return std::move(file);
}

std::pair<LevelFile, bool> CustomLevelProvider::ChallengeFile(const std::string& name) const {
    if (_contexts.config.hasLongLevelConfig() && _contexts.config.longLevel().Enabled()) {
        // For a name such as "Abc" this looks for "Abc_Long". If there is none, the plain file is
        // read below, and the false beside it keeps the normal physics step.
        if (std::optional<LevelFile> longVariant = LevelFile::Find(name + "_Long")) {
            return {std::move(*longVariant), true};
        }
    }
    return {LevelFile::Read(name), false};
}

const CustomLevelProvider::Glance* CustomLevelProvider::FindGlance(const LevelFile& file) const {
    // A glance keeps the text's size and hash instead of the text, which is enough to notice a
    // changed file. The pointer returned leads into `_glances` and holds only until that vector is
    // resized.
    const std::size_t hash = std::hash<std::string>{}(file.Json);
    const auto found = std::ranges::find_if(_glances, [&](const Glance& glance) {
        return glance.Path == file.Path && glance.TextSize == file.Json.size() && glance.TextHash == hash;
    });
    return found != _glances.end() ? &*found : nullptr;
}

void CustomLevelProvider::GlanceAtTheList() {
    _hasGlancedAtTheList = true;
    std::vector<LevelFile> files;
    for (const std::string& name : ChallengeLevelFileNames) {
        try {
            // Files are read one after another on the calling thread; only the parsing is shared
            // out. `ChallengeFile` is used directly because `GetChallengeLevelString` would also
            // set the physics step.
            files.push_back(ChallengeFile(name).first);
        } catch (const std::exception&) {
            // Named when its challenge reads it.
        }
    }
    // Sized before any thread starts, so each reader writes to slots that stay where they are.
    _glances.resize(files.size());
    const auto glanceAt = [&](std::size_t first, std::size_t step) {
        // Readers take turns through the list: with 4 readers and 10 files, reader 1 gets files 1,
        // 5 and 9. No slot has two writers, so no lock is needed.
        for (std::size_t index = first; index < files.size(); index += step) {
            const LevelFile& file = files[index];
            Glance& glance = _glances[index];
            glance = {.Path = file.Path,
                      .TextSize = file.Json.size(),
                      .TextHash = std::hash<std::string>{}(file.Json)};
            try {
                glance.Option = file.ParseChallengeOption();
            } catch (...) {
                glance.Failure = std::current_exception();
            }
        }
    };
    constexpr std::size_t MostReaders = 8;
    // `hardware_concurrency` may return 0 when the number is unknown; the clamp turns that into 1,
    // and the calling thread then does all the work.
    const std::size_t readers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostReaders);
    std::vector<std::future<void>> others;
    for (std::size_t reader = 1; reader < readers; ++reader) {
        others.push_back(std::async(std::launch::async, glanceAt, reader, readers));
    }
    glanceAt(0, readers);
    // The readers use this function's locals by reference, so it must wait for them before it
    // returns.
    for (std::future<void>& other : others) {
        other.get();
    }
}

bool CustomLevelProvider::PlaysStarChallenge() const {
    return _contexts.game.isPlayingStarLevel() && _contexts.config.brevanor().StarLevelChallenge();
}

std::shared_ptr<const LevelDataContainer> CustomLevelProvider::TakeHarderLevel(int level) {
    const ILevelConfig& config = _contexts.config.level();
    if (!config.EnableHarderLevel() ||
        LevelService::GetCompletedChallengeAmount() < config.HarderLevelChallengeRequirement()) {
        return nullptr;
    }
    // The record counts levels from 1.
    const int slot = IntExtensions::GetIndexInIntervalSequence(level + 1, config.HarderLevelStart(),
                                                               config.HarderLevelInterval());
    // Any slot outside the list of ids becomes -1, and the check below turns that, like an id with
    // no level file, into null: the normal level stays.
    const int id = slot >= 0 && slot < std::ssize(config.HarderLevelId()) ? config.HarderLevelId()[slot] : -1;
    if (id < 0 || id >= std::ssize(LevelFileNames)) {
        return nullptr;
    }
    auto levelData = LevelFile::Read(LevelFileNames[id]).Parse();
    // Recorded only after the file has been parsed, so a harder level that fails to load leaves no
    // record of being played.
    _contexts.game.ReplaceHarderLevel(
        IListExtensions::GetAtIndexClamped(config.HarderLevelDifficulty(), slot), id);
    return levelData;
}

void CustomLevelProvider::SetPhysicsStep(float seconds) const {
    // With 2D physics configured, the engine's fixed step is left as it is, for long variants too.
    if (!_contexts.config.brevanor().UsePhysics2d()) {
        engine::Time::SetFixedDeltaTime(seconds);
    }
}

void CustomLevelProvider::CompleteEventLevel(int level) {
    GameContext& game = _contexts.game;
    // Positions count from 0: with 5 event levels, position 4 gives 4 + 1 >= 5 and is the last.
    if (game.currentLevel().Value + 1 >= game.eventLevelsCount().Value) {
        OpenDefaultCompletePopup("EventLevelsCompletePopup");
        return;
    }
    ViewGameContextExtension::CreateUnsafeForegroundCanvasView(game, "EventLevelsFadeScreen", true);
    // The next level is requested only after 0.3 seconds, which gives the fade screen time to
    // appear. `level` is captured by value because the call outlives this function.
    engine::tween::DelayedCall(this, EventFadeSeconds, [&game, level] {
        game.CreateEntity().AddStartEventLevels(level + 1);
    }).Unscaled();
    // The table counts levels from 1 and the report from 0, so an entry of 12 is sent as 11.
    const int shownLevel = IListExtensions::GetAtIndexClamped(EventLevelIndices, level) - 1;
    TrackingService::Instance().TrackLevelComplete(level, shownLevel, game.isLevelReused(), LevelMetaData());
}

} // namespace Tolvane
