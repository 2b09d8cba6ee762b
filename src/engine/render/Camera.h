// The eyes and the sun of the scene.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// What a camera wipes of the picture that the cameras before it drew.
ENGINE_ENUM(ClearMode, ColorAndDepth, DepthOnly, Nothing);

/// Looks along its object's +z and fills the screen.
class Camera : public Component {
public:
    /// The cameras that are active and enabled, in drawing order.
    static const std::vector<Camera*>& All();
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

    /// Width over height.
    float Aspect() const;

    /// From the camera's own space to the world; its object's scale has no effect.
    Mat4 Pose() const;
    Mat4 Projection() const;

    /// A screen point's z is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// As WorldToScreenPoint, with x and y from 0 to 1 across what the camera shows.
    Vec3 WorldToViewportPoint(Vec3 world) const;

    /// From the near plane away through a pixel.
    Ray ScreenPointToRay(Vec2 screen) const;

    ENGINE_FIELDS_AFTER(Component, FieldOfView, Orthographic, OrthographicSize, NearClip, FarClip, Depth,
                        CullingMask, Clear, BackgroundColor)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half of what is seen at a distance.
    Vec2 HalfView(float distance) const;
};

/// Shines along its object's +z. The scene is lit by the first that was switched on.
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
