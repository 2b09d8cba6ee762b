// A level's fixed frame: its walls, its basket, its surroundings, and where the camera stands.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "ui/views/UnityView.h"

#include <optional>
#include <span>

namespace engine {
class Template;
}

namespace Tolvane {

class ArenaView : public UnityView, public IBrevanorLevelDataListener, public IAnySkinSelectedListener {
public:
    float BorderWidth = 0.1F;
    float BorderDepth = 0.1F;
    engine::Asset<engine::Template> ArenaBorderPrefab;
    engine::Asset<engine::Template> ArenaBorder2dPrefab;
    engine::Asset<engine::Template> BasketPrefab;
    engine::Asset<engine::Template> LineRendererPrefab;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    void OnBrevanorLevelData(GameEntity entity,
                             const std::shared_ptr<const LevelDataContainer>& level) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    /// The walls, the pins with their rings and the cup: what the camera must show of a level.
    static engine::Rect FramedSpan(const LevelDataContainer& level);

    /// The middles of the pins' rings.
    static std::vector<engine::Vec2> RingCentres(const LevelDataContainer& level);

    /// Stands the camera where it shows `framed` whole, in the band that the interface leaves free; on a long
    /// level, its width, with its top in view, also once the camera follows the highest ball, which starts at
    /// `highestBall`. Across, it also keeps the touch area round each of the `rings` wholly within the
    /// window.
    void SetCamera(const engine::Rect& framed, std::optional<float> highestBall = std::nullopt,
                   std::span<const engine::Vec2> rings = {});

    ENGINE_FIELDS_AFTER(UnityView, BorderWidth, BorderDepth, ArenaBorderPrefab, ArenaBorder2dPrefab,
                        BasketPrefab, LineRendererPrefab)

private:
    void LateUpdate() override;

    void AddBorder(const std::vector<engine::Vec3>& points);
    void AddBasket(engine::Vec2 position);
    void ApplyThemeSkin();
    void ApplyWallSkin();

    engine::Ref<engine::GameObject> _environment;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
    std::vector<engine::Ref<engine::GameObject>> _borders;
    engine::Ref<engine::GameObject> _basket;
    float _arenaOffset = 0;
    engine::Ref<engine::Camera> _camera;
};

} // namespace Tolvane
