/*
 * Turns batches of mesh instances into instanced draw calls. DrawOpaque cuts its batches into runs
 * of one material and texture, has PlanLook list their calls and then issues them. DrawShadows
 * walks that same list again, so the materials and instances it points to must outlive both.
 * Spheres and see-through items build a call on the spot and leave the list alone. Each path ends
 * in Issue, which picks a program by its defines, sets the uniforms and refills the geometry's
 * instance buffer.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/render/Material.h"
#include "engine/render/Shapes.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// More vertices than this in one batch are cheaper to draw by themselves than to copy in every frame.
constexpr std::size_t MostJoinedVertices = 4096;

// Locations 0 to 4 feed each vertex. The instance follows: its matrix takes 5 to 8, its tint 9 and
// its greyscale 10.
constexpr GLuint FirstInstanceAttribute = 5;

/// The placement of joined meshes, whose vertices are in the world and painted already.
const MeshInstance InPlace;

// A joined call has a single instance, so greyscale, which joined vertices have no member for,
// rules a batch out. The limit holds for each batch and not for their sum: 24 vertices joined 100
// times make 2400 and pass, 200 times make 4800 and do not.
bool IsJoinable(const MeshBatch& batch) {
    return std::ranges::all_of(batch.Instances,
                               [](const MeshInstance& instance) { return instance.Greyscale == 0; }) &&
           batch.Shape->Vertices().size() * batch.Instances.size() <= MostJoinedVertices &&
           batch.Surface->Style != Shading::Backdrop;
}

/// Appends what the look of `material` needs of the mesh program.
void AddDefines(std::string& defines, const Material& material, bool textured) {
    switch (material.Style) {
    case Shading::Lit:
        defines += "#define LIT\n";
        // Each term that is zero is left out of the program, which leaves its pixels as they were.
        defines += material.Metal > 0 ? "#define METAL\n" : "";
        defines += material.Gloss > 0 || material.RimLight > 0 ? "#define SHINY\n" : "";
        break;
    case Shading::Backdrop:
        defines += "#define BACKDROP\n";
        break;
    default:
        break;
    }
    defines += textured ? "#define TEXTURED\n" : "";
}

} // namespace

// The temporary mesh may go at once, since Geometry copies it into buffers. That takes a current
// context already here.
MeshPass::MeshPass(Textures& textures) : _textures(textures), _card(Mesh(shapes::Quad())) {}

// Each attribute remembers the buffer that is bound when its pointer is set, so Vertices must be
// bound for the first five and Instances for the rest. It remembers the name and not the contents,
// so the buffers can be filled and refilled later without repeating this.
MeshPass::Geometry::Geometry() {
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    Attribute<Vertex>(0, 3, offsetof(Vertex, Position));
    Attribute<Vertex>(1, 3, offsetof(Vertex, Normal));
    Attribute<Vertex>(2, 3, offsetof(Vertex, RoundedNormal));
    Attribute<Vertex>(3, 2, offsetof(Vertex, Uv));
    Attribute<Vertex>(4, 4, offsetof(Vertex, Tint));

    GLuint location = FirstInstanceAttribute;
    const auto perInstance = [&location](GLint count, std::size_t offset) {
        Attribute<MeshInstance>(location, count, offset);
        // A divisor of 1 moves the input on once for each instance instead of each vertex.
        glVertexAttribDivisor(location++, 1);
    };
    glBindBuffer(GL_ARRAY_BUFFER, Instances);
    // A matrix input takes one location for each column, here four columns of three floats.
    for (std::size_t column = 0; column < 4; ++column) {
        perInstance(3, offsetof(MeshInstance, World) + column * sizeof(Vec3));
    }
    perInstance(4, offsetof(MeshInstance, Tint));
    perInstance(1, offsetof(MeshInstance, Greyscale));
}

MeshPass::Geometry::Geometry(const Mesh& mesh) : Geometry() {
    std::vector<Vertex> vertices;
    for (std::size_t index = 0; index < mesh.Vertices().size(); ++index) {
        vertices.push_back({mesh.Vertices()[index], mesh.Normals()[index], mesh.RoundedNormals()[index],
                            mesh.Uvs()[index], mesh.Colors()[index]});
    }
    Upload(vertices, mesh.Triangles(), GL_STATIC_DRAW);
}

void MeshPass::Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so Layout must be bound first, or
    // Indices would be tied to whichever array was bound before.
    glBindVertexArray(Layout);
    Fill(GL_ARRAY_BUFFER, Vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, Indices, indices, usage);
    IndexCount = GLsizei(indices.size());
}

// Shader is declared first and so is linked before the locations are asked for. A uniform that a
// variant leaves out gets location -1, which OpenGL ignores when it is set, so Issue can set them
// all for every variant.
MeshPass::Variant::Variant(std::string_view defines)
    : Shader("mesh", defines), Roundness(Shader.Uniform("roundness")), Shadow(Shader.Uniform("shadow")),
      ShadeColor(Shader.Uniform("shadeColor")), Finish(Shader.Uniform("finish")),
      Glaze(Shader.Uniform("glaze")), PixelToClip(Shader.Uniform("pixelToClip")) {}

int MeshPass::DrawOpaque(std::span<const MeshBatch> batches) {
    _calls.clear();
    _joinedCount = 0;
    while (!batches.empty()) {
        // Only neighbours form a run: looks A, A, B, A make three runs, and the last A is not
        // joined with the first two. Callers get fewer calls from batches sorted by look.
        const auto next = std::ranges::find_if(batches, [&first = batches.front()](const MeshBatch& batch) {
            return batch.Surface != first.Surface || batch.Image != first.Image;
        });
        PlanLook({batches.begin(), next});
        batches = {next, batches.end()};
    }
    // A backdrop goes last, so that it is shaded only where nothing covers it.
    std::ranges::stable_partition(_calls,
                                  [](const Call& call) { return call.Surface->Style != Shading::Backdrop; });
    // DrawSpheres leaves culling off, so it is turned on again here and in DrawSeeThrough.
    glEnable(GL_CULL_FACE);
    for (const Call& call : _calls) {
        Issue(call, false);
    }
    return int(_calls.size());
}

int MeshPass::DrawShadows() {
    int count = 0;
    for (const Call& call : _calls) {
        if (call.Surface->ShadowColor.a > 0) {
            Issue(call, true);
            ++count;
        }
    }
    return count;
}

int MeshPass::DrawSpheres(std::span<const MeshBatch> batches, Vec2 pixels) {
    // Clip space is 2 wide, from -1 to 1: on a target 800 pixels wide, one pixel is 0.0025.
    _pixelToClip = 2.0f / pixels;
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    for (const MeshBatch& batch : batches) {
        Issue({&_card, batch.Surface, batch.Image, batch.Instances, true}, false);
    }
    // Spheres write depth, but the pass ends with depth writes off. Whatever needs them next,
    // clearing the depth buffer included, must turn them on.
    glDepthMask(GL_FALSE);
    return int(batches.size());
}

int MeshPass::DrawSeeThrough(const RenderQueue::Blended& item) {
    // The span points into `item`, which is enough because the call is issued before returning and
    // never stored.
    const Call call{&_meshes.Of(*item.Shape), item.Surface, item.Image, {&item.Instance, 1}};
    glEnable(GL_CULL_FACE);
    Issue(call, false);
    return 1;
}

void MeshPass::PlanLook(std::span<const MeshBatch> batches) {
    // A lone joinable batch is one call either way, so copying its vertices would gain nothing.
    // With three small batches and a large one, the run takes two calls instead of four.
    const bool joins = std::ranges::count_if(batches, IsJoinable) > 1;
    _joinedVertices.clear();
    _joinedIndices.clear();
    for (const MeshBatch& batch : batches) {
        if (joins && IsJoinable(batch)) {
            for (const MeshInstance& instance : batch.Instances) {
                AppendJoined(*batch.Shape, instance);
            }
        } else {
            _calls.push_back({&_meshes.Of(*batch.Shape), batch.Surface, batch.Image, batch.Instances});
        }
    }
    if (joins) {
        // Geometries are reused from one DrawOpaque to the next, and _joinedCount tells how many
        // this one has taken. The calls hold pointers to them, which stay valid because a deque
        // does not move its elements when it grows at the end.
        Geometry& geometry = _joinedCount < _joined.size() ? _joined[_joinedCount] : _joined.emplace_back();
        ++_joinedCount;
        geometry.Upload(_joinedVertices, _joinedIndices, GL_STREAM_DRAW);
        _calls.push_back({&geometry, batches[0].Surface, batches[0].Image, {&InPlace, 1}});
    }
}

void MeshPass::AppendJoined(const Mesh& mesh, const MeshInstance& instance) {
    const auto first = std::uint32_t(_joinedVertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // but not their length: a scale of 2 halves it.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(instance.World)));
    const auto rounded = mesh.RoundedNormals();
    for (std::size_t index = 0; index < rounded.size(); ++index) {
        _joinedVertices.push_back({instance.World * Vec4(mesh.Vertices()[index], 1),
                                   turn * mesh.Normals()[index], turn * rounded[index], mesh.Uvs()[index],
                                   mesh.Colors()[index] * instance.Tint});
    }
    for (const std::uint32_t index : mesh.Triangles()) {
        // A mesh counts its vertices from 0, so its indices move past those already joined: after
        // 24 vertices, index 2 becomes 26.
        _joinedIndices.push_back(first + index);
    }
}

void MeshPass::Issue(const Call& call, bool asShadow) {
    const Material& material = *call.Surface;
    const Variant& variant = VariantFor(call, asShadow);
    const Color shade = asShadow ? material.ShadowColor : material.ShadeColor;
    const Vec3 offset = material.ShadowOffset;
    variant.Shader.Use();
    glUniform1f(variant.Roundness, material.Roundness);
    glUniform4f(variant.Shadow, offset.x, offset.y, offset.z, material.ShadowBlur);
    glUniform4f(variant.ShadeColor, shade.r, shade.g, shade.b, shade.a);
    glUniform4f(variant.Finish, material.Gloss, material.Sharpness, material.Metal, material.RimLight);
    glUniform2f(variant.Glaze, material.EdgeOpacity, material.MatteWhenDark);
    glUniform2f(variant.PixelToClip, _pixelToClip.x, _pixelToClip.y);
    _textures.Bind(call.Image);

    glBindVertexArray(call.Shape->Layout);
    // A geometry may serve several calls with different instances, so its buffer is filled anew
    // just before each draw.
    Fill(GL_ARRAY_BUFFER, call.Shape->Instances, call.Instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, call.Shape->IndexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(call.Instances.size()));
}

// The text of the defines is the key, so materials that need the same features share a program.
// Shadows skip the material's defines and share one. A new combination compiles during the draw
// that first needs it, and the reference returned stays valid because a map does not move its
// entries.
const MeshPass::Variant& MeshPass::VariantFor(const Call& call, bool asShadow) {
    _defines = call.IsSphere ? "#define SPHERE\n" : "";
    if (asShadow) {
        _defines += "#define SHADOW\n";
    } else {
        AddDefines(_defines, *call.Surface, call.Image);
    }
    if (const auto found = _variants.find(_defines); found != _variants.end()) {
        return found->second;
    }
    return _variants.try_emplace(_defines, _defines).first->second;
}

} // namespace engine::gl
