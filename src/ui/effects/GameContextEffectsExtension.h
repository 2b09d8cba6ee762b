// Firing an effect and forgetting it.
#pragma once

#include "model/Contexts.h"
#include "ui/views/IView.h"

#include <optional>
#include <string>

/// Each form plays the template `asset`, pooled. What is left out stays as the template has it.
namespace Tolvane::GameContextEffectsExtension {

GameEntity CreateEffect(GameContext& context, const std::string& asset, std::optional<engine::Vec3> position,
                        std::optional<engine::Quat> rotation, std::optional<engine::Vec3> scale,
                        std::optional<engine::Color> color, engine::Ref<IView> parent = nullptr);
GameEntity CreateEffect(GameContext& context, const std::string& asset, std::optional<engine::Vec3> position,
                        std::optional<engine::Quat> rotation, engine::Color color,
                        engine::Ref<IView> parent = nullptr);
GameEntity CreateEffect(GameContext& context, const std::string& asset,
                        std::optional<engine::Vec3> position = {}, std::optional<engine::Quat> rotation = {},
                        engine::Ref<IView> parent = nullptr);

} // namespace Tolvane::GameContextEffectsExtension
