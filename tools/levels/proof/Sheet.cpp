/*
 * Draws a contact sheet: each selected level is played to rest in a job of its own, and its
 * screenshot comes back as raw bytes in the job's text. The grid and tile size are fixed before
 * the jobs are queued, since both the game's window and the place of each tile depend on them.
 * Failures are gathered while the other tiles are pasted, and thrown once the sheet is saved.
 */
#include "levels/proof/Sheet.h"

#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Tolvane::Workshop {

using engine::Picture;

namespace {

constexpr int BytesPerPixel = 4;
constexpr int Gap = 4;
constexpr int SheetWidth = 2760;
constexpr int WidestTile = 360;
/// Tiles are upright, so a sheet of this many columns for each row is about square.
constexpr double ColumnsPerRow = 1.5;
constexpr int FewestColumns = 5;
/// Room around a long level for its cup and for the top bar.
constexpr float RoomBelow = 24;
constexpr float RoomAbove = 16;

void ShowWhole(const LevelDataContainer& level) {
    float top = level.Basket.y;
    for (const LineData& wall : level.Border) {
        for (const engine::Vec3& point : wall.Points) {
            top = std::max(top, point.y + RoomAbove);
        }
    }
    const float bottom = level.Basket.y - RoomBelow;
    engine::Camera& camera = *Contexts::sharedInstance().game.camera().Value;
    // Half the height over the tangent of half the angle: 80 units at 90 degrees need a distance
    // of 40.
    const float distance = (top - bottom) / 2 / std::tan(glm::radians(camera.FieldOfView / 2));
    const engine::Vec3 position = camera.transform().Position();
    // The camera looks from negative z, so the smaller value is the farther one: it may back away
    // but never moves closer.
    camera.transform().SetPosition({position.x, (top + bottom) / 2, std::min(position.z, -distance)});
}

std::string Photograph(const Drive::DriverOptions& game, const std::string& name) {
    Drive::LevelSession session(game, name);
    Drive::Settle(session.Player());
    session.Player().Until("Brevanor GameUi/LevelText").RequireComponent<engine::Text>().SetText(name);
    session.Player().Frame();
    if (session.Level().isLongLevel) {
        // Comes after the last Frame(), so no game frame runs between moving the camera and
        // drawing.
        ShowWhole(session.Level());
    }
    session.Player().Draw();
    const Picture picture = engine::Engine::Get<engine::Renderer>().ReadPixels();
    return {picture.Pixels.begin(), picture.Pixels.end()};
}

// Copies row by row without checking bounds: the pixels must be whole rows of `width`, and the
// tile must fit the sheet at `corner`.
void Paste(std::string_view pixels, int width, glm::ivec2 corner, Picture& sheet) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel;
    for (std::ptrdiff_t y = corner.y; !pixels.empty(); ++y, pixels.remove_prefix(rowBytes)) {
        std::copy_n(pixels.begin(), rowBytes,
                    sheet.Pixels.begin() + (y * sheet.Width + corner.x) * BytesPerPixel);
    }
}

} // namespace

void DrawSheet(const Selection& selection, const std::filesystem::path& file) {
    const std::vector<NamedLevel> levels = selection.Read();
    const int count = static_cast<int>(levels.size());
    // 100 levels give 13 columns and 8 rows, with tiles 208 wide; three levels get just three
    // columns.
    const int columns =
        std::min(count, std::max(FewestColumns, int(std::ceil(std::sqrt(count * ColumnsPerRow)))));
    const int rows = (count + columns - 1) / columns;

    Drive::DriverOptions game = selection.Game;
    game.Width = std::min(WidestTile, SheetWidth / columns - Gap);
    game.Height = game.Width * selection.Game.Height / selection.Game.Width;
    const glm::ivec2 pitch(game.Width + Gap, game.Height + Gap);
    Picture sheet{columns * pitch.x + Gap, rows * pitch.y + Gap};
    sheet.Pixels.resize(static_cast<std::size_t>(sheet.Width) * sheet.Height * BytesPerPixel);
    const std::size_t tileBytes = static_cast<std::size_t>(game.Width) * game.Height * BytesPerPixel;

    std::vector<Drive::Job> jobs;
    std::string faults;
    for (int i = 0; i < count; ++i) {
        // `i` is captured by value because the loop has moved on by the time a result arrives.
        const auto paste = [&, i](const Drive::JobResult& result) {
            if (!result.Succeeded) {
                faults += fmt::format("\n{}: {}", levels[i].Name, result.Text);
            } else if (result.Text.size() != tileBytes) {
                // Pasted as it is, a picture of another size would run past its tile.
                faults += fmt::format("\n{}: the picture has {} bytes, not {}", levels[i].Name,
                                      result.Text.size(), tileBytes);
            } else {
                Paste(result.Text, game.Width, glm::ivec2(i % columns, i / columns) * pitch + Gap, sheet);
            }
        };
        jobs.push_back({[&, i] { return Photograph(game, levels[i].Name); }, paste});
    }
    Drive::RunJobs(jobs, selection.Workers);
    // Saved before the throw, so one failed level does not cost the others their pictures.
    sheet.SavePng(file);
    if (!faults.empty()) {
        throw engine::Error("Some levels could not be drawn:{}", faults);
    }
}

} // namespace Tolvane::Workshop
