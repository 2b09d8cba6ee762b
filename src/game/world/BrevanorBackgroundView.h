// The sky behind the puzzle.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "ui/views/UnityView.h"

namespace Tolvane {

/// Shows the selected theme's background, or that of a star level while one is played.
class BrevanorBackgroundView : public UnityView,
                               public IAnySkinSelectedListener,
                               public IAnyStartLevelListener,
                               public IAnyStartChallengeListener {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;

    void Link(Contexts& contexts, GameEntity entity) override;
    void UpdateBackground();

    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;
    void OnAnyStartLevel(GameEntity, int) override { UpdateBackground(); }
    void OnAnyStartChallenge(GameEntity, int, LevelUnlockType) override { UpdateBackground(); }

    ENGINE_FIELDS_AFTER(UnityView, Renderers)

private:
    engine::Asset<engine::Material> CurrentMaterial() const;
};

} // namespace Tolvane
