// The icons that fly from a reward to its counter.
#include "app/assets/Assets.h"
#include "app/assets/ObjectPool.h"
#include "app/math/Bezier.h"
#include "app/random/RandomService.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/CurrencyConfig.h"
#include "ui/views/UnityView.h"

#include <array>

namespace Tolvane {

using engine::Image;
using engine::Ref;
using engine::Vec2;

/// Animates every flight, of whatever kind. A flight is only for show: without a counter, nothing flies.
class FlyingCurrencyView : public UnityView, public IAnyStartFlyingParticlesListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        UnityView::Link(contexts, entity);
        // CollectGainsSystem puts each flight on a new entity, so the view listens for flights on
        // any entity and not just on its own.
        entity.AddAnyStartFlyingParticlesListener(this);
    }

    void OnDestroyed(GameEntity entity) override {
        // Killing a flight runs its OnKill step, which gives the icons back to the pool, so this
        // is done before the base class lets go of the view.
        for (const engine::Tween& flight : std::exchange(_tweens, {})) {
            flight.Kill();
        }
        UnityView::OnDestroyed(entity);
    }

    void OnAnyStartFlyingParticles(GameEntity, FlyingParticleType type, const Vec2& screenPosition,
                                   int amount) override {
        transform().SetAsLastSibling();
        // The counter that appeared last is the one on top.
        const std::vector<GameEntity> targets = _contexts.game.GetEntitiesWithTargetFlyingParticles(type);
        // The balance does not depend on this: it rises in CollectGainsSystem whether or not a
        // counter is there. The target is read once, so icons head for where the counter was when
        // the flight began.
        if (!targets.empty()) {
            SpawnParticles(type, screenPosition, targets.back().targetFlyingParticles().ScreenPosition(),
                           amount);
        }
    }

    ENGINE_FIELDS_AFTER(UnityView, _iconTemplate)

private:
    /// Points are in screen pixels.
    struct Particle {
        Ref<Image> Icon;
        Vec2 Start;
        // Serves as both inner points of the cubic curve.
        Vec2 Control;
        Vec2 End;
        // Measured in units of progress, not in seconds.
        float Delay;
    };

    static engine::Asset<engine::Sprite> SpriteOf(FlyingParticleType type) {
        // The enum's numeric value is the index, so the names must keep the enum's order; index 2
        // gives "FlyingParticleHammer". A value past the end makes at() throw.
        constexpr std::array Names = {"Currency", "Experience", "Hammer", "Stars"};
        return Assets::Require<engine::Sprite>(
            true, fmt::format("FlyingParticle{}", Names.at(static_cast<std::size_t>(type))));
    }

    void SpawnParticles(FlyingParticleType type, Vec2 start, Vec2 end, int count) {
        const ICurrencyConfig& config = _contexts.config.currency();
        const float reach = glm::distance(start, end) * config.FlyingMoneyCurveDistance();
        RandomService& random = RandomService::View();

        std::vector<Particle> particles;
        for (int index = 0; index < count; ++index) {
            const Ref<Image> icon = _pool.Get();
            icon->SetSprite(SpriteOf(type));
            icon->SetNativeSize();
            // Over a distance of 400 with a curve distance of 0.5 the reach is 200, so from a
            // start of (300, 500) the control point has x between 100 and 500 and y between 300
            // and 700. Longer flights therefore bend more widely.
            const Vec2 control = random.Vector2(start - reach, start + reach);
            // The first icon never waits, so every flight has one that leaves at once; the others
            // are spread at random over the delay.
            particles.push_back(
                {icon, start, control, end, index == 0 ? 0 : random.Float(0, config.FlyingMoneyDelay())});
        }
        // Progress 0 hides the icons, so none shows at an old place before the tween's first step.
        Place(particles, 0);

        // Handles of ended flights would otherwise pile up, as nothing else removes them while the
        // view lives.
        std::erase_if(_tweens, [](const engine::Tween& flight) { return !flight.IsActive(); });
        // The progress runs to the delay plus 1 so that the latest icon can finish: with a delay
        // of 0.3 it ends at 1.3, where an icon that waited 0.3 has a share of 1. Both callbacks
        // hold their own copy of the particles, since the local list is gone by then.
        _tweens.push_back(
            engine::tween::Value(this, 0.0F, config.FlyingMoneyDelay() + 1, config.FlyingMoneyDuration(),
                                 [this, particles](float progress) { Place(particles, progress); })
                .OnKill([this, particles] {
                    for (const Particle& particle : particles) {
                        _pool.Push(particle.Icon);
                    }
                }));
    }

    /// Each icon covers one unit of the progress, from its own delay on, and is seen only on the way.
    void Place(const std::vector<Particle>& particles, float progress) const {
        for (const Particle& particle : particles) {
            // At progress 0.7 an icon with a delay of 0.2 has a share of 0.5, half of its curve
            // parameter.
            const float share = progress - particle.Delay;
            const Vec2 point =
                Bezier::GetPoint(particle.Start, particle.Control, particle.Control, particle.End, share);
            // A point that cannot be mapped into this rectangle falls back to the local origin.
            particle.Icon->transform().SetLocalPosition(
                {ScreenToLocal(rectTransform(), point).value_or(Vec2(0)), 0});
            particle.Icon->gameObject().SetActive(share > 0 && share < 1);
        }
    }

    engine::Asset<engine::Template> _iconTemplate;
    // Icons are created as children of this view, which is why Place can set local positions
    // worked out for the view's own rectangle.
    ResetableObjectPool<Ref<Image>> _pool{
        [this] { return Ref<Image>(_iconTemplate->Instantiate<Image>(&transform())); },
        [](const Ref<Image>& icon, bool IsTaken) { icon->gameObject().SetActive(IsTaken); }};
    std::vector<engine::Tween> _tweens;
};
ENGINE_COMPONENT(FlyingCurrencyView);

} // namespace Tolvane
