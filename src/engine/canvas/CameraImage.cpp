#include "engine/canvas/CameraImage.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(CameraImage);

void CameraImage::Awake() {
    if (_scene) {
        _scene->transform().SetParent(nullptr, false);
    }
}

void CameraImage::OnEnable() {
    if (_scene) {
        _scene->SetActive(true);
    }
    Fit();
    _camera->SetEnabled(true);
}

void CameraImage::OnDisable() {
    // A camera that outlives its image must not fall back to drawing on the screen.
    if (_camera) {
        _camera->SetEnabled(false);
        _camera->SetTargetTexture(nullptr);
    }
    if (_scene) {
        _scene->SetActive(false);
    }
    // A closed popup keeps no picture on the GPU; its next opening makes one before its first frame is drawn.
    // An image that stays on screen without its camera keeps the last picture.
    if (!gameObject().ActiveInHierarchy()) {
        _texture.reset();
        if (RawImage* const image = gameObject().GetComponent<RawImage>()) {
            image->SetTexture(nullptr);
        }
    }
}

void CameraImage::OnDestroy() {
    if (_scene) {
        _scene->Destroy();
    }
}

void CameraImage::LateUpdate() {
    if (_camera) {
        Fit();
    }
}

void CameraImage::Fit() {
    // At the canvas's scale but not at a popup's own, so that a popup that grows as it opens does not make a
    // texture in every frame of it.
    const Canvas* const canvas = gameObject().GetComponentInParent<Canvas>();
    const Vec2 size = canvas ? rectTransform().LocalRect().Size() * canvas->ScaleFactor()
                             : ScreenRect(rectTransform()).Size();
    const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size)), 1);
    if (!_texture || _texture->Width() != pixels.x || _texture->Height() != pixels.y) {
        _texture = std::make_shared<Texture>(pixels.x, pixels.y, Texture::Format::Drawn);
        gameObject().RequireComponent<RawImage>().SetTexture(_texture);
    }
    if (_camera->TargetTexture() != _texture) {
        _camera->SetTargetTexture(_texture);
    }
}

} // namespace engine
