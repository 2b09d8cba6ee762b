/*
 * Rebuilds the preview from the level file on each call, pairing border lines with mesh filters by
 * index.
 */
#include "debug/Sandbox.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelFile.h"
#include "game/meshes/MeshGenerator.h"

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(Sandbox);

void Sandbox::DrawPreview() {
    // The index must hold at least one name, and its level must parse.
    const auto level = LevelFile::Read(ReadLevelIndex().LevelNames.front()).Parse();
    const std::vector<LineData>& walls = level->Border;
    for (std::size_t index = 0; index < _gameObjects.size(); ++index) {
        engine::MeshFilter& preview = *_gameObjects[index];
        // With three walls and five objects, objects 0 to 2 are shown and 3 and 4 hidden.
        const bool isWall = index < walls.size();
        if (isWall) {
            preview.SetMesh(MeshGenerator::GetTubeMesh(walls[index].Points, BorderWidth, BorderDepth));
            preview.transform().SetPosition(engine::Vec3(0));
        }
        preview.gameObject().SetActive(isWall);
    }
}

} // namespace Tolvane::Brevanor
