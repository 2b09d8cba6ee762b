/*
 * Sets the puzzle up at the start of an activation: render pipeline, configs and random source
 * first, then the canvas and the main menu, with the game paused.
 */
#include "roots/brevanor/InitializationFeature.h"

#include "app/assets/Assets.h"
#include "app/random/RandomService.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/GameConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane::Brevanor {

void InitializeGameSystem::Initialize() {
    engine::Engine::Get<engine::RenderSettings>().Pipeline =
        *Assets::Require<engine::RenderPipelineAsset>(false, "Brevanor RenderPipelineAsset");
    // Both configs are in place before the views below are created, so anything that reads them
    // from then on finds this game's values.
    _contexts.config.ReplaceBrevanorConfig(
        Assets::Require<ScriptableBrevanorConfig>(false, "Brevanor Config"));
    _contexts.config.ReplaceGameConfig(Assets::Require<PrefabGameConfig>(false, "Brevanor GameConfig"));
    // One number from the app's source seeds the game's, whose later draws then leave the app's
    // sequence alone.
    RandomService::Game() = RandomService(RandomService::App().Int());

    ViewGameContextExtension::CreateGameCanvasView(_contexts.game, "Brevanor GameUi", true);
    ViewGameContextExtension::CreateGameScreen(_contexts.game, "Brevanor MainMenu", true);
    _contexts.game.isGamePause(true);
}

} // namespace Tolvane::Brevanor
