/*
 * Keeps a drawable in the roster from OnEnable to OnDisable, and queues flat renderers at their
 * object's position.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/Roster.h"

namespace engine {

void Drawable::OnEnable() {
    Roster<Drawable>::Join(*this);
}

void Drawable::OnDisable() {
    Roster<Drawable>::Leave(*this);
}

void FlatRenderer::Submit(RenderQueue& queue) {
    queue.AddFlat(*this, transform().Position(), SortingOrder);
}

} // namespace engine
