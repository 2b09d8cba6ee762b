// The developer options: operations and whole-number properties that change the game's state directly, each
// under a category, for the options panel.
#pragma once

#include "debug/CrashlyticsTester.h"
#include "engine/core/Lifetime.h"
#include "model/Systems.h"

#include <functional>
#include <string>
#include <vector>

namespace Tolvane {

/// An operation, or a property that holds a whole number within its range.
struct DebugOption {
    std::string Category;
    std::string Name;
    std::function<void()> Run;
    std::function<int()> Get;
    std::function<void(int)> Set;
    int Min = 0;
    int Max = 0;

    bool IsProperty() const { return bool(Get); }
};

/// Every option acts through the components and services of its subsystem; one whose subsystem is not
/// running finds nothing to change and does nothing.
class SROptions {
public:
    explicit SROptions(Contexts& contexts);

    /// In the order of the panel, grouped by category.
    const std::vector<DebugOption>& Options() const { return _options; }
    /// Null for an unknown name.
    const DebugOption* Find(std::string_view name) const;

    /// Completes the current quest of one collection, with its cooldown.
    void CompleteQuest(int categoryIndex);
    /// To the next or the previous implemented language, round the ends.
    void SwitchLanguage(bool next);

private:
    void Add(const char* category, const char* name, std::function<void()> run);
    void AddProperty(const char* category, const char* name, int min, int max, std::function<int()> get,
                     std::function<void(int)> set);
    void AddChallenges();
    void AddCurrencies();
    void AddIdle();
    void AddLevels();
    void AddPuzzles();
    void AddQuests();
    void AddSkins();
    void AddServices();
    void AddDailyQuests();
    void AddRewards();

    void SetChallengeStates(const std::function<bool(GameEntity)>& which, int state);
    /// Every puzzle gets its first `pieces` pieces, and the first of each pack `firstPieces`; never more
    /// than it has.
    void FillPuzzles(int firstPieces, int pieces);
    void SetIdleLevels(bool buildingsOnly, bool toMax);
    void MaxNextBuildings();
    void ReadyBuildings(bool almost);

    Contexts& _contexts;
    std::vector<DebugOption> _options;
    engine::Ref<CrashlyticsTester> _crashlyticsTester;
};

} // namespace Tolvane
