// Hints on the first levels, and on a level for which the player has taken one.
#pragma once

#include "model/Systems.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane::Brevanor {

/// Creates the hand, which stays for as long as the game.
class InitializeTutorialSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Shows the level's hint lines one by one, for as long as the player follows them.
class TutorialSystem : public ReactiveSystem<GameEntity>, public IBrevanorAnyPulledListener {
public:
    explicit TutorialSystem(Contexts& contexts);

    void OnBrevanorAnyPulled(GameEntity entity, int id) override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;

    bool IsHinted() const;
    /// Shows the next line, or no hand if there is none to show.
    void UpdateHint();

    ListenerEntity<GameEntity> _listener;
    int _moveCount = 0;
    /// The hints are over for this level.
    bool _ignored = false;
};

class TutorialFeature : public Feature {
public:
    explicit TutorialFeature(Contexts& contexts) {
        Add<InitializeTutorialSystem>(contexts);
        Add<TutorialSystem>(contexts);
    }
};

} // namespace Tolvane::Brevanor
