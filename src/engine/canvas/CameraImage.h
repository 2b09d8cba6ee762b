// A small 3D scene inside the interface.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Camera;
class Texture;

/// Has a camera draw into the `RawImage` on its object, at the size that the image has on its canvas, so
/// that the picture moves, fades and is clipped with the interface around it. The camera belongs to the
/// image: it draws only into it, and is switched on and off with it, so that a pooled popup costs nothing.
/// Its culling mask should leave out what the screen's cameras see, and theirs what it sees.
///
/// The small scene that the camera looks at may be given as `Scene`, an object below the image. When the
/// image wakes, the scene is lifted out of the interface, its local placement becoming its place in the
/// world, so that moving or scaling the popup never shakes its bodies. It is then active while the image is
/// enabled, and destroyed with it.
class CameraImage : public Component {
public:
    ENGINE_FIELDS_AFTER(Component, _camera, _scene)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// Makes a new texture when the image's size in pixels has changed.
    void Fit();

    Ref<Camera> _camera;
    Ref<GameObject> _scene;
    std::shared_ptr<Texture> _texture;
};

} // namespace engine
