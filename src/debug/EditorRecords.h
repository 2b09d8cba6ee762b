// The designer records of the level editor and of the art tools. The game loads neither.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"
#include "game/level/LevelData.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

namespace Tolvane {

ENGINE_ENUM(ResolutionPlatform, Android, iOS);

/// The screen sizes of one platform, for pictures of the game.
struct PlatformResolutionsConfig {
    ResolutionPlatform Platform = ResolutionPlatform::Android;
    std::vector<engine::Vec2> Resolutions;

    ENGINE_FIELDS(Platform, Resolutions)
};

/// A finger drawn over a recorded video.
struct VideoFingerConfig {
    engine::Asset<engine::Sprite> FingerSprite;
    float FingerSize = 0;
    float FingerRotation = 0;
    float FingerDownSize = 0;
    float FingerClickSpeed = 0;
    float FingerSmoothTime = 0;

    ENGINE_FIELDS(FingerSprite, FingerSize, FingerRotation, FingerDownSize, FingerClickSpeed,
                  FingerSmoothTime)
};

/// The art tools' settings: the screen sizes, and the selected finger of several.
class ArtToolsScriptableConfig {
public:
    const std::vector<PlatformResolutionsConfig>& Platforms() const { return _platforms; }
    void SetPlatforms(std::vector<PlatformResolutionsConfig> platforms) { _platforms = std::move(platforms); }

    const engine::Asset<engine::Sprite>& FingerSprite() const { return Finger().FingerSprite; }
    float FingerSize() const { return Finger().FingerSize; }
    void SetFingerSize(float size) { Finger().FingerSize = size; }
    float FingerRotation() const { return Finger().FingerRotation; }
    void SetFingerRotation(float rotation) { Finger().FingerRotation = rotation; }
    float FingerDownSize() const { return Finger().FingerDownSize; }
    void SetFingerDownSize(float size) { Finger().FingerDownSize = size; }
    float FingerClickSpeed() const { return Finger().FingerClickSpeed; }
    void SetFingerClickSpeed(float speed) { Finger().FingerClickSpeed = speed; }
    float FingerSmoothTime() const { return Finger().FingerSmoothTime; }
    void SetFingerSmoothTime(float seconds) { Finger().FingerSmoothTime = seconds; }

    int TotalFingerCount() const { return static_cast<int>(_videoFingerConfigs.size()); }
    int VideoFingerIndex() const { return _videoFingerIndex; }
    void SetVideoFingerIndex(int index) { _videoFingerIndex = index; }

    ENGINE_FIELDS(_platforms, _videoFingerConfigs, _videoFingerIndex)

private:
    /// Throws when the index names no finger.
    const VideoFingerConfig& Finger() const { return _videoFingerConfigs.at(_videoFingerIndex); }
    VideoFingerConfig& Finger() { return _videoFingerConfigs.at(_videoFingerIndex); }

    std::vector<PlatformResolutionsConfig> _platforms;
    std::vector<VideoFingerConfig> _videoFingerConfigs;
    int _videoFingerIndex = 0;
};

namespace Brevanor {

/// What the level editor offers: the level files of each kind by name, the challenges' options and the
/// colours.
struct LevelEditorConfig {
    static constexpr float Scaling = 20.0F;
    static constexpr std::array Sizes{9.5F, 14.5F, 19.5F};

    std::vector<std::string> Levels;
    std::vector<std::string> ChallengeLevels;
    std::vector<std::string> EventLevels;
    std::vector<std::string> LongChallengeLevels;
    std::vector<ChallengeOption> ChallengeOptions;
    std::vector<ChallengeOption> LongChallengeOptions;
    std::vector<engine::Color> Colors;

    ENGINE_FIELDS(Levels, ChallengeLevels, EventLevels, LongChallengeLevels, ChallengeOptions,
                  LongChallengeOptions, Colors)
};

} // namespace Brevanor
} // namespace Tolvane
