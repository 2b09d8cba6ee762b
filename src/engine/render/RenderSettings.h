// The light and air that the whole scene shares.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"
#include "engine/render/FogMode.h"

namespace engine {

/// How frames are drawn: a record that a game loads and makes the active one.
struct RenderPipelineAsset {
    /// Smooths the edges in the world, at about a quarter more time a frame.
    bool AntiAliasing = true;

    ENGINE_FIELDS(AntiAliasing)
};

/// `Engine::Get<RenderSettings>()`
struct RenderSettings {
    RenderPipelineAsset Pipeline;
    Color AmbientLight{0.75f, 0.75f, 0.75f};
    bool Fog = false;
    Color FogColor = Color::Grey();
    engine::FogMode FogMode = FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    float FogStartDistance = 0;
    float FogEndDistance = 300;
};

} // namespace engine
