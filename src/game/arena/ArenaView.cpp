#include "game/arena/ArenaView.h"

#include "ads/UiBanner.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadedScenes.h"
#include "engine/scene/Screen.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "game/meshes/MeshGenerator.h"
#include "game/pins/StickView.h"
#include "model/config/AppConfig.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "model/config/LongLevelConfig.h"
#include "ui/looks/Looks.h"

#include <limits>

namespace Tolvane {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float FieldOfView = 60;

/// What the interface keeps of the screen, in canvas units: at the top the rows of "Brevanor GameUi"
/// (buttons, counters and the cards below them), at the bottom the hint and skip buttons of "Brevanor
/// BottomUi" and, while ads may show, the banner. The level is framed in the band between, so no control
/// covers it.
constexpr float InterfaceTop = 480;
constexpr float InterfaceBottom = 250;
constexpr float BannerHeight = UiBanner::DefaultHeight;

/// A window too narrow for the touch areas of rings at both its sides still frames the level, as if this
/// share of its width were left between them.
constexpr float MinRingShare = 0.1F;
/// Room round everything framed, in world units.
constexpr float Margin = 1;
/// A pin's ring lies this far beyond its last point, and reaches this far round its centre.
constexpr float RingOffset = 1.2F;
constexpr float RingReach = 1.8F;
/// The cup below its mouth: its rim at either side, and its foot once a full cup has sunk.
constexpr float CupHalfWidth = 6;
constexpr float CupDepth = 13;

/// The basket is modelled with its opening towards +z.
constexpr Vec3 BasketAngles{-90, 0, 0};

std::optional<float> HighestBall(const LevelDataContainer& level) {
    std::optional<float> highest;
    for (const Ball& ball : level.Balls) {
        highest = std::max(highest.value_or(ball.Position.y), ball.Position.y);
    }
    return highest;
}

engine::Rect Grown(const engine::Rect& rect, Vec2 point, float reach = 0) {
    return {glm::min(rect.Min, point - reach), glm::max(rect.Max, point + reach)};
}

/// Pixels a canvas unit.
float CanvasScale(const IAppConfig& config) {
    const Vec2 screen = glm::max(engine::Screen::Size(), Vec2(1));
    const Vec2 reference = config.ReferenceResolution();
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

/// The shares of the screen's height that the interface keeps: at its top (x) and at its bottom (y).
Vec2 KeptShares(const AppContext& app, const IAppConfig& config) {
    const Vec2 screen = glm::max(engine::Screen::Size(), Vec2(1));
    const float scale = CanvasScale(config);
    const bool hasSafeArea = app.hasSafeArea();
    const float top = (hasSafeArea ? float(app.safeArea().Top) : 0) + InterfaceTop * scale;
    const float banner = app.areAdsDisabled() ? 0 : BannerHeight;
    const float bottom =
        (hasSafeArea ? float(app.safeArea().Bottom) : 0) + (InterfaceBottom + banner) * scale;
    return Vec2(top, bottom) / screen.y;
}

} // namespace

engine::Rect ArenaView::FramedSpan(const LevelDataContainer& level) {
    constexpr float Far = std::numeric_limits<float>::max();
    engine::Rect span{Vec2(Far), Vec2(-Far)};
    for (const auto* lines : {&level.Border, &level.Sticks}) {
        for (const LineData& line : *lines) {
            for (const Vec3 point : line.Points) {
                span = Grown(span, Vec2(point));
            }
        }
    }
    const engine::Rect body = span;
    for (const LineData& pin : level.Sticks) {
        if (pin.Points.size() >= 2) {
            const Vec2 end(pin.Points.back());
            const Vec2 along = engine::Normalized(end - Vec2(pin.Points.front()));
            span = Grown(span, end + RingOffset * along, RingReach);
        }
    }
    span = Grown(span, level.Basket + Vec2(-CupHalfWidth, -CupDepth));
    span = Grown(span, level.Basket + Vec2(CupHalfWidth, 0));
    // The walls and pins stay in the middle across; rings and cup widen the view to both sides alike.
    const float middle = body.IsEmpty() ? span.Center().x : body.Center().x;
    const float half = std::max(middle - span.Min.x, span.Max.x - middle) + Margin;
    return {{middle - half, span.Min.y - Margin}, {middle + half, span.Max.y + Margin}};
}

std::vector<Vec2> ArenaView::RingCentres(const LevelDataContainer& level) {
    std::vector<Vec2> centres;
    for (const LineData& pin : level.Sticks) {
        if (pin.Points.size() >= 2) {
            centres.emplace_back(Brevanor::StickView::RingCentre(pin));
        }
    }
    return centres;
}

ENGINE_COMPONENT(ArenaView);

void ArenaView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorLevelDataListener(this);
    entity.AddAnySkinSelectedListener(this);
    ApplyThemeSkin();
    _arenaOffset = contexts.config.longLevel().ArenaOffset();
    _camera = contexts.game.camera().Value;
}

void ArenaView::OnDestroyed(GameEntity entity) {
    // The walls and the wall lines are below this object, and go with it.
    if (_basket) {
        _basket->Destroy();
    }
    UnityView::OnDestroyed(entity);
}

void ArenaView::OnBrevanorLevelData(GameEntity, const std::shared_ptr<const LevelDataContainer>& level) {
    for (const LineData& border : level->Border) {
        AddBorder(border.Points);
    }
    ApplyThemeSkin();
    AddBasket(level->Basket);
    SetCamera(FramedSpan(*level), HighestBall(*level), RingCentres(*level));
    ApplyWallSkin();
    if (_environment) {
        _environment->SetActive(!_contexts.game.isPlayingStarLevel());
    }
}

void ArenaView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string&) {
    if (type == Brevanor::SkinType::Theme) {
        ApplyThemeSkin();
    } else if (type == Brevanor::SkinType::Wall) {
        ApplyWallSkin();
    }
}

void ArenaView::SetCamera(const engine::Rect& framed, std::optional<float> highestBall,
                          std::span<const Vec2> rings) {
    _camera->FieldOfView = FieldOfView;
    const IAppConfig& config = _contexts.config.app();
    const Vec2 kept = KeptShares(_contexts.app, config);
    const float freeShare = std::max(1 - kept.x - kept.y, 0.1F);
    const float tanUpright = std::tan(glm::radians(FieldOfView) / 2);
    const float tanAcross = tanUpright * _camera->Aspect();

    const float forHeight = framed.Height() / (2 * tanUpright * freeShare);
    // A ring's touch area lies wholly within the window, so that a finger anywhere on the ring has room to
    // draw it outwards before it meets the edge; on a tall narrow window that can take more than the width.
    // Upright, the interface's rows and buttons already keep more than that from the window's edges.
    const float ringShare = 2 * Brevanor::StickView::RingTouchRadius * CanvasScale(config) /
                            std::max(engine::Screen::Size().x, 1.0F);
    float forWidth = framed.Width() / (2 * tanAcross);
    for (const Vec2 ring : rings) {
        const float across = std::abs(ring.x - framed.Center().x);
        forWidth = std::max(forWidth, across / (tanAcross * std::max(1 - ringShare, MinRingShare)));
    }
    const bool isLong = Brevanor::IsLongLevel(_contexts.game);
    // A long level's camera follows its highest ball `CameraOffset` below it, and settles with the basket in
    // the middle: the ball must stay clear of the rows at the top, and the cup of the buttons at the bottom.
    // The follow begins as the overview ends, before any ball has fallen, so what the level holds above its
    // highest ball must clear the rows too.
    const float offset = _contexts.config.longLevel().CameraOffset();
    const float followed =
        std::max(std::abs(offset) + Margin, framed.Max.y - (highestBall.value_or(framed.Max.y) + offset));
    const float forBall = followed / (2 * tanUpright * std::max(0.5F - kept.x, 0.1F));
    const float forCup = (CupDepth + Margin) / (2 * tanUpright * std::max(0.5F - kept.y, 0.1F));
    const float distance =
        isLong ? std::max({std::min(forHeight, forWidth), forBall, forCup}) : std::max(forHeight, forWidth);
    const float shown = 2 * distance * tanUpright;
    // A level sits in the middle of the free band; a long one shows its top there first, and the overview and
    // the follow move on from that.
    const float height =
        isLong ? framed.Max.y - shown * (0.5F - kept.x) : framed.Center().y - shown * (kept.y - kept.x) / 2;
    _camera->transform().SetPosition({framed.Center().x, height, -distance});
    _camera->transform().SetLocalRotation(engine::NoRotation);
}

void ArenaView::LateUpdate() {
    if (_environment && _camera && Brevanor::IsLongLevel(_contexts.game)) {
        _environment->transform().SetLocalPosition({0, _camera->transform().Position().y + _arenaOffset, 0});
    }
}

void ArenaView::AddBorder(const std::vector<Vec3>& points) {
    const auto mesh = MeshGenerator::GetTubeMesh(points, BorderWidth, BorderDepth);
    const bool isFlat = _contexts.config.brevanor().UsePhysics2d();
    engine::GameObject& border =
        (isFlat ? ArenaBorder2dPrefab : ArenaBorderPrefab)->Instantiate(&transform());
    border.transform().SetPosition(Vec3(0));
    if (isFlat) {
        border.RequireComponent<engine::PolygonCollider2D>().SetPath(
            MeshGenerator::GetPolygonColliderPath(BorderWidth, points));
    } else {
        border.RequireComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    }
    border.RequireComponent<engine::MeshFilter>().SetMesh(mesh);
    _borders.emplace_back(border);

    auto& line = LineRendererPrefab->Instantiate<engine::LineRenderer>(&transform());
    line.Positions = points;
    _lineRenderers.emplace_back(line);
}

void ArenaView::AddBasket(Vec2 position) {
    _basket = BasketPrefab->InstantiateInactive();
    // It stands beside the arena rather than below it, so it is given the arena's scene, which need not be
    // the active one.
    auto& scenes = engine::Engine::Get<engine::LoadedScenes>();
    scenes.MoveToScene(*_basket, scenes.SceneOf(gameObject()));
    _basket->transform().SetPosition({position, 0});
    _basket->transform().SetRotation(engine::FromEuler(BasketAngles));
    _basket->SetActive(true);
}

void ArenaView::ApplyThemeSkin() {
    const auto* theme = Looks::Selected<Brevanor::ThemeSkinData>();
    if (!theme) {
        return;
    }
    for (const auto& border : _borders) {
        border->RequireComponent<engine::MeshRenderer>().SetMaterial(theme->BorderMaterial);
    }
    if (_environment) {
        _environment->Destroy();
    }
    _environment = theme->EnvironmentPrefab ? &theme->EnvironmentPrefab->Instantiate(&transform()) : nullptr;
}

void ArenaView::ApplyWallSkin() {
    const ConfigContext& config = _contexts.config;
    const bool usesChests = config.hasIdleConfig() && config.idleConfig().value->UseChestSystem();
    const auto* skin = Looks::Selected<Brevanor::WallSkinData>();
    const engine::Asset<engine::Material> material = skin ? skin->WallMaterial : nullptr;
    for (const auto& line : _lineRenderers) {
        line->gameObject().SetActive(usesChests && material);
        if (material) {
            line->SetMaterial(material);
        }
    }
}

} // namespace Tolvane
