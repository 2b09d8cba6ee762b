// The light and air that the whole scene shares.
#pragma once

#include "engine/assets/DesignerFields.h"
#include "engine/core/Math.h"
#include "engine/render/FogMode.h"

namespace engine {

/// `Engine::Get<RenderSettings>()`
struct RenderSettings {
    Color AmbientLight{0.75f, 0.75f, 0.75f};
    bool Fog = false;
    Color FogColor = Color::Grey();
    engine::FogMode FogMode = FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    float FogStartDistance = 0;
    float FogEndDistance = 300;
};

} // namespace engine
