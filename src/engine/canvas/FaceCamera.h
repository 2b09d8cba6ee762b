// Keeps a label or a badge in the world turned to the player.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Each frame, after everything has moved, turns its object as the camera that sees it is turned, so that
/// a canvas in its plane reads upright and flat to the screen wherever the camera goes.
class FaceCamera : public Component {
private:
    void LateUpdate() override;
};

} // namespace engine
