// The piece that lies at the cup: it follows its entity's place and vanishes when it is picked up.
#include "engine/scene/ComponentRegistry.h"
#include "model/Systems.h"
#include "ui/views/UnityView.h"

namespace Tolvane::Brevanor {

/// Drawn a little below the cup's mouth and behind the cup's front, so that it shows through the cup.
class PuzzlePieceView final : public UnityView, public IBrevanorCollectedListener, public IPosition3Listener {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        UnityView::Link(contexts, entity);
        entity.AddBrevanorCollectedListener(this);
        entity.AddPosition3Listener(this);
        if (entity.hasPosition3()) {
            OnPosition3(entity, entity.position3().Value);
        }
    }

    void OnBrevanorCollected(GameEntity) override { gameObject().SetActive(false); }

    void OnPosition3(GameEntity, ecs::In<engine::Vec3> value) override {
        transform().SetPosition(value + Offset);
    }

private:
    static constexpr engine::Vec3 Offset{0, -1.5F, 8};
};

// The picture's pieces take the plain name, so this one goes by its namespace.
[[maybe_unused]] static const bool IsPickupViewRegistered =
    ::engine::RegisterComponent<PuzzlePieceView>("Brevanor.PuzzlePieceView");

} // namespace Tolvane::Brevanor
