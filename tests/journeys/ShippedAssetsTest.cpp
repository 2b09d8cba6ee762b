// Every file under assets/ is read once, also those that no journey comes by.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/level/LevelFile.h"
#include "journeys/GameTest.h"
#include "ui/widgets/Labels.h"

#include <set>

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

TEST_F(ShippedAssetsTest, EveryLabelStretchedOverItsParentStaysWithinIt) {
    // A label, or a tab or button that holds one, that extends a sized template and stretches over its parent
    // keeps the base's size on top of the parent's unless it gives `size="0"`: it then never shrinks to fit,
    // and its words run past its box.
    ForEach("templates", ".xml", [](const std::string& name) {
        engine::GameObject& copy =
            Resources::Current().Require<engine::Template>(name)->InstantiateInactive();
        std::set<const engine::GameObject*> holders;
        for (const UiLabel* label : copy.GetComponentsInChildren<UiLabel>(true)) {
            for (const engine::Transform* at = &label->transform(); at; at = at->Parent()) {
                holders.insert(&at->gameObject());
            }
        }
        for (const engine::GameObject* holder : holders) {
            // Across; a label may stand taller than a thin bar that it is written on.
            const engine::RectTransform* const rect = holder->transform().AsRect();
            if (rect && rect->AnchorMin().x != rect->AnchorMax().x) {
                EXPECT_LE(rect->SizeDelta().x, 0) << name << ": " << holder->Path();
            }
        }
        copy.Destroy();
    });
}

} // namespace
} // namespace Tolvane
