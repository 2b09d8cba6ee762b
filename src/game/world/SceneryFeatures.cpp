/*
 * Applies the lighting and physics settings of a game and creates its background. The initializing
 * systems load the configs from prefabs into the config context, and the applying systems read
 * them there and write them to the engine. The features at the end join the two halves.
 */
#include "game/world/SceneryFeatures.h"

#include "app/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "model/config/LightingConfig.h"
#include "model/config/PhysicsConfig.h"

namespace Tolvane {

using engine::Engine;

void ApplyLightingConfigSystem::Execute(const Entities&) {
    const ILightingConfig& config = _contexts.config.lighting();
    ReplaceLight(config.UseDirectionalLight());
    // The whole struct is assigned below, so a field not named there returns to its default.
    auto& settings = Engine::Get<engine::RenderSettings>();
    // The pipeline is the game's choice, not the lighting's.
    settings = {.Pipeline = settings.Pipeline,
                .AmbientLight = config.AmbientColor(),
                .Fog = config.Fog(),
                .FogColor = config.FogColor(),
                .FogMode = config.FogMode(),
                .FogDensity = config.Density(),
                .FogStartDistance = config.FogStart(),
                .FogEndDistance = config.FogEnd()};
}

void ApplyLightingConfigSystem::ReplaceLight(bool isWanted) {
    GameContext& game = _contexts.game;
    // The light is looked up as a single entity, so the old one gives up the flag before a new one
    // takes it. An existing light is replaced even if one is still wanted.
    if (const GameEntity light = game.directionalLightEntity()) {
        light.isDestroyed(true);
        light.isDirectionalLight(false);
    }
    if (isWanted) {
        const GameEntity light = game.CreateEntity();
        light.isDirectionalLight(true);
        // The asset depends on the active game: a GameName of "Brevanor" asks for "Brevanor
        // Directional Light". An active game must therefore be set.
        light.AddAsset(_contexts.app.activeGameEntity().game().GameName + " Directional Light");
    }
}

void ApplyPhysicsConfigSystem::Execute(const Entities&) {
    const IPhysicsConfig& config = _contexts.config.physics();
    // Gravity for 3D and for 2D is set separately, each from its own value.
    Engine::Get<engine::Physics>().SetGravity(config.Gravity3D());
    Engine::Get<engine::Physics>().SetGravity2D(config.Gravity2D());
}

namespace Brevanor {

void InitializeLightingFeatureSystem::Initialize() {
    _contexts.config.ReplaceLightingConfig(
        Assets::Require<PrefabLightingConfig>(true, "Brevanor Lighting Config"));
}

void InitializePhysicsFeatureSystem::Initialize() {
    _contexts.config.ReplacePhysicsConfig(
        Assets::Require<PrefabPhysicsConfig>(true, "Brevanor Physics Config"));
}

void InitializeBackgroundSystem::Initialize() {
    _contexts.game.CreateEntity().AddAsset("Brevanor Background");
}

LightingFeature::LightingFeature(Contexts& contexts) {
    // Added first because applying the lighting reads the config that this system supplies.
    Add<InitializeLightingFeatureSystem>(contexts);
    // The qualifier is needed, as the bare name would mean this class itself.
    Add<Tolvane::LightingFeature>(contexts);
}

PhysicsFeature::PhysicsFeature(Contexts& contexts) {
    // The same order as for the lighting: the config first, then the shared feature.
    Add<InitializePhysicsFeatureSystem>(contexts);
    Add<Tolvane::PhysicsFeature>(contexts);
}

} // namespace Brevanor
} // namespace Tolvane
