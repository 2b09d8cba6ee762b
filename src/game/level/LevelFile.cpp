#include "game/level/LevelFile.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

namespace Tolvane {

using engine::Error;

namespace {

/// Points that are closer than this give a line no direction.
constexpr float LeastSpacing = 1e-3F;

std::string PathOf(const std::string& name) {
    return "BrevanorLevels/" + name + ".json";
}

template <class Record>
Record ParseRecord(const LevelFile& file) {
    const engine::Data data = engine::Data::FromJson(file.Json, file.Path);
    Record record;
    ReadField(engine::Field(data), record);
    return record;
}

bool Coincide(engine::Vec3 a, engine::Vec3 b) {
    return glm::distance(a, b) < LeastSpacing;
}

void CheckLines(const LevelFile& file, std::string_view field, const std::vector<LineData>& lines,
                bool mayClose) {
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<engine::Vec3>& points = lines[line].Points;
        if (points.size() < 2) {
            throw Error("{}: {}[{}].Points: a line needs two points", file.Path, field, line);
        }
        for (std::size_t i = 1; i < points.size(); ++i) {
            const bool doublesBack = i > 1 && Coincide(points[i], points[i - 2]);
            const bool closes = i + 1 == points.size() && Coincide(points[i], points[0]);
            if (Coincide(points[i], points[i - 1]) || doublesBack || (closes && !mayClose)) {
                throw Error("{}: {}[{}].Points[{}]: the point is repeated", file.Path, field, line, i);
            }
        }
    }
}

} // namespace

std::optional<LevelFile> LevelFile::Find(const std::string& name) {
    std::optional<std::string> json = engine::Resources::Current().ReadFile(PathOf(name));
    if (!json) {
        return std::nullopt;
    }
    return LevelFile{PathOf(name), std::move(*json)};
}

LevelFile LevelFile::Read(const std::string& name) {
    std::optional<LevelFile> file = Find(name);
    if (!file) {
        throw Error("{}: there is no such file", PathOf(name));
    }
    return std::move(*file);
}

std::shared_ptr<const LevelDataContainer> LevelFile::Parse() const {
    auto level = std::make_shared<const LevelDataContainer>(ParseRecord<LevelDataContainer>(*this));
    CheckLines(*this, "Border", level->Border, true);
    CheckLines(*this, "Sticks", level->Sticks, false);
    CheckLines(*this, "TutorialData", level->TutorialData, true);
    if (level->Bounds.x <= 0 || level->Bounds.y <= 0) {
        throw Error("{}: Bounds: both sizes must be positive", Path);
    }
    return level;
}

LevelInfo ReadLevelIndex() {
    const LevelFile file = LevelFile::Read("_names");
    LevelInfo index = ParseRecord<LevelInfo>(file);
    if (index.LevelNames.empty()) {
        throw Error("{}: LevelNames: there must be a level", file.Path);
    }
    return index;
}

} // namespace Tolvane
