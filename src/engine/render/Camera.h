// The eyes and the sun of the scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <memory>

namespace engine {

class Texture;

/// What a camera wipes of the picture that the cameras before it drew. The first camera to draw may wipe only
/// the depth when what it sees covers every pixel, as a sea under the whole view does.
ENGINE_ENUM(ClearMode, ColorAndDepth, DepthOnly, Nothing);

/// Looks along its object's +z and fills the screen, or a texture of its own.
class Camera : public Component {
public:
    /// The cameras that are active and enabled and draw on the screen, in drawing order.
    static const std::vector<Camera*>& All();
    /// Those that draw into their target textures, which the renderer draws before the screen.
    static const std::vector<Camera*>& IntoTextures();
    /// The frontmost of them that sees the layer, or null.
    static const Camera* FrontmostSeeing(int layer);

    float FieldOfView = 60; ///< vertical, in degrees
    bool Orthographic = false;
    float OrthographicSize = 5; ///< half the height seen
    float NearClip = 0.3f;
    float FarClip = 1000;
    float Depth = 0; ///< a deeper camera draws later
    LayerMask CullingMask = LayerMask::Everything();
    ClearMode Clear = ClearMode::ColorAndDepth;
    Color BackgroundColor = Color::Black();
    /// Moves the picture across the screen without turning the camera, in halves of the picture: (0, 0.5)
    /// shows what was in the middle a quarter of the height higher up.
    Vec2 LensShift{0};

    /// Width over height, of the screen or of the target.
    float Aspect() const;

    /// A camera with a target draws only into it, at its size, and clears it to the background colour with
    /// its alpha. The texture's format must be `Drawn`.
    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture);

    /// From the camera's own space to the world; its object's scale has no effect.
    Mat4 Pose() const;
    Mat4 Projection() const;

    /// A screen point's z is its distance in front of the camera. With a target its pixels are the screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// As WorldToScreenPoint, with x and y from 0 to 1 across what the camera shows.
    Vec3 WorldToViewportPoint(Vec3 world) const;

    /// From the near plane away through a pixel.
    Ray ScreenPointToRay(Vec2 screen) const;

    ENGINE_FIELDS_AFTER(Component, FieldOfView, Orthographic, OrthographicSize, NearClip, FarClip, Depth,
                        CullingMask, Clear, BackgroundColor, LensShift)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half of what is seen at a distance.
    Vec2 HalfView(float distance) const;
    Vec2 PictureSize() const;
    void JoinRoster();
    void LeaveRoster();

    std::shared_ptr<Texture> _targetTexture;
};

/// Shines along its object's +z. What a camera sees is lit by the first that was switched on among those on
/// the layers that it sees, so that a small scene on a layer of its own can bring its own light.
class DirectionalLight : public Component {
public:
    Color LightColor = Color::White();
    float Intensity = 0.3f;

    ENGINE_FIELDS_AFTER(Component, LightColor, Intensity)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
