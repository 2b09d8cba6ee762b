#include "levels/proof/Selection.h"

#include "game/level/LevelFile.h"

#include <algorithm>

namespace Tolvane::Workshop {

std::vector<NamedLevel> Selection::Read() const {
    const GameRun assets(Game);
    const std::vector<std::string> listed = ReadLevelIndex().LevelNames;
    std::vector<NamedLevel> levels;
    for (const std::string& name : Names.empty() ? listed : Names) {
        const auto place = std::ranges::find(listed, name);
        const int number = place == listed.end() ? 0 : static_cast<int>(place - listed.begin()) + 1;
        levels.push_back({name, number, LevelFile::Read(name).Parse()});
    }
    return levels;
}

} // namespace Tolvane::Workshop
