// Scene loads as App entities, and the preloading of a range of scenes at start-up.
#pragma once

#include "app/scenes/SceneLoader.h"
#include "model/Systems.h"

namespace Tolvane {

/// For a build with scenes to preload: it adds this to AppSystems, which then must not mark them preloaded.
class SceneFeature : public Feature {
public:
    explicit SceneFeature(Contexts& contexts);
};

namespace ScenesContextExtension {

/// Starts the load. The entity has Progress while it runs and Scene afterwards.
AppEntity LoadSceneAsync(AppContext& context, int sceneBuildIndex, LoadSceneMode loadSceneMode);

} // namespace ScenesContextExtension

struct PreloadScenesFromBuildSettingsLoader {
    /// Starts loading the range that the scene record gives, unless the scenes already count as preloaded.
    static void Initialize(Contexts& contexts);
};

} // namespace Tolvane
