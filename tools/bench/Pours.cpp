// The scenarios on a level that is made for measuring.
#include "bench/BareBullet.h"
#include "bench/BareSpheres.h"
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Screen.h"
#include "levels/kit/Blueprint.h"
#include "support/Allocations.h"
#include "ui/views/IView.h"

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

constexpr int UsualBalls = 300;
constexpr int FewBalls = 150;
constexpr int ManyBalls = 600;
/// One ball in so many is grey and waits below, so that colouring is part of the cost.
constexpr int BallsPerGrey = 10;
// The middle of the narrow neck, which DrawLevel puts between the heights 12 and 16.
constexpr float WaistHeight = 14;
constexpr int Repeats = 3;
constexpr int IdleFrames = 600;
/// At 60 frames a second, this many frames hold that many steps of 0.02 s.
constexpr int FramesPerBeat = 6;
// Six frames at 60 a second last 0.1 s, which is five steps of 0.02 s.
constexpr int StepsPerBeat = 5;
/// That of the built-in sphere, which is one unit across.
constexpr float BallRadius = 0.5F;

/// An hourglass, each half of which holds the largest number of balls.
std::string DrawLevel(int balls) {
    // The first pin holds the coloured balls above the neck, the second closes the outlet over the
    // cup. Of 300 balls, 270 start above and 30 grey ones below.
    Workshop::Blueprint level;
    level.Vessel({{3.5F, -30}, {3.5F, -27}, {16, -18}, {16, 8}, {3.5F, 12}, {3.5F, 16}, {16, 24}, {16, 48}});
    level.CupBelow({0, -30});
    level.PinAcross(1, {0, WaistHeight + 3}, Workshop::Right);
    level.PinAcross(2, {0, -25}, Workshop::Left);
    level.Fill(Workshop::Coloured, {0, 30}, balls - balls / BallsPerGrey);
    level.Fill(Workshop::Grey, {0, -10}, balls / BallsPerGrey);
    engine::Random random(1);
    return Workshop::ToJson(level.Finish(random));
}

// Looks at the balls' centres. The grey balls start below the waist and so pass from the
// beginning; without any balls the answer is true.
bool HasAllPassedTheWaist() {
    const auto balls = Contexts::sharedInstance().game.GetGroup(GameMatcher::BrevanorBallData());
    return std::ranges::all_of(balls, [](GameEntity ball) {
        return ball.view().Value->gameObject().transform().Position().y < WaistHeight;
    });
}

// A running game on the made level, ready once the balls lie still. The waist has to be opened
// before the cup: PourIntoCup pulls only the second pin, while the first still holds the coloured
// balls.
class Hourglass {
public:
    explicit Hourglass(int balls) : _session(Prepare(balls), "Hourglass") { AwaitRest(); }

    Driver& Player() { return _session.Player(); }

    void PourThroughWaist() {
        Drive::Pull(Player(), 1);
        Await(HasAllPassedTheWaist, "pass the waist");
    }

    void PourIntoCup() {
        Drive::Pull(Player(), 2);
        Await([] { return Contexts::sharedInstance().game.isLevelComplete(); }, "reach the cup");
    }

private:
    // Runs while `_session` is still being constructed, so it may use `_assets` but not the
    // player.
    Drive::DriverOptions Prepare(int balls) const {
        _assets.Write("BrevanorLevels/Hourglass.json", DrawLevel(balls));
        Drive::DriverOptions options;
        options.AssetFolders = {_assets.Path()};
        options.Platform.InitialPreferences = StartingPreferences();
        return options;
    }

    void AwaitRest() {
        Await([] { return engine::Engine::Get<engine::Physics>().IsAtRest(); }, "come to rest");
    }

    void Await(const std::function<bool()>& condition, std::string_view what) {
        // These runs supply the frames that the meters record. A condition that is not reached
        // becomes an error, such as "The balls did not pass the waist", so that no figure comes
        // from a pour that got stuck.
        if (!Player().RunUntil(condition)) {
            throw engine::Error("The balls did not {}", what);
        }
    }

    // Must stay declared before `_session`: the level is written into this folder while the
    // session is being initialised, and the folder then also outlives the game that reads it.
    Drive::ScratchFolder _assets;
    Drive::LevelSession _session;
};

double MedianStep(const std::vector<FrameCost>& frames) {
    // Single frames cannot be compared, since steps and frames do not coincide, so the CPU time is
    // summed over whole beats: six frames of 1.5 ms make 9 ms, or 1.8 ms a step. An incomplete
    // last beat is dropped, so 100 frames give 16 beats, and fewer than six frames make Median
    // throw.
    std::vector<double> steps(frames.size() / FramesPerBeat);
    for (std::size_t frame = 0; frame < steps.size() * FramesPerBeat; ++frame) {
        steps[frame / FramesPerBeat] += frames[frame].Cpu / StepsPerBeat;
    }
    return Median(steps);
}

/// Both by the wall clock, which is the one that Bullet is timed by.
double FrameOverSimulation(const std::vector<FrameCost>& frames) {
    FrameCost sum;
    for (const FrameCost& frame : frames) {
        sum.Wall += frame.Wall;
        sum.Simulation += frame.Simulation;
    }
    // A ratio of sums rather than a median of ratios, because a frame without a physics step has
    // almost nothing to divide by.
    return sum.Wall / sum.Simulation;
}

/// It stops short of the cup, which would add decorative balls to the few and could not hold the many.
double StepThroughWaist(int balls) {
    Hourglass level(balls);
    // Created once the balls are at rest, so that their settling does not count as part of the
    // pour.
    const FrameMeter meter(level.Player());
    level.PourThroughWaist();
    return MedianStep(meter.Frames());
}

Figures MeasureRest(Driver& player) {
    std::vector<double> times;
    std::vector<double> allocations;
    for (int frame = 0; frame < IdleFrames; ++frame) {
        const double start = CpuMilliseconds();
        // Only the frame itself runs inside the count; the lists here grow after both readings, so
        // their own allocations and time stay out.
        const std::size_t count = CountAllocations([&player] { player.Frame(); });
        times.push_back(CpuMilliseconds() - start);
        allocations.push_back(static_cast<double>(count));
    }
    return {{"idle_frame_ms", Median(times)}, {"idle_frame_allocations", Median(allocations)}};
}

Figures MeasurePoursOnce() {
    // Four times the balls: a cost that grows in proportion to them gives about 4. Each call plays
    // a level of its own, which is gone before the next begins.
    const double growth = StepThroughWaist(ManyBalls) / StepThroughWaist(FewBalls);
    const double bareGrowth = BareStepThroughWaist(ManyBalls) / BareStepThroughWaist(FewBalls);
    Hourglass level(UsualBalls);
    // Has to come before the pour, while the balls still lie at rest, and before the meter exists,
    // or the idle frames would dilute the figures of the pour.
    Figures figures = MeasureRest(level.Player());
    const FrameMeter meter(level.Player());
    level.PourThroughWaist();
    level.PourIntoCup();
    figures["pour_frame_over_physics"] = FrameOverSimulation(meter.Frames());
    figures["pour_step_ms_300"] = MedianStep(meter.Frames());
    figures["pour_growth_150_to_600"] = growth;
    figures["bare_pour_growth"] = bareGrowth;
    figures["pour_growth_over_bare"] = growth / bareGrowth;
    return figures;
}

} // namespace

// One object for the whole process: the command line writes the chosen skins into it, and
// Hourglass hands its contents to each game it starts.
platform::PreferenceValues& StartingPreferences() {
    static platform::PreferenceValues preferences;
    return preferences;
}

Figures MeasurePours() {
    std::map<std::string, std::vector<double>> samples;
    for (int repeat = 0; repeat < Repeats; ++repeat) {
        // The median is taken for each key by itself, so the results may stem from different
        // repeats, and the growth over the bare one need not equal the quotient of the two growths
        // printed.
        for (const auto& [key, value] : MeasurePoursOnce()) {
            samples[key].push_back(value);
        }
    }
    Figures figures;
    for (const auto& [key, values] : samples) {
        figures[key] = Median(values);
    }
    return figures;
}

/// Where the balls are, as the bare scene draws them.
std::vector<Vec4> BallSpheres() {
    std::vector<Vec4> spheres;
    for (const GameEntity ball : Contexts::sharedInstance().game.GetGroup(GameMatcher::BrevanorBallData())) {
        const engine::Transform& place = ball.view().Value->gameObject().transform();
        // Takes the scale along x for the whole ball, so a ball of scale 2 gets a radius of 1.
        spheres.emplace_back(place.Position(), place.LossyScale().x * BallRadius);
    }
    return spheres;
}

/// How many pixels the largest ball spans from its centre to its edge.
float LargestBallPixels(const Mat4& viewProjection, Vec2 screen, Vec3 right) {
    float largest = 0;
    // Dividing by w gives coordinates from -1 to 1, hence half the screen as the factor: a
    // distance of 0.01 across a width of 540 is 2.7 pixels. The origin stays in the middle, which
    // does not matter for distances.
    const auto pixel = [&](Vec3 point) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        return Vec2(clip) / clip.w * screen / 2.0F;
    };
    for (const Vec4& sphere : BallSpheres()) {
        const Vec3 centre(sphere);
        // The edge point lies towards the camera's right, so the radius is seen at full length and
        // not foreshortened.
        largest = std::max(largest, glm::distance(pixel(centre), pixel(centre + right * sphere.w)));
    }
    return largest;
}

Figures MeasureDrawing() {
    // Declared first and so destroyed last: `shown` still calls the renderer in its destructor,
    // and the bare spheres need the OpenGL context.
    Hourglass level(UsualBalls);
    Driver& player = level.Player();
    const engine::Renderer& renderer = engine::Engine::Get<engine::Renderer>();
    std::optional<BareSpheres> bare;
    std::vector<double> bareTimes;
    int drawCalls = 0;
    int subdivisions = 0;
    ShownFrames shown(player);
    const engine::Tracked hooks;
    // Added after the hook of `shown`. The bare spheres have to be drawn once that one has read
    // its clocks, or their time would count in the game's frame.
    player.AfterFrame.Add({&hooks, [&] {
                               drawCalls = std::max(drawCalls, renderer.DrawCalls());
                               const engine::Camera& camera = *Contexts::sharedInstance().game.camera().Value;
                               const Vec2 size = engine::Screen::Size();
                               const Mat4 viewProjection = camera.Projection() * glm::inverse(camera.Pose());
                               // Created at the first frame, when the camera and the balls are
                               // there to measure. The subdivisions then stay fixed, so all bare
                               // frames draw spheres of the same fineness.
                               if (!bare) {
                                   // Drawn as finely as the balls need where they are largest.
                                   const Vec3 right(camera.Pose()[0]);
                                   subdivisions =
                                       FairSubdivisions(LargestBallPixels(viewProjection, size, right));
                                   bare.emplace(int(size.x), int(size.y), subdivisions);
                               }
                               // Uses the positions and the camera of the frame just drawn, so
                               // both medians cover the same course of the pour.
                               bareTimes.push_back(bare->Draw(BallSpheres(), viewProjection));
                           }});
    level.PourThroughWaist();
    level.PourIntoCup();
    const std::vector<FrameCost> frames = shown.Take();
    const double drawn = MedianWall(frames);
    const double bareFrame = Median(bareTimes);
    return {{"drawn_frame_ms", drawn},
            {"drawn_frame_cpu_ms", MedianCpu(frames)},
            {"bare_frame_ms", bareFrame},
            {"bare_sphere_triangles", double(engine::shapes::Sphere(subdivisions).Triangles.size() / 3)},
            {"drawn_frame_over_bare", drawn / bareFrame},
            {"draw_calls", drawCalls}};
}

} // namespace Tolvane::Bench
