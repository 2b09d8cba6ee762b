// A spike, which pushes small balls away and pops big ones.
#pragma once

#include "ui/views/UnityView.h"

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

namespace Tolvane::Brevanor {

class PlaceableView;
struct ThemeSkinData;

/// The model points along its z axis.
class SpikeView final : public UnityView,
                        public IBrevanorSpikeObstacleDataListener,
                        public IAnySkinSelectedListener {
public:
    engine::Asset<engine::AudioClip> ConfettiSound;
    /// The base, which looks like the walls.
    engine::Ref<engine::MeshRenderer> Platform;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorSpikeObstacleData(GameEntity entity,
                                     const std::shared_ptr<const SpikeObstacle>& value) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    ENGINE_FIELDS_AFTER(UnityView, ConfettiSound, Platform)

private:
    void Awake() override;

    void OnCollisionEnter(engine::Collider& other);
    void Push(engine::Collider& other);
    void Pop(PlaceableView& ball);
    void ApplyTheme(const ThemeSkinData* theme);
};

} // namespace Tolvane::Brevanor
