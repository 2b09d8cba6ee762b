// The fixture for tests of the picture puzzles and the weekend museum, on small packs of blank pictures.
#pragma once

#include "levels/FlowTest.h"
#include "model/values/PuzzlePack.h"

#include <nlohmann/json.hpp>

namespace Tolvane {

class PicturePuzzleTest : public FlowTest {
protected:
    /// The piece counts of each pack's puzzles; pack 4 is the museum's. Pack p is named "Pack p", but for the
    /// museum's, and its puzzle q "p-q".
    std::vector<std::vector<int>> packs{{4, 4, 4, 4}, {9, 9}, {4}, {4}, {4, 4, 4}};
    /// The skin that finishing a pack wins, by pack; none by default.
    std::map<int, std::string> rewardSkins;
    /// The outline picture of every puzzle, which gives a picture its size; none by default.
    std::string pattern;
    /// The whole picture of every puzzle, shown once it is finished; none by default.
    std::string picture;
    /// Changes of "Brevanor Config" on top of the packs, with the puzzles on and a piece at every level.
    nlohmann::json config{
        {"PuzzleFeatureEnabled", true},         {"EnableWeekendMuseum", false},
        {"EnableNewPuzzleUi", false},           {"PieceCollectStart", 1},
        {"PieceCollectStartInterval", 1},       {"PuzzleUnlockSequence", ""},
        {"WeekendMuseumPieceRequireLevels", 3}, {"WeekendMuseumPieceSequence", {0, 3, 1, 2}}};

    PicturePuzzleTest() { UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins"}); }

    /// Writes the configuration, and launches.
    void Start() {
        Apply();
        LaunchToMenu();
    }
    void Apply() {
        nlohmann::json record = config;
        record["PuzzlePacks"] = nlohmann::json::array();
        for (std::size_t pack = 0; pack < packs.size(); ++pack) {
            const std::string name = pack == 4 ? "Museum Weekend" : fmt::format("Pack {}", pack);
            record["PuzzlePacks"].push_back(Pack(name, fmt::format("{}-", pack), packs[pack]));
            for (nlohmann::json& puzzle : record["PuzzlePacks"].back()["Puzzles"]) {
                if (!pattern.empty()) {
                    puzzle["Pattern"] = pattern;
                }
                if (!picture.empty()) {
                    puzzle["Icon"] = picture;
                }
            }
            if (rewardSkins.contains(static_cast<int>(pack))) {
                record["PuzzlePacks"].back()["RewardSkinName"] = rewardSkins.at(static_cast<int>(pack));
            }
        }
        if (!config.contains("ExpPuzzlePack")) {
            record["ExpPuzzlePack"] = Pack("Small", "e-", std::vector<int>(packs[0].size(), 2));
        }
        Configure("Brevanor Config", record.dump());
    }

    static nlohmann::json Pack(const std::string& name, const std::string& prefix,
                               const std::vector<int>& pieces) {
        nlohmann::json puzzles = nlohmann::json::array();
        for (std::size_t puzzle = 0; puzzle < pieces.size(); ++puzzle) {
            puzzles.push_back({{"Name", fmt::format("{}{}", prefix, puzzle)},
                               {"Pieces", std::vector<std::string>(pieces[puzzle], "")}});
        }
        return {{"Name", name}, {"RewardSkinName", ""}, {"Puzzles", puzzles}};
    }

    static GameEntity Puzzle(int pack, int puzzle) { return Game().GetEntityWithPuzzleIndex(pack, puzzle); }
    static std::vector<int> State(int pack, int puzzle) { return Puzzle(pack, puzzle).puzzleState().Value; }
    static std::string StateKey(int pack, int puzzle) {
        return fmt::format("Brevanor.Puzzle.Pack{}.Puzzle{}.State", pack, puzzle);
    }
    static std::string Stored(const std::string& key) {
        if (!Prefs().HasKey(key)) {
            return "absent";
        }
        const platform::PreferenceValue& value = Prefs().All().find(key)->second;
        if (const auto* text = std::get_if<std::string>(&value)) {
            return *text;
        }
        return fmt::format("{}", std::get<std::int64_t>(value));
    }

    /// What the puzzle popup does with a claimed piece.
    void Claim(int pack, int puzzle, int piece) {
        std::vector<int> state = State(pack, puzzle);
        state.push_back(piece);
        Puzzle(pack, puzzle).ReplacePuzzleState(state);
        Game().ReplaceLastClaimedPuzzle(PuzzleIndexData{pack, puzzle});
        player->Frame();
    }

    /// The offer, as "pack-puzzle piece location", or "none".
    static std::string Offer() {
        if (!Game().isPuzzlePieceReady()) {
            return "none";
        }
        const PuzzlePieceRewardComponent& reward = Game().puzzlePieceReward();
        return fmt::format("{}-{} {} {}", reward.Value.PackIndex, reward.Value.PuzzleIndex, reward.Piece,
                           Game().puzzlePieceUnlockTracking().UnlockLocation);
    }
};

} // namespace Tolvane
