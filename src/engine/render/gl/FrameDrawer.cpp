#include "engine/render/gl/FrameDrawer.h"

#include "engine/core/Error.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Roster.h"
#include "engine/render/View.h"
#include "engine/scene/Engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

/// The uniform block of `common.glsl`.
struct SceneBlock {
    Mat4 ViewProjection{1};
    Vec4 Eye{0};
    Vec4 Ambient{0};
    Vec4 SunColor{0};
    Vec4 ToSun{0, 1, 0, 0};
    Vec4 FogColor{0};
    Vec4 FogShape{0};
    Vec4 DepthPlane{0};
};

/// A texture's rows start at the top, and the GPU's at the bottom.
const Mat4 UpsideDown = glm::scale(Mat4(1), Vec3(1, -1, 1));

const DirectionalLight* SunOf(const Camera& camera) {
    for (const DirectionalLight* sun : Roster<DirectionalLight>::Members()) {
        if (camera.CullingMask.Contains(sun->gameObject().Layer())) {
            return sun;
        }
    }
    return nullptr;
}

SceneBlock Describe(const View& view, const Camera& camera) {
    const RenderSettings& settings = Engine::Get<RenderSettings>();
    SceneBlock block{.ViewProjection = view.ViewProjection(),
                     .Eye = view.isOrthographic() ? Vec4(-view.Forward(), 0) : Vec4(view.Position(), 1),
                     .Ambient = settings.AmbientLight.ToVec4(),
                     .FogColor =
                         settings.FogColor.WithAlpha(settings.Fog ? float(settings.FogMode) : 0).ToVec4(),
                     .FogShape = {settings.FogStartDistance, settings.FogEndDistance, settings.FogDensity, 0},
                     .DepthPlane = {view.Forward(), view.Depth(Vec3(0))}};
    if (const DirectionalLight* const sun = SunOf(camera)) {
        block.SunColor = {Vec3(sun->LightColor.ToVec4()) * sun->Intensity, 1};
        block.ToSun = {sun->transform().Rotation() * -Forward, 0};
    }
    return block;
}

void Use(const SceneBlock& block, GLuint buffer) {
    Fill(GL_UNIFORM_BUFFER, buffer, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::SceneBinding, buffer);
}

void Clear(ClearMode mode, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear((mode == ClearMode::ColorAndDepth ? GL_COLOR_BUFFER_BIT : 0) |
            (mode == ClearMode::Nothing ? 0 : GL_DEPTH_BUFFER_BIT));
}

/// Far outside any view, so that nothing of a rehearsal reaches a pixel.
constexpr float Nowhere = -1e6F;

/// The first frame is shown as soon as it can be, and those after it need their time for themselves.
constexpr int FirstFramesShown = 3;
/// Most loading frames leave the helper a few milliseconds, but the one in which the game sets itself up
/// leaves it some fifty: about what the samples' trial resolve takes to compile.
constexpr int SettingUpFrame = 11;
/// The two frames after it draw the first screen, which a player needs some time to read before opening a
/// popup: only a popup's camera draws into a picture, so those looks are prepared after that screen shows.
constexpr int FirstScreenShown = SettingUpFrame + 3;

/// What a rehearsal step draws, in the state of its pass.
enum class Rehearsed : std::uint8_t { Samples, Opaque, Shadow, Sphere, SeeThrough, Flat, Resolve };

/// A lit surface's program leaves out what its finish does not need.
enum class LitFinish : std::uint8_t { Shiny, Matte, Metal };

struct RehearsalStep {
    Rehearsed What;
    Shading Style = Shading::Lit;
    LitFinish Look = LitFinish::Shiny;
    /// Into a texture for the interface, as a camera that draws a small 3D scene on a popup does.
    bool IsPicture = false;
    /// The frames that must be finished before this step.
    int After = FirstFramesShown;
};

/// The world's samples, its looks with them, most common first, and those of a picture's camera, whose
/// target has a format of its own. The two resolves cost the most: the world's begins before the game sets
/// itself up, so that its looks too are ready for the first frame that shows it, and the picture's waits
/// until the first screen is shown, as a step that was not done when a frame begins holds that frame up.
constexpr std::array RehearsalSteps{
    RehearsalStep{.What = Rehearsed::Samples, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Opaque, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Opaque, .Look = LitFinish::Metal, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Opaque, .Style = Shading::Unlit, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Opaque, .Style = Shading::Backdrop, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Sphere, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Flat, .After = SettingUpFrame - 1},
    RehearsalStep{.What = Rehearsed::Shadow, .After = SettingUpFrame},
    RehearsalStep{.What = Rehearsed::SeeThrough, .After = SettingUpFrame},
    RehearsalStep{.What = Rehearsed::SeeThrough, .Style = Shading::Unlit, .After = SettingUpFrame},
    RehearsalStep{.What = Rehearsed::Resolve, .IsPicture = true, .After = FirstScreenShown},
    RehearsalStep{.What = Rehearsed::Opaque, .IsPicture = true, .After = FirstScreenShown},
    RehearsalStep{
        .What = Rehearsed::Opaque, .Look = LitFinish::Metal, .IsPicture = true, .After = FirstScreenShown},
    RehearsalStep{.What = Rehearsed::Sphere, .IsPicture = true, .After = FirstScreenShown},
    RehearsalStep{.What = Rehearsed::SeeThrough, .IsPicture = true, .After = FirstScreenShown},
    // Only the idle world has matte ground, and it opens from a screen.
    RehearsalStep{.What = Rehearsed::Opaque, .Look = LitFinish::Matte, .After = FirstScreenShown},
};

} // namespace

/// What a rehearsal draws: a triangle of no size, far away, in each look.
struct FrameDrawer::Rehearsal {
    Rehearsal() {
        const DrawVertex corner{.Position = {Nowhere, Nowhere, 0}};
        const std::array corners{corner, corner, corner};
        const std::array<std::uint32_t, 3> triangle{0, 1, 2};
        for (auto [list, image] : {std::pair{&Flats, &Page}, std::pair{&Pictures, &Picture}}) {
            list->SetViewProjection(Mat4(1));
            list->AddTriangles(corners, triangle, {.Image = image});
            // Text, whose pages hold coverage alone, as the plain white of no image does: in the world, as on
            // a level's cup, and on the interface, as on the menu.
            list->AddTriangles(corners, triangle, {});
        }
    }

    MeshBatch Batch(const Material& material) const {
        MeshInstance far;
        far.World[3] = Vec3(Nowhere, Nowhere, 0);
        return {.Shape = Point.get(), .Surface = &material, .Instances = {far}};
    }

    const Material& Surface(Shading style, LitFinish look) const {
        return style == Shading::Lit ? Finishes[std::size_t(look)] : Materials[std::size_t(style)];
    }

    std::shared_ptr<const Mesh> Point = std::make_shared<const Mesh>(
        MeshData{.Vertices = std::vector(3, Vec3(Nowhere, Nowhere, 0)), .Triangles = {0, 1, 2}});
    /// One of each style, in the order of `Shading`.
    std::array<Material, 3> Materials{Material{.Style = Shading::Lit}, Material{.Style = Shading::Unlit},
                                      Material{.Style = Shading::Backdrop}};
    /// The lit ones, in the order of `LitFinish`.
    std::array<Material, 3> Finishes{Material{.Gloss = 1}, Material{}, Material{.Gloss = 1, .Metal = 1}};
    /// Shiny, as the walls, pins and bombs that cast shadows are.
    Material Shadowed{.Gloss = 1, .ShadowColor = Color::Black()};
    /// Shaped as the atlas's pages, whose look is part of what a program is compiled for.
    Texture Page{Atlas::MipLevels + 1, Atlas::MipLevels + 1, Texture::Format::Rgba, Atlas::MipLevels};
    DrawList Flats{DrawList::Space::World};
    /// Shaped as what such a camera draws into: not a power of two wide, as the driver tells those apart.
    Texture Picture{3, 3, Texture::Format::Drawn};
    DrawList Pictures;
};

FrameDrawer::FrameDrawer() = default;
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Begin(Vec2 size, bool isWorldShown) {
    const glm::ivec2 pixels(size);
    const bool isAntiAliased = Engine::Get<RenderSettings>().Pipeline.AntiAliasing;
    // A world with nothing in it, as the loading screen's, looks the same without samples, and the loading
    // frames need not wait for the driver to make them and the program that resolves them: they are made
    // aside, between two of those frames.
    const bool isSampled = isAntiAliased && isWorldShown && IsWorldSeen();
    _lent.TakeBack();
    // The warm-up makes most programs in a few frames; the few made later, as a screen's effect is first
    // drawn, are too rare to keep the compiler for.
    if (_warmedUp == RehearsalSteps.size()) {
        Program::LetCompilerRest();
    }
    if (isSampled) {
        Fit(_sampled, pixels, true);
    } else if (!isAntiAliased) {
        _sampled.reset();
    }
    if (!isSampled) {
        Fit(_plain, pixels, false);
    }
    _targets = isSampled ? &*_sampled : &*_plain;
    _isFrameDrawnOver = false;
    _textures.Sweep();
    _pictures.Sweep();
    _meshes.Sweep();
    _targets->BindWorld();
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A first camera that wipes only the depth sees a ground that covers every pixel, and the colour is not
    // wiped under it: with samples, that fill alone took a tenth of the idle world's frame.
    if (isWorldShown && (Camera::All().empty() || Camera::All().front()->Clear == ClearMode::Nothing)) {
        Clear(ClearMode::ColorAndDepth, Color::Black());
    }
}

int FrameDrawer::DrawWorld(const Camera& camera) {
    const View view(camera.Pose(), camera.Projection(), float(_targets->Height()));
    return DrawView(camera, view, camera.BackgroundColor.WithAlpha(1));
}

int FrameDrawer::DrawIntoTexture(const Camera& camera) {
    const Texture& texture = *camera.TargetTexture();
    _pictures.Bind(texture);
    // Turned over, the picture's winding is too.
    glFrontFace(GL_CCW);
    const int calls =
        DrawView(camera, View(camera.Pose(), UpsideDown * camera.Projection(), float(texture.Height())),
                 camera.BackgroundColor);
    glFrontFace(GL_CW);
    _pictures.ResolveInto(_textures.NameOf(texture));
    _targets->BindWorld();
    return calls;
}

int FrameDrawer::DrawView(const Camera& camera, const View& view, Color background) {
    Gather(camera, view);
    Use(Describe(view, camera), _sceneBlock);
    // A backdrop paints every pixel, so the colour need not be wiped first.
    const bool isPainted = std::ranges::any_of(
        _queue.Opaque(), [](const MeshBatch& batch) { return batch.Surface->Style == Shading::Backdrop; });
    Clear(camera.Clear == ClearMode::ColorAndDepth && isPainted ? ClearMode::DepthOnly : camera.Clear,
          background);

    BeginOpaque();
    int calls = _meshes.DrawOpaque(_queue.Opaque());

    BeginBlended();
    calls += _meshes.DrawShadows();
    calls += _meshes.DrawSpheres(_queue.Spheres(), {_targets->Width(), _targets->Height()});
    _worldList.SetViewProjection(view.ViewProjection());
    return calls + DrawSeeThrough(camera);
}

int FrameDrawer::Finish(const Signal<DrawList&>& paintOverlay) {
    _targets->ResolveAndBindOverlay();
    _overlayList.Clear();
    paintOverlay(_overlayList);

    // No depth: whatever a vertex's z, it lands in the middle of the clip range.
    const Mat4 pixelsToClip = glm::ortho(0.0f, float(_targets->Width()), 0.0f, float(_targets->Height()));
    Use({.ViewProjection = glm::scale(pixelsToClip, Vec3(1, 1, 0))}, _sceneBlock);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const int calls = _flats.Draw(_overlayList);
    _targets->Present();
    ++_framesFinished;
    return calls;
}

Picture FrameDrawer::Read() {
    _lent.TakeBack();
    if (_isFrameDrawnOver) {
        throw Error("The frame drawn last cannot be read after the renderer warmed up; read it before");
    }
    return _targets->Read();
}

void FrameDrawer::WaitForGpu() {
    _lent.TakeBack();
    glFinish();
}

void FrameDrawer::LetGoOfUnused() {
    _lent.TakeBack();
    _textures.Sweep();
    _pictures.LetGoOfUnused();
    _meshes.Sweep();
}

void FrameDrawer::WarmUpAside(bool mayLend) {
    // Where the work cannot go aside, it takes one step a frame once the first screen is shown: each step
    // holds up the frame it is done in, and before that screen, a player waits for all of them.
    _lent.isKeptHere(!mayLend);
    const bool isAside = _lent.CanLend();
    const auto isDue = [this, isAside] {
        return _warmedUp < RehearsalSteps.size() &&
               (isAside ? RehearsalSteps[_warmedUp].After : FirstScreenShown) <= _framesFinished;
    };
    if (!_targets || !isDue()) {
        return;
    }
    const glm::ivec2 pixels(_targets->Width(), _targets->Height());
    const bool isAntiAliased = Engine::Get<RenderSettings>().Pipeline.AntiAliasing;
    _lent.Lend([this, isDue, pixels, isAntiAliased](const std::stop_token& stop) {
        do {
            Rehearse(_warmedUp++, pixels, isAntiAliased);
        } while (!stop.stop_requested() && isDue());
    });
}

void FrameDrawer::Rehearse(std::size_t index, glm::ivec2 pixels, bool isAntiAliased) {
    const RehearsalStep& step = RehearsalSteps[index];
    if (step.What == Rehearsed::Samples) {
        _isFrameDrawnOver = isAntiAliased && Fit(_sampled, pixels, true);
        return;
    }
    if (!_rehearsal) {
        _rehearsal = std::make_unique<Rehearsal>();
    }
    const Rehearsal& rehearsal = *_rehearsal;
    const Targets& world = _sampled ? *_sampled : *_targets;
    Vec2 size(world.Width(), world.Height());
    if (step.IsPicture) {
        _pictures.Bind(rehearsal.Picture);
        size = {rehearsal.Picture.Width(), rehearsal.Picture.Height()};
        glFrontFace(GL_CCW);
    } else {
        world.BindWorld();
    }
    const Material& surface = rehearsal.Surface(step.Style, step.Look);
    BeginOpaque();
    switch (step.What) {
    case Rehearsed::Samples:
        break;
    case Rehearsed::Opaque:
        _meshes.DrawOpaque(std::array{rehearsal.Batch(surface)});
        break;
    case Rehearsed::Shadow: {
        // The shadows are drawn from what the opaque pass was given, so the batch must outlive both.
        const std::array shadowed{rehearsal.Batch(rehearsal.Shadowed)};
        _meshes.DrawOpaque(shadowed);
        BeginBlended();
        _meshes.DrawShadows();
        break;
    }
    case Rehearsed::Sphere:
        BeginBlended();
        _meshes.DrawSpheres(std::array{rehearsal.Batch(surface)}, size);
        break;
    case Rehearsed::SeeThrough:
        BeginBlended();
        _meshes.DrawSeeThrough({.Shape = rehearsal.Point.get(),
                                .Surface = &surface,
                                .Instance = rehearsal.Batch(surface).Instances.front()});
        break;
    case Rehearsed::Flat:
        BeginBlended();
        _flats.Draw(rehearsal.Flats);
        break;
    case Rehearsed::Resolve:
        // And the picture then drawn on the interface.
        _pictures.ResolveInto(_textures.NameOf(rehearsal.Picture));
        _targets->BindOverlay();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        _flats.Draw(rehearsal.Pictures);
        break;
    }
    glFrontFace(GL_CW);
}

bool FrameDrawer::Fit(std::optional<Targets>& targets, glm::ivec2 pixels, bool isAntiAliased) {
    if (targets && targets->Width() == pixels.x && targets->Height() == pixels.y) {
        return false;
    }
    targets.emplace(pixels.x, pixels.y, isAntiAliased);
    return true;
}

bool FrameDrawer::IsWorldSeen() {
    return std::ranges::any_of(Camera::All(), [](const Camera* camera) {
        return std::ranges::any_of(Roster<Drawable>::Members(), [camera](const Drawable* drawable) {
            return camera->CullingMask.Contains(drawable->gameObject().Layer());
        });
    });
}

void FrameDrawer::BeginOpaque() {
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void FrameDrawer::BeginBlended() {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

void FrameDrawer::Gather(const Camera& camera, const View& view) {
    _queue.Begin(view);
    for (Drawable* drawable : Roster<Drawable>::Members()) {
        if (camera.CullingMask.Contains(drawable->gameObject().Layer())) {
            drawable->Submit(_queue);
        }
    }
    _queue.Finish();
}

int FrameDrawer::DrawSeeThrough(const Camera& camera) {
    int calls = 0;
    const auto drawFlats = [&] {
        calls += _flats.Draw(_worldList);
        _worldList.Clear();
    };
    _worldList.Clear();
    for (const RenderQueue::Blended& item : _queue.SeeThrough()) {
        if (item.Flat) {
            item.Flat->Paint(_worldList, camera);
        } else {
            drawFlats();
            calls += _meshes.DrawSeeThrough(item);
        }
    }
    drawFlats();
    return calls;
}

} // namespace engine::gl
