// The owner of all game state. Including this gives every component, entity class, matcher and listener.
#pragma once

#include "model/ContextClasses.h"
#include "model/Listeners.h"
#include "model/Matchers.h"

#include <array>

namespace Tolvane {

template <class TEntity>
using Group = ecs::Group<TEntity>;

class Contexts : public EntityIndexNames {
public:
    Contexts();

    /// The contexts of this run, made on first use.
    static Contexts& sharedInstance();

    AudioContext audio;
    ConfigContext config;
    GameContext game;
    GameStateContext gameState;
    InputContext input;
    /// Last, so that it goes first: it holds the game module, whose systems watch the other contexts.
    AppContext app;

    std::array<ecs::Context*, 6> allContexts() { return {&app, &audio, &config, &game, &gameState, &input}; }

    /// The context whose entities are of this class.
    template <class TEntity>
    ecs::TypedContext<TEntity>& Of() {
        if constexpr (std::is_same_v<TEntity, AppEntity>) {
            return app;
        } else if constexpr (std::is_same_v<TEntity, AudioEntity>) {
            return audio;
        } else if constexpr (std::is_same_v<TEntity, ConfigEntity>) {
            return config;
        } else if constexpr (std::is_same_v<TEntity, GameEntity>) {
            return game;
        } else if constexpr (std::is_same_v<TEntity, GameStateEntity>) {
            return gameState;
        } else {
            return input;
        }
    }

    /// Destroys every entity of every context.
    void Reset();

private:
    void InitializeEntityIndices();
};

} // namespace Tolvane
