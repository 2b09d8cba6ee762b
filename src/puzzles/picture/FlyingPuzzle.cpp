// The piece that flies from the cup to the puzzle button when a level's piece is picked up.
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/Systems.h"
#include "ui/views/IView.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr float FlightSeconds = 1;
constexpr float PunchSeconds = 0.2F;
constexpr float PunchScale = 0.2F;
constexpr float FadeInSeconds = 0.2F;
constexpr float HoldSeconds = 3;
constexpr float FadeOutSeconds = 0.5F;

} // namespace

/// A second pickup during a flight starts the flight afresh from it, and the fade of the button's group
/// starts again without a second fade-out running beside the first.
class FlyingPuzzle final : public engine::Component, public IBrevanorAnyCollectedListener {
public:
    void Awake() override {
        _listener.Create().AddBrevanorAnyCollectedListener(this);
        FlyingPuzzlePiece->gameObject().SetActive(false);
        CanvasGroup->SetAlpha(0);
    }
    void OnDestroy() override {
        _flight.Kill();
        _show.Kill();
        _listener.Destroy();
    }

    void OnBrevanorAnyCollected(GameEntity pickup) override {
        // A piece whose view went before its pickup was delivered has no place to fly from; it is claimed
        // all the same.
        if (!pickup.isBrevanorPuzzlePiece() || !pickup.hasView() || !pickup.view().Value ||
            !_contexts.game.hasCamera()) {
            return;
        }
        const engine::Camera& camera = *_contexts.game.camera().Value;
        const engine::Vec3 from =
            camera.WorldToScreenPoint(pickup.view().Value->gameObject().transform().Position());
        const auto* area = dynamic_cast<const engine::RectTransform*>(FlyingPuzzlePiece->Parent());
        const std::optional<engine::Vec2> start =
            area ? engine::ScreenToLocal(*area, engine::Vec2(from)) : std::nullopt;
        if (!start) {
            return;
        }
        gameObject().SetActive(true);
        FlyingPuzzlePiece->gameObject().SetActive(true);
        FlyingPuzzlePiece->SetLocalPosition({*start, 0});
        const engine::Vec3 end =
            FlyingPuzzlePiece->Parent()->InverseTransformPoint(FlyingPuzzleTargetTransform->Position());
        _flight.Kill();
        _flight =
            tween::Sequence(*this)
                .Append(
                    tween::LocalMove(*FlyingPuzzlePiece, end, FlightSeconds).WithEase(engine::Ease::InQuad))
                .AppendCallback([this] {
                    _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
                    FlyingPuzzlePiece->gameObject().SetActive(false);
                })
                .Append(tween::PunchScale(*FlyingPuzzleTargetTransform, engine::Vec3(PunchScale),
                                          PunchSeconds, 0));
        _show.CompleteAndKill();
        CanvasGroup->SetAlpha(0);
        _show = tween::Sequence(*this)
                    .Append(tween::Fade(*CanvasGroup, 1, FadeInSeconds))
                    .AppendInterval(HoldSeconds)
                    .Append(tween::Fade(*CanvasGroup, 0, FadeOutSeconds));
    }

    engine::Ref<engine::Transform> FlyingPuzzlePiece;
    engine::Ref<engine::Transform> FlyingPuzzleTargetTransform;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    ENGINE_FIELDS_AFTER(Component, FlyingPuzzlePiece, FlyingPuzzleTargetTransform, CanvasGroup)

private:
    Contexts& _contexts = Contexts::sharedInstance();
    ListenerEntity<GameEntity> _listener;
    tween::Tween _flight;
    tween::Tween _show;
};

ENGINE_COMPONENT(FlyingPuzzle);

} // namespace Tolvane
