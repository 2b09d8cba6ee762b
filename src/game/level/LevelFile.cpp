#include "game/level/LevelFile.h"

#include "engine/assets/Resources.h"
#include "levels/UnreadableLevelError.h"

namespace Tolvane {

namespace {

/// Points that are closer than this give a line no direction.
constexpr float LeastSpacing = 1e-3F;

// A level beyond these bounds is refused: no designer means such numbers, and the physics, the camera and the
// cup cannot work with them. The shipped levels lie within 200 units of the origin, hold up to 160 balls of
// radius 0.55 to 2.8, and draw walls of up to 285 points.
constexpr float MaxCoordinate = 10000;
/// The level's area reaches twelve times the depth of the cup below the origin.
constexpr float MaxAreaSize = 24 * MaxCoordinate;
constexpr float LeastRadius = 0.1F;
constexpr float MaxRadius = 50;
/// The size of a spike or of the finish.
constexpr float MaxObjectSize = 1000;
constexpr std::size_t MaxBalls = 5000;
/// Of walls, pins, bombs, spinners, spikes and hints, each.
constexpr std::size_t MaxObjects = 1000;
constexpr std::size_t MaxPointsPerLine = 10000;
/// Seconds or moves of a challenge.
constexpr int MaxChallengeLimit = 100000;

std::string PathOf(const std::string& name) {
    return "BrevanorLevels/" + name + ".json";
}

template <class... Args>
[[noreturn]] void Refuse(const LevelFile& file, fmt::format_string<Args...> detail, Args&&... args) {
    throw UnreadableLevelError(
        file.Path, fmt::format("{}: {}", file.Path, fmt::format(detail, std::forward<Args>(args)...)));
}

/// What a glance at a challenge's limit reads of its file.
struct OptionOnly {
    Tolvane::ChallengeOption ChallengeOption;
    ENGINE_FIELDS(ChallengeOption)
};

/// Only `entry` of the file, when it is given.
template <class Record>
Record ParseRecord(const LevelFile& file, std::optional<std::string_view> entry = std::nullopt) {
    try {
        const engine::Data data = entry ? engine::Data::FromJsonEntry(file.Json, file.Path, *entry)
                                        : engine::Data::FromJson(file.Json, file.Path);
        Record record;
        ReadField(engine::Field(data), record);
        return record;
    } catch (const engine::Error& error) {
        // The message names the file and the field already.
        throw UnreadableLevelError(file.Path, error.what());
    }
}

void CheckCount(const LevelFile& file, std::string_view field, std::size_t count, std::size_t most) {
    if (count > most) {
        Refuse(file, "{}: {} entries are more than the {} that a level may have", field, count, most);
    }
}

/// Also refuses what is not a number at all.
void CheckRange(const LevelFile& file, std::string_view field, float value, float least, float most) {
    if (!(value >= least && value <= most)) {
        Refuse(file, "{}: {} is not between {} and {}", field, value, least, most);
    }
}

void CheckChallengeOption(const LevelFile& file, const ChallengeOption& option) {
    CheckRange(file, "ChallengeOption.Value", static_cast<float>(option.Value), 0, MaxChallengeLimit);
}

void CheckPoint(const LevelFile& file, std::string_view field, engine::Vec3 point) {
    for (const auto& [axis, value] : {std::pair{"x", point.x}, {"y", point.y}, {"z", point.z}}) {
        CheckRange(file, fmt::format("{}.{}", field, axis), value, -MaxCoordinate, MaxCoordinate);
    }
}

void CheckSize(const LevelFile& file, std::string_view field, engine::Vec3 size) {
    for (const auto& [axis, value] : {std::pair{"x", size.x}, {"y", size.y}, {"z", size.z}}) {
        CheckRange(file, fmt::format("{}.{}", field, axis), value, 0, MaxObjectSize);
    }
}

void CheckRound(const LevelFile& file, std::string_view field, std::size_t index, engine::Vec3 position,
                float radius) {
    CheckPoint(file, fmt::format("{}[{}].Position", field, index), position);
    CheckRange(file, fmt::format("{}[{}].Radius", field, index), radius, LeastRadius, MaxRadius);
}

template <class Obstacle>
void CheckRounds(const LevelFile& file, std::string_view field, const std::vector<Obstacle>& obstacles,
                 std::size_t most) {
    CheckCount(file, field, obstacles.size(), most);
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        CheckRound(file, field, i, obstacles[i].Position, obstacles[i].Radius);
    }
}

/// Every number of the level lies within the bounds above.
void CheckNumbers(const LevelFile& file, const LevelDataContainer& level) {
    CheckRounds(file, "Balls", level.Balls, MaxBalls);
    CheckRounds(file, "Bombs", level.Bombs, MaxObjects);
    CheckRounds(file, "Rotators", level.Rotators, MaxObjects);
    CheckCount(file, "Spikes", level.Spikes.size(), MaxObjects);
    for (std::size_t i = 0; i < level.Spikes.size(); ++i) {
        CheckPoint(file, fmt::format("Spikes[{}].Position", i), level.Spikes[i].Position);
        CheckSize(file, fmt::format("Spikes[{}].Bounds", i), level.Spikes[i].Bounds);
    }
    CheckPoint(file, "Finish.Position", level.Finish.Position);
    CheckSize(file, "Finish.Bounds", level.Finish.Bounds);
    CheckPoint(file, "Basket", engine::Vec3(level.Basket, 0));
    CheckRange(file, "Bounds.x", level.Bounds.x, LeastSpacing, MaxAreaSize);
    CheckRange(file, "Bounds.y", level.Bounds.y, LeastSpacing, MaxAreaSize);
    CheckChallengeOption(file, level.ChallengeOption);
}

bool Coincide(engine::Vec3 a, engine::Vec3 b) {
    return glm::distance(a, b) < LeastSpacing;
}

void CheckLines(const LevelFile& file, std::string_view field, const std::vector<LineData>& lines,
                bool mayClose) {
    CheckCount(file, field, lines.size(), MaxObjects);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<engine::Vec3>& points = lines[line].Points;
        if (points.size() < 2) {
            Refuse(file, "{}[{}].Points: a line needs two points", field, line);
        }
        CheckCount(file, fmt::format("{}[{}].Points", field, line), points.size(), MaxPointsPerLine);
        for (std::size_t i = 0; i < points.size(); ++i) {
            CheckPoint(file, fmt::format("{}[{}].Points[{}]", field, line, i), points[i]);
        }
        for (std::size_t i = 1; i < points.size(); ++i) {
            const bool doublesBack = i > 1 && Coincide(points[i], points[i - 2]);
            const bool closes = i + 1 == points.size() && Coincide(points[i], points[0]);
            if (Coincide(points[i], points[i - 1]) || doublesBack || (closes && !mayClose)) {
                Refuse(file, "{}[{}].Points[{}]: the point is repeated", field, line, i);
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
        throw UnreadableLevelError(PathOf(name), fmt::format("{}: there is no such file", PathOf(name)));
    }
    return std::move(*file);
}

std::shared_ptr<const LevelDataContainer> LevelFile::Parse() const {
    auto level = std::make_shared<const LevelDataContainer>(ParseRecord<LevelDataContainer>(*this));
    CheckLines(*this, "Border", level->Border, true);
    CheckLines(*this, "Sticks", level->Sticks, false);
    CheckLines(*this, "TutorialData", level->TutorialData, true);
    CheckNumbers(*this, *level);
    return level;
}

ChallengeOption LevelFile::ParseChallengeOption() const {
    const auto option = ParseRecord<OptionOnly>(*this, "ChallengeOption").ChallengeOption;
    CheckChallengeOption(*this, option);
    return option;
}

LevelInfo ReadLevelIndex() {
    const LevelFile file = LevelFile::Read("_names");
    LevelInfo index = ParseRecord<LevelInfo>(file);
    if (index.LevelNames.empty()) {
        Refuse(file, "LevelNames: there must be a level");
    }
    return index;
}

} // namespace Tolvane
