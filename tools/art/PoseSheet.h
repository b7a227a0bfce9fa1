#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

/// A sheet of frames: rows of poses of one figure, each row drawn through an orthographic view of its `frame` (left,
/// bottom, width, height in the figure's units) on the operations-room blue, with a thin line through the origin.
class PoseSheet {
public:
    /// Fills the draw list with one pose; returns false to leave the cell empty.
    using Pose = std::function<void(DrawList&)>;
    struct Cell {
        Pose pose;
        /// A bar over the cell: the frame of an event.
        bool marked = false;
    };

    PoseSheet(int cellWidth, int cellHeight) : cellWidth(cellWidth), cellHeight(cellHeight) {}

    void AddRow(glm::vec4 frame, std::vector<Cell> cells) { rows.push_back({frame, std::move(cells)}); }
    /// Keeps only the row `index` (from 0), for a closer look; a row it does not have keeps them all.
    void KeepRow(int index) {
        if (index >= 0 && index < static_cast<int>(rows.size())) {
            rows = {rows[index]};
        }
    }
    bool Save(Renderer& renderer, const std::string& path) const;

private:
    int cellWidth;
    int cellHeight;
    struct Row {
        glm::vec4 frame;
        std::vector<Cell> cells;
    };
    std::vector<Row> rows;
};

} // namespace zorvan
