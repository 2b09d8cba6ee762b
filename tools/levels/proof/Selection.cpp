/*
 * Works out which levels a command handles and loads them. Names come first, either from the index
 * or from the caller, and each is tagged with its list, its place there and whether it is a twin.
 * The part's share is then picked from that whole sequence, and only for this share are level
 * files read and parsed.
 */
#include "levels/proof/Selection.h"

#include "game/level/LevelFile.h"

#include <algorithm>

namespace Tolvane::Workshop {

std::vector<NamedLevel> Selection::Read() const {
    const GameRun assets(Game);
    std::vector<NamedLevel> levels = Listed();
    std::vector<NamedLevel> part;
    // Every Nth, so that a part gets its share of the hard levels at the end of each list.
    for (auto place = static_cast<std::size_t>(Part - 1); place < levels.size();
         place += static_cast<std::size_t>(Parts)) {
        // Part 2 of 3 takes places 1, 4 and 7 of eight levels. No place comes up twice, so the
        // entry can be moved out.
        NamedLevel& level = part.emplace_back(std::move(levels[place]));
        level.Data = LevelFile::Read(level.Name).Parse();
    }
    return part;
}

std::vector<NamedLevel> Selection::Listed() const {
    const LevelInfo index = ReadLevelIndex();
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> lists{
        {IndexLists[0], &index.LevelNames},
        {IndexLists[1], &index.ChallengeLevelNames},
        {IndexLists[2], &index.EventLevelNames}};
    std::vector<NamedLevel> levels;
    const auto add = [&levels](const std::string& name) { levels.push_back({.Name = name}); };
    // Labels the entry added last, so `add` must come first. A twin is labelled under its
    // challenge's name, and that mismatch is what sets IsTwin.
    const auto list = [&levels](const std::string& name, const std::string& key, std::size_t place) {
        levels.back().List = key;
        levels.back().Number = static_cast<int>(place) + 1;
        levels.back().IsTwin = name != levels.back().Name;
    };
    const auto& challenges = index.ChallengeLevelNames;
    if (Names.empty()) {
        for (const auto& [key, names] : lists) {
            for (std::size_t place = 0; place < names->size(); ++place) {
                add((*names)[place]);
                list((*names)[place], key, place);
            }
        }
        for (std::size_t place = 0; place < challenges.size(); ++place) {
            const std::string twin = challenges[place] + std::string(Drive::LongTwinSuffix);
            if (LevelFile::Find(twin)) {
                add(twin);
                list(challenges[place], IndexLists[1], place);
            }
        }
        return levels;
    }
    for (const std::string& name : Names) {
        add(name);
        for (const auto& [key, names] : lists) {
            if (const auto place = std::ranges::find(*names, name); place != names->end()) {
                list(name, key, static_cast<std::size_t>(place - names->begin()));
                // The first list that has the name decides; a name in none keeps Number 0 and the
                // default list.
                break;
            }
        }
        // Comes after the lists, so a match here overwrites the label that they gave.
        if (const std::string_view suffix = Drive::LongTwinSuffix; name.ends_with(suffix)) {
            const std::string challenge = name.substr(0, name.size() - suffix.size());
            if (const auto place = std::ranges::find(challenges, challenge); place != challenges.end()) {
                list(challenge, IndexLists[1], static_cast<std::size_t>(place - challenges.begin()));
            }
        }
    }
    return levels;
}

} // namespace Tolvane::Workshop
