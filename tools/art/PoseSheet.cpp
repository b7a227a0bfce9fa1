/*
 * Draws the queued rows into one render target and saves it as a PNG. Each cell gets a draw list
 * and a camera of its own: backdrop sprites first, then whatever the cell's pose function adds.
 * Those functions are called here, row by row, so what they refer to must still exist when Save is
 * called.
 */
#include "PoseSheet.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace zorvan {

bool PoseSheet::Save(Renderer& renderer, const std::string& path) const {
    // The longest row sets the width, and shorter rows leave plain background at their end.
    // Starting from 1 keeps the divisions by columns defined when no row has a cell.
    size_t columns = 1;
    for (const auto& row : rows) {
        columns = std::max(columns, row.cells.size());
    }
    int width = static_cast<int>(columns) * cellWidth;
    int height = static_cast<int>(rows.size()) * cellHeight;
    auto target = renderer.CreateRenderTarget(width, height, path);
    renderer.Clear(target, Color::Hex(0x06182BFF));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].cells.size(); ++c) {
            const Cell& cell = rows[r].cells[c];
            DrawList list;
            // The cell's backdrop, the waterline through the origin and the event bar, under the figure.
            float cellAspect = static_cast<float>(cellWidth) / static_cast<float>(cellHeight);
            // The row's frame, widened or heightened about its middle to the cell's shape.
            glm::vec4 view = rows[r].frame;
            // One side grows and the other stays, so that the frame is neither cut nor stretched.
            // A frame 1 wide and 2 high in a square cell becomes 2 wide and starts 0.5 further
            // left.
            if (view.z / view.w < cellAspect) {
                float wide = view.w * cellAspect;
                view.x -= (wide - view.z) * 0.5f;
                view.z = wide;
            } else {
                float tall = view.z / cellAspect;
                view.y -= (tall - view.w) * 0.5f;
                view.w = tall;
            }
            Sprite plate;
            plate.pivot = {0, 0};
            plate.size = {view.z * 0.98f, view.w * 0.98f};
            plate.color = Color::Hex(0x0B3558FF);
            list.AddSprite(
                plate, glm::translate(glm::mat4(1), glm::vec3(view.x + view.z * 0.01f, view.y + view.w * 0.01f, 0)));
            Sprite line;
            line.pivot = {0, 0.5f};
            line.size = {view.z * 0.98f, view.w * 0.004f};
            line.color = Color::Hex(0x5FC8E880);
            list.AddSprite(line, glm::translate(glm::mat4(1), glm::vec3(view.x + view.z * 0.01f, 0, 0)));
            if (cell.marked) {
                Sprite bar;
                bar.pivot = {0, 1};
                bar.size = {view.z * 0.98f, view.w * 0.02f};
                bar.color = Color::Hex(0xFFAF3CFF);
                list.AddSprite(
                    bar, glm::translate(glm::mat4(1), glm::vec3(view.x + view.z * 0.01f, view.y + view.w * 0.99f, 0)));
            }
            if (cell.pose) {
                cell.pose(list);
            }
            CameraView camera = CameraView::Orthographic(view.x, view.x + view.z, view.y, view.y + view.w);
            camera.target = target;
            // The target was cleared once before the loop; clearing nothing here keeps the cells
            // already drawn.
            camera.clear = ClearMode::None;
            // Fractions of the target, with y counted from the bottom: of 4 rows, row 0 gets y =
            // 0.75 and row 3 gets 0.
            camera.viewport = {static_cast<float>(c) / static_cast<float>(columns),
                               1 - static_cast<float>(r + 1) / static_cast<float>(rows.size()),
                               1 / static_cast<float>(columns), 1 / static_cast<float>(rows.size())};
            renderer.Render(camera, list);
        }
    }
    return renderer.ReadPixels(target).SavePng(path);
}

} // namespace zorvan
