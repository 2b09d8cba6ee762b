/*
 * Counts the coloured balls that drop into the cup and fails the level for an uncoloured one. A
 * ball entering the trigger goes to Reject or, the first time only, through Count and then FillUp,
 * which adds decorative balls or removes surplus ones. The count is kept in the game context and
 * comes back through OnBrevanorAnyMinRingCount, which sets how deep the basket should sink; Update
 * eases it there. The cup itself is a themed child that can be swapped during play.
 */
#include "game/basket/BasketView.h"

#include "app/random/RandomService.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/balls/PlaceableView.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "levels/PlayRecord.h"
#include "ui/looks/Looks.h"

#include <algorithm>
#include <ranges>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(BasketView);

namespace {

constexpr int FailParticleCount = 5;
constexpr float FailParticleAlpha = 0.5F;
constexpr float DropSoundChance = 0.35F;
constexpr float DropVolume = 0.4F;
constexpr float DropPitch = 1.6F;

/// The weight of the balls that fill the cup without help.
constexpr float FullWeight = 250;
constexpr float MostFakeBalls = 4;
constexpr float FakeBallStartScale = 0.1F;
constexpr float FakeBallGrowSeconds = 0.5F;
/// A long level has more balls than the cup holds: most vanish, and some of those leave a decorative one.
constexpr float VanishChance = 0.66F;
constexpr float ReplaceChance = 0.5F;

constexpr float SinkDepth = 4;
constexpr float SinkRate = 4;
/// So near its target the basket stops, and what lies in it can come to rest.
constexpr float SinkTolerance = 0.005F;

} // namespace

void BasketView::OnAnyCurrentLevel(GameEntity, int) {
    _balls.clear();
    DestroyFakeBalls();
}

void BasketView::OnBrevanorAnyMinRingCount(GameEntity, int current, int max) {
    // Clamped to 1, so balls beyond the maximum sink the basket no further, and a maximum of zero
    // counts as empty.
    const float fullness =
        max > 0 ? std::min(1.0F, static_cast<float>(current) / static_cast<float>(max)) : 0;
    // Measured from the resting place, not from the current one, so repeated calls do not add up:
    // 30 of 60 balls give 0.5, which is 2 units down.
    _targetPosition = _position - engine::Up * SinkDepth * fullness;
}

void BasketView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (type == SkinType::Theme) {
        ApplyTheme(Looks::Shown<ThemeSkinData>(id));
    }
}

void BasketView::DisableColliders() {
    EntranceCollider->SetEnabled(false);
    for (const auto& collider : BasketCollider) {
        collider->SetEnabled(false);
    }
}

void BasketView::Awake() {
    // The basket listens through an entity of its own, which OnDestroy must destroy again.
    _listenerEntity.Create().AddAnyCurrentLevelListener(this);
    _listenerEntity->AddBrevanorAnyMinRingCountListener(this);
    _listenerEntity->AddAnySkinSelectedListener(this);
    // This collider sits on the basket's own object, not on the cup, so the subscription survives
    // a change of theme.
    gameObject().RequireComponent<engine::Collider>().TriggerEntered.Add({this, &BasketView::OnTriggerEnter});
    ApplyTheme(Looks::Selected<ThemeSkinData>());
}

void BasketView::Start() {
    // ArenaView sets the position before it activates the basket, so the place read here is the
    // one in the level.
    _position = _targetPosition = transform().Position();
}

void BasketView::Update() {
    const engine::Vec3 position = transform().Position();
    if (glm::distance(position, _targetPosition) > SinkTolerance) {
        // Each frame covers a share of the remaining way, 8% for a frame of 0.02 seconds. The
        // clamp makes a frame longer than a quarter of a second land on the target instead of
        // passing it.
        transform().SetPosition(
            engine::Lerp(position, _targetPosition, engine::Clamp01(engine::Time::DeltaTime() * SinkRate)));
    }
}

void BasketView::OnDestroy() {
    // The decorative balls are created without a parent, so they would not go with the basket.
    DestroyFakeBalls();
    _listenerEntity.Destroy();
}

void BasketView::OnTriggerEnter(engine::Collider& other) {
    PlaceableView* const ball = PlaceableView::GetPlaceable(other.gameObject());
    if (!ball || !ball->LinkedEntity()) {
        return;
    }
    if (!ball->IsActive()) {
        // Balls are compared by entity, so one that bounces out and falls in again is counted only
        // once.
        Reject(*ball);
    } else if (std::ranges::find(_balls, ball->LinkedEntity()) == _balls.end()) {
        Count(*ball);
        FillUp(*ball);
    }
}

void BasketView::Reject(PlaceableView& ball) {
    ball.DestroyLinkedEntity();
    FailLevel(_contexts.game);
    FailParticles->StartColor = engine::Color::Grey().WithAlpha(FailParticleAlpha);
    FailParticles->Emit(FailParticleCount);
    RequestImpact(_contexts, ImpactFeedback::Light);
}

void BasketView::Count(PlaceableView& ball) {
    _balls.push_back(ball.LinkedEntity());
    const MinRingCountComponent count = _contexts.game.brevanorMinRingCount();
    // The component is replaced as a whole, so the maximum has to be carried over: 4 of 10 becomes
    // 5 of 10.
    _contexts.game.ReplaceBrevanorMinRingCount(count.Current + 1, count.Max);
    RequestImpact(_contexts, ImpactFeedback::Light);
    if (RandomService::Game().Bool(DropSoundChance)) {
        PlayGameSound(_contexts, DropSound, DropVolume, DropPitch);
    }
    // From here on the ball's Update keeps its moving flag cleared and no longer renews the
    // colouring budget.
    ball.SetFinished();
}

/// Makes the cup look full at the end, however many balls the level has.
void BasketView::FillUp(PlaceableView& ball) {
    const GameContext& game = _contexts.game;
    const float weight = game.brevanorBallWeight().Value;
    if (weight > 0 && weight < FullWeight && IsLevelType(game, LevelTypes::Normal)) {
        // This many are added for each counted ball: a weight of 50 gives 250 / 50 - 2 = 3, a
        // weight of 10 would give 23 and is held at 4, and from 125 upwards there are none.
        const float count = std::min(MostFakeBalls, FullWeight / weight - 2);
        for (int index = 0; static_cast<float>(index) < count; ++index) {
            CreateFakeBall(ball, index);
        }
    }
    if (IsLongLevel(game) && RandomService::Game().Bool(VanishChance)) {
        // The ball has been counted already, so removing it does not lower the count.
        ball.DestroyLinkedEntity();
        if (RandomService::Game().Bool(ReplaceChance)) {
            CreateFakeBall(ball, 1);
        }
    }
}

void BasketView::CreateFakeBall(const PlaceableView& ball, int index) {
    engine::GameObject& fake = FakeBallPrefab->Instantiate();
    _fakeBalls.emplace_back(fake);
    // Index 0 appears where the ball is, and each further one a unit lower, so that they do not
    // all start in the same spot.
    fake.transform().SetPosition(ball.Body().Position() - engine::Up * static_cast<float>(index));
    if (const auto* const skin = Looks::Selected<PlaceableSkinData>()) {
        PaintColored(fake.RequireComponent<engine::MeshRenderer>(), *skin, ball.OwnColor());
        if (skin->Mesh) {
            fake.RequireComponent<engine::MeshFilter>().SetMesh(skin->Mesh);
        }
    }
    fake.transform().SetLocalScale(engine::Vec3(FakeBallStartScale));
    // Grows to the diameter, the same scale that a real ball gets: a radius of 0.4 ends at 0.8.
    engine::tween::Scale(fake, 2 * ball.LinkedEntity().brevanorBallData().Value->Radius, FakeBallGrowSeconds);
}

void BasketView::DestroyFakeBalls() {
    // The list is emptied first, and entries whose object has already gone are skipped.
    for (const auto& fake : std::exchange(_fakeBalls, {})) {
        if (fake) {
            fake->Destroy();
        }
    }
}

void BasketView::ApplyTheme(const ThemeSkinData* theme) {
    // A theme without a cup leaves the present one standing.
    if (!theme || !theme->CupPrefab) {
        return;
    }
    if (Basket) {
        Basket->Destroy();
    }
    // As a child of the basket the cup sinks along with it.
    Basket = theme->CupPrefab->Instantiate(&transform());
    const std::vector<engine::Transform*>& children = Basket->transform().Children();
    // The prefab's first child must be the entrance and carry a collider. The cup's root needs one
    // as well, while the other children may do without.
    EntranceCollider = children.at(0)->gameObject().RequireComponent<engine::Collider>();
    BasketCollider = {Basket->RequireComponent<engine::Collider>()};
    for (const engine::Transform* child : children | std::views::drop(1)) {
        if (auto* const collider = child->gameObject().GetComponent<engine::Collider>()) {
            BasketCollider.emplace_back(collider);
        }
    }
}

} // namespace Tolvane::Brevanor
