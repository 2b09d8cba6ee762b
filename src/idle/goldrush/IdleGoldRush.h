// What the gold rush's intro and its bubbles do to the rush's state.
#pragma once

#include "engine/core/Math.h"
#include "model/Contexts.h"

#include <optional>
#include <span>

namespace engine {
class Camera;
} // namespace engine

namespace Tolvane {
class IIdleConfig;
} // namespace Tolvane

namespace Tolvane::IdleGoldRush {

constexpr const char* StatusScreen = "IdleGoldRushUi";
constexpr const char* IntroPopup = "IdleGoldRushIntroPopup";
constexpr const char* Bubble = "IdleGoldRushBubble";
/// The rewarded video that starts a rush.
constexpr const char* VideoPlacement = "idle_collect_frenzy";

/// The player watched the video: the intro closes and the rush starts now.
void Accept(Contexts& contexts, GameEntity popup);
/// The player said no: the intro closes, and the first answer of this launch counts toward opening it less.
void Decline(Contexts& contexts, GameEntity popup);

/// A place at bubble height inside the middle of the camera's view, near its line along the islands, whose
/// bubble shows whole within `room` (screen pixels of the camera) and clear of the `taken` rectangles there;
/// none when a bounded number of draws found none.
std::optional<engine::Vec3> RandomValidPosition(const engine::Camera& camera, const IIdleConfig& config,
                                                const engine::Rect& room,
                                                std::span<const engine::Rect> taken);

/// A bubble over the part of the world that the camera sees, clear of the interface and the rush's
/// countdown, with a coin value; none without the camera, or when no such place was found.
std::optional<GameEntity> SpawnBubble(Contexts& contexts);

} // namespace Tolvane::IdleGoldRush
