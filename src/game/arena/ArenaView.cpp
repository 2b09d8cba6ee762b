#include "game/arena/ArenaView.h"

#include "engine/physics/Shapes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "game/meshes/MeshGenerator.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "model/config/LongLevelConfig.h"
#include "skins/SkinService.h"

#include <limits>

namespace Tolvane {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float FieldOfView = 60;

/// The level is fitted into this narrower angle, which leaves room round it.
constexpr float FramedAngle = glm::radians(FieldOfView - 10);
constexpr Vec2 Margin{2, 3};
constexpr float HeightShare = 0.6F;

/// The camera aims this far below the middle of the walls and pins, to take in the basket.
constexpr float AimBelow = 12.5F;

/// The basket is modelled with its opening towards +z.
constexpr Vec3 BasketAngles{-90, 0, 0};

engine::Rect SpanOfWallsAndPins(const LevelDataContainer& level) {
    constexpr float Far = std::numeric_limits<float>::max();
    engine::Rect span{Vec2(Far), Vec2(-Far)};
    for (const auto* lines : {&level.Border, &level.Sticks}) {
        for (const LineData& line : *lines) {
            for (const Vec2 point : line.Points) {
                span = {glm::min(span.Min, point), glm::max(span.Max, point)};
            }
        }
    }
    return span.Min.x <= span.Max.x ? span : engine::Rect();
}

} // namespace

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
    SetCamera(SpanOfWallsAndPins(*level));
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

void ArenaView::SetCamera(const engine::Rect& bounds) {
    _camera->FieldOfView = FieldOfView;
    const AppContext& app = _contexts.app;
    const float height = engine::Screen::Height();
    const float covered = app.hasSafeArea() ? float(app.safeArea().Top + app.safeArea().Bottom) : 0;
    const float safeShare = std::max(height - covered, 1.0F) / height;

    const Vec2 size = bounds.Size() + Margin;
    const float forHeight = size.y * HeightShare / std::tan(FramedAngle / 3) / safeShare;
    const float forWidth = size.x / 2 / std::tan(FramedAngle / 2 * _camera->Aspect());
    const float distance =
        Brevanor::IsLongLevel(_contexts.game) ? std::min(forHeight, forWidth) : std::max(forHeight, forWidth);
    _camera->transform().SetPosition({bounds.Center().x, bounds.Center().y - AimBelow, -distance});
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
    _basket->transform().SetPosition({position, 0});
    _basket->transform().SetRotation(engine::FromEuler(BasketAngles));
    _basket->SetActive(true);
}

void ArenaView::ApplyThemeSkin() {
    const auto* theme = SkinService::Selected<Brevanor::ThemeSkinData>();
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
    const auto* skin = SkinService::Selected<Brevanor::WallSkinData>();
    const engine::Asset<engine::Material> material = skin ? skin->WallMaterial : nullptr;
    for (const auto& line : _lineRenderers) {
        line->gameObject().SetActive(usesChests && material);
        if (material) {
            line->SetMaterial(material);
        }
    }
}

} // namespace Tolvane
