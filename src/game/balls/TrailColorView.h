// The parts of a trail that take their ball's colour.
#pragma once

#include "engine/render/ParticleSystem.h"

namespace Tolvane {

class TrailColorView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Drawable>> Renderers;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;

    ENGINE_FIELDS_AFTER(Component, Renderers, ParticleSystems)
};

} // namespace Tolvane
