#include "levels/proof/Selection.h"

#include "game/level/LevelFile.h"

#include <algorithm>

namespace Tolvane::Workshop {

std::vector<NamedLevel> Selection::Read() const {
    const GameRun assets(Game);
    const LevelInfo index = ReadLevelIndex();
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> lists{
        {IndexLists[0], &index.LevelNames},
        {IndexLists[1], &index.ChallengeLevelNames},
        {IndexLists[2], &index.EventLevelNames}};
    std::vector<NamedLevel> levels;
    const auto add = [&levels](const std::string& name) {
        levels.push_back({.Name = name, .Data = LevelFile::Read(name).Parse()});
    };
    if (Names.empty()) {
        for (const auto& [list, names] : lists) {
            for (std::size_t place = 0; place < names->size(); ++place) {
                add((*names)[place]);
                levels.back().List = list;
                levels.back().Number = static_cast<int>(place) + 1;
            }
        }
        return levels;
    }
    for (const std::string& name : Names) {
        add(name);
        for (const auto& [list, names] : lists) {
            if (const auto place = std::ranges::find(*names, name); place != names->end()) {
                levels.back().List = list;
                levels.back().Number = static_cast<int>(place - names->begin()) + 1;
                break;
            }
        }
    }
    return levels;
}

} // namespace Tolvane::Workshop
