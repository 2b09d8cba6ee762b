/*
 * Decides what a won gift box holds and keeps the gift count and the bar in the user data. The
 * reward system looks at the gift index: the first two gifts are fixed, later ones are drawn by
 * configured weights. Each choice ends in one ReplaceGiftBoxSetup on the game context, which is
 * how the result is handed on. A choice that has nothing to give passes to another, and the chain
 * ends at coins, which need no condition, so each win gets a setup.
 */
#include "rewards/gift/GiftBoxFeature.h"

#include "app/storage/UserData.h"
#include "economy/RewardDraws.h"
#include "model/config/BrevanorConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "rewards/gift/GiftPieces.h"
#include "skins/SkinService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tolvane {

namespace {

// The names under which the values are stored; with a changed key, values saved before would no
// longer be found.
constexpr char IndexKey[] = "GiftBox.Index";
constexpr char ProgressKey[] = "GiftBox.Progress";
/// The bar is full at 100, in per cent.
constexpr int FullProgress = 100;

/// Keeps the gifts opened and the bar, both whenever either changes.
class GiftBoxUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    // Removal triggers the system as well as a change, so a component that is gone is stored as 0
    // and its old value does not come back.
    explicit GiftBoxUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::GiftIndex().AddedOrRemoved(),
                         GameMatcher::GiftProgress().AddedOrRemoved()) {}

    // Puts the stored values into the game context, where the other systems here read them.
    void Initialize() override {
        _contexts.game.ReplaceGiftIndex(UserData::ReadCount(IndexKey, "count of gifts"));
        _contexts.game.ReplaceGiftProgress(
            UserData::ReadInRange(ProgressKey, 0, 0, FullProgress, "gift progress"));
    }

private:
    void Execute(const Entities&) override {
        const GameContext& game = _contexts.game;
        UserData::Write(IndexKey, game.hasGiftIndex() ? game.giftIndex().Value : 0);
        UserData::Write(ProgressKey, game.hasGiftProgress() ? game.giftProgress().Value : 0);
    }
};

/// The outcome of a gift popup lasts until the next level starts.
class CleanGiftBoxResultSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CleanGiftBoxResultSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    // Passes over an entity that has lost its StartLevel between the event and this run.
    bool Filter(GameEntity entity) const override { return entity.hasStartLevel(); }
    void Execute(const Entities&) override {
        // A level can start with no gift result present, so there may be nothing to remove.
        if (_contexts.game.hasGiftBoxResult()) {
            _contexts.game.RemoveGiftBoxResult();
        }
    }
};

// The values are positions in the list of weights that GiftBoxRewardSystem::Execute passes to the
// draw. The order here and there must stay the same, or a weight would lead to another reward.
enum Band { Coins, Puzzle, Hammers, Skin };

} // namespace

// Both lambdas hold `contexts` by reference, so it has to outlive the returned value. The star
// level and the switch are read when the lambdas are called, not when this is built.
WinPopup GiftWinPopup(const Contexts& contexts) {
    const auto name = [&contexts] {
        return std::string(contexts.game.isStarLevelActivated() ? "Brevanor LevelCompleteStarLevelGiftPopup"
                                                                : "Brevanor LevelCompleteGiftPopup");
    };
    return {.Applies = [&contexts] { return contexts.config.brevanor().EnableGiftBox(); }, .PopupName = name};
}

GiftBoxFeature::GiftBoxFeature(Contexts& contexts) {
    Add<GiftBoxUserDataSystem>(contexts);
    Add<CleanGiftBoxResultSystem>(contexts);
    Add<GiftBoxRewardSystem>(contexts);
    // The gift box's, the star gift's and the gumball machine's pieces, until the puzzle popup places them.
    Add<StoredGiftPieceFeature<GiftPieceComponent>>(contexts, "GiftBox.Piece", "gift_box");
}

// Index 0 gives the first skin, index 1 a puzzle piece, and from 2 on the reward is drawn. A
// missing index counts as 0.
void GiftBoxRewardSystem::Execute(const Entities&) {
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const int index = _contexts.game.hasGiftIndex() ? _contexts.game.giftIndex().Value : 0;
    if (index == 0) {
        ChooseFirstSkin();
    } else if (index == 1) {
        ChoosePuzzle();
    } else {
        // With hammers off their weight becomes 0 but keeps its place, so the skin weight stays at
        // position 3.
        const int hammers = config.EnableHammer() ? config.GiftBoxHammerPercentage() : 0;
        switch (RewardDraws::Band(RandomService::Game(),
                                  {config.GiftBoxCoinsPercentage(), config.GiftBoxPuzzlePercentage(), hammers,
                                   config.GiftBoxSkinPercentage()})) {
        case Coins:
            ChooseCoins();
            break;
        case Puzzle:
            ChoosePuzzle();
            break;
        case Hammers:
            ChooseHammers();
            break;
        // Takes the skin band and any other answer; with no skin left to give, the gift becomes a
        // puzzle piece.
        default:
            if (!ChooseNextSkin()) {
                ChoosePuzzle();
            }
            break;
        }
    }
    _contexts.game.isWinGiftBox(false);
}

// Without a usable first skin this tries the next locked one and then coins, not a puzzle piece as
// the drawn gifts do.
void GiftBoxRewardSystem::ChooseFirstSkin() {
    const std::string& id = _contexts.config.brevanor().GiftBoxFirstSkin();
    const SkinList<> progress = SkinService::GetAllSkinsByType(SkinUnlockType::Progress);
    const auto matches = [&id](const auto& skin) { return skin->Id == id; };
    // The first gift is this skin even when it is owned already; an id that names no one skin is passed by.
    if (std::count_if(progress.begin(), progress.end(), matches) == 1) {
        _contexts.game.ReplaceGiftBoxSetup(GiftBoxRewardType::Skin, id, 1, {}, 0);
    } else if (!ChooseNextSkin()) {
        ChooseCoins();
    }
}

// Picks the locked skin with the lowest UnlockOrder. On false no setup has been written, and the
// caller must choose something else. The sort is stable, so of orders 3, 1, 1 the first skin with
// 1 wins.
bool GiftBoxRewardSystem::ChooseNextSkin() {
    SkinList<> skins = SkinService::GetLockedSkins(SkinUnlockType::Progress,
                                                   [](GameEntity skin) { return !skin.isSkinUnlockable(); });
    std::stable_sort(skins.begin(), skins.end(),
                     [](const auto& a, const auto& b) { return a->UnlockOrder < b->UnlockOrder; });
    if (skins.empty()) {
        return false;
    }
    _contexts.game.ReplaceGiftBoxSetup(GiftBoxRewardType::Skin, skins.front()->Id, 1, {}, 0);
    return true;
}

void GiftBoxRewardSystem::ChoosePuzzle() {
    const PuzzleReward reward = PuzzleService::GetRandomReward();
    // Checked before `reward.Puzzle` is dereferenced; with no piece to give, the gift turns into
    // hammers.
    if (!reward) {
        ChooseHammers();
        return;
    }
    const PuzzleIndexData& puzzle = *reward.Puzzle;
    // The id joins pack, puzzle and piece: pack 2, puzzle 5, piece 3 gives "2_5_3". The puzzle and
    // the piece also go along as values.
    _contexts.game.ReplaceGiftBoxSetup(
        GiftBoxRewardType::Puzzle,
        fmt::format("{}_{}_{}", puzzle.PackIndex, puzzle.PuzzleIndex, reward.Piece), 1, puzzle, reward.Piece);
}

// The end of each fallback chain, so it must go on writing a setup without any condition.
void GiftBoxRewardSystem::ChooseCoins() {
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const int coins =
        RewardDraws::Amount(RandomService::Game(), config.GiftBoxMinCoinGet(), config.GiftBoxMaxCoinGet());
    _contexts.game.ReplaceGiftBoxSetup(GiftBoxRewardType::Coin, "coin", coins, {}, 0);
}

void GiftBoxRewardSystem::ChooseHammers() {
    const IBrevanorConfig& config = _contexts.config.brevanor();
    // Asked here too, because ChoosePuzzle comes here without the weight that Execute sets to 0.
    if (!config.EnableHammer()) {
        ChooseCoins();
        return;
    }
    const int hammers =
        RewardDraws::Amount(RandomService::Game(), config.HammerAmountMin(), config.HammerAmountMax());
    _contexts.game.ReplaceGiftBoxSetup(GiftBoxRewardType::Hammer, "", hammers, {}, 0);
}

} // namespace Tolvane
