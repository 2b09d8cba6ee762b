// Every file under assets/ is read once, also those that no journey comes by.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/level/LevelFile.h"
#include "journeys/GameTest.h"

namespace Tolvane {
namespace {

using engine::Resources;

/// The game is running, which has loaded its records. The texts have tests of their own.
class ShippedAssetsTest : public GameTest {
protected:
    ShippedAssetsTest() {
        options.AssetFolders.clear();
        LaunchToMenu();
    }

    static void ForEach(std::string_view folder, std::string_view extension,
                        const std::function<void(const std::string&)>& use) {
        const std::vector<std::string> names = Resources::Current().List(folder, extension);
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            EXPECT_NO_THROW(use(name)) << folder << "/" << name;
        }
    }

    template <class T>
    static void Load(const std::string& name) {
        Resources::Current().Require<T>(name);
    }
};

TEST_F(ShippedAssetsTest, EveryPictureSoundMaterialMeshAndLevelLoads) {
    ForEach("art", ".svg", Load<engine::Sprite>);
    ForEach("sounds", ".wav", Load<engine::AudioClip>);
    ForEach("materials", ".json", Load<engine::Material>);
    ForEach("meshes", ".json", Load<engine::Mesh>);
    ForEach("BrevanorLevels", ".json", [](const std::string& name) {
        if (name != "_names") {
            LevelFile::Read(name).Parse();
        }
    });
}

TEST_F(ShippedAssetsTest, EveryTemplateMakesACopy) {
    ForEach("templates", ".xml", [](const std::string& name) {
        Resources::Current().Require<engine::Template>(name)->InstantiateInactive();
    });
}

} // namespace
} // namespace Tolvane
