// Sparks, smoke and confetti.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ShownSprite.h"

namespace engine {

class Sprite;
struct DrawStyle;

/// Throws sprites that face the camera. A system without particles costs nothing in a frame, and all
/// systems together draw from a random source of their own, so that effects never change the game.
/// A `Vec2` setting is the range from which each particle draws its value.
class ParticleSystem : public FlatRenderer {
public:
    // When.
    bool PlayOnAwake = false; ///< plays whenever it is switched on
    int Burst = 0;            ///< particles at the start of playing
    float Rate = 0;           ///< particles a second while playing
    /// Particles for each length that the object travels while playing, so that a trail stops with its ball.
    /// A length grows with the object's scale; only particles left behind in the world count it.
    float RateOverDistance = 0;
    float Duration = 1;
    bool Looping = false;
    int MaxParticles = 500;

    // Where to. Lengths grow with the object's scale.
    bool OnCanvas = false;  ///< drawn by the canvas it is on, and runs in unscaled time
    bool WorldSpace = true; ///< particles stay behind when the object moves, and ignore its rotation
    Vec3 Area{0};           ///< the box in which they start
    float Direction = 90;   ///< degrees anticlockwise from +x
    float Spread = 360;
    Vec2 Speed{5};
    Vec3 Gravity{0};
    float Drag = 0;

    // How they look.
    std::vector<Asset<Sprite>> Sprites; ///< one is picked for each particle; none gives squares
    Color StartColor = Color::White();
    std::vector<Color> Palette;     ///< one is picked to multiply the start colour
    Color EndTint = Color::White(); ///< multiplies the colour more and more with age
    Vec2 Lifetime{1};
    Vec2 Size{1};
    float EndScale = 1;
    Vec2 Spin{0};      ///< degrees a second; a particle that spins also starts at any angle
    float Flutter = 0; ///< turns a second about its own width, as paper does
    float FadeIn = 0;  ///< share of the lifetime
    float FadeOut = 0.3f;
    bool Additive = false;

    /// Adds particles at once, playing or not. An inactive system ignores this.
    void Emit(int count);

    /// Starts this system and those below it from the beginning.
    void Play();
    /// Ends the emission of this system and those below it. Their particles live on.
    void Stop();

    bool IsPlaying() const { return _playTime.has_value(); }
    int ParticleCount() const { return int(_particles.size()); }

    void Submit(RenderQueue& queue) override;
    void Paint(DrawList& list, const Camera& camera) override;

    /// For the canvas; `style` gives the clip and the tint.
    void PaintOnCanvas(DrawList& list, DrawStyle style, const Mat4& worldToScreen) const;

    ENGINE_FIELDS_AFTER(Drawable, PlayOnAwake, Burst, Rate, RateOverDistance, Duration, Looping, MaxParticles,
                        OnCanvas, WorldSpace, Area, Direction, Spread, Speed, Gravity, Drag, Sprites,
                        StartColor, Palette, EndTint, Lifetime, Size, EndScale, Spin, Flutter, FadeIn,
                        FadeOut, Additive)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Stepper;

    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        Asset<Sprite> Look;
        float Size;
        float Angle;
        float Spin;
        float Lifetime;
        float Age = 0;
    };

    bool LeavesParticlesBehind() const { return WorldSpace && !OnCanvas; }
    float LengthScale() const;
    Particle Spawn() const;
    void Restart();
    void Wake();
    void Step();
    void EmitOverTime(float seconds);
    void PaintParticles(DrawList& list, DrawStyle style, const Mat4& place, Quat facing) const;

    std::vector<Particle> _particles;
    /// `Sprites`, while the system is enabled.
    std::vector<ShownSprite> _shown;
    std::optional<float> _playTime;
    std::optional<Vec3> _lastPosition;
    float _owed = 0;
    bool _isBusy = false;
};

} // namespace engine
