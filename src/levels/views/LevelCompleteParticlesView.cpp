// The confetti of a won level.
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/EffectView.h"

namespace Tolvane {

/// Two cannons that hang on the game camera, below what it sees.
class LevelCompleteParticlesView : public EffectView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        EffectView::Link(contexts, entity);
        SetConfettiView(_contexts.game.camera().Value->Orthographic);
    }

    engine::Ref<engine::Transform> ConfettiLeft;
    engine::Ref<engine::Transform> ConfettiRight;

    ENGINE_FIELDS_AFTER(EffectView, ConfettiLeft, ConfettiRight)

private:
    static constexpr float DistanceFromCamera = 2;

    /// A perspective view is the same size at a given distance, so only an orthographic one needs fitting.
    void SetConfettiView(bool orthographic) {
        if (!orthographic) {
            return;
        }
        const float halfHeight = _contexts.game.camera().Value->OrthographicSize;
        const float unit = halfHeight / 2;
        ConfettiLeft->SetLocalPosition({-unit, -halfHeight, DistanceFromCamera});
        ConfettiRight->SetLocalPosition({unit, -halfHeight, DistanceFromCamera});
        ConfettiLeft->SetLocalScale(engine::Vec3(unit));
        ConfettiRight->SetLocalScale(engine::Vec3(unit));
    }
};
ENGINE_COMPONENT(LevelCompleteParticlesView);

} // namespace Tolvane
