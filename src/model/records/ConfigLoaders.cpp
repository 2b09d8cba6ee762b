// Puts the app's own configuration records into the Config context.
#include "model/records/ConfigLoaders.h"

#include "engine/assets/Resources.h"
#include "model/config/AppConfig.h"
#include "model/config/SceneConfig.h"
#include "model/config/ServiceConfig.h"

namespace Tolvane {

using engine::Resources;

void InitAppConfigLoader::Initialize(ConfigContext& configContext) {
    // `Require` is evaluated before the setter is called, so when it throws, the context keeps
    // what it had.
    configContext.SetAppConfig(Resources::Current().Require<ScriptableAppConfig>("App Config"));
}

void InitServiceConfigLoader::Initialize(Contexts& contexts) {
    contexts.config.SetServiceConfig(Resources::Current().Require<ScriptableServiceConfig>("Service Config"));
}

// The scene record arrives only when the systems are initialized, whereas the two static loaders
// above need no system and can run earlier.
void InitSceneConfigSystem::Initialize() {
    _contexts.config.SetSceneConfig(Resources::Current().Require<ScriptableSceneConfig>("Scene Config"));
}

} // namespace Tolvane
