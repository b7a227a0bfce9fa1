/*
 * Parses a chapter's tab-separated text into rows and a label map in a single pass. Each line is
 * trimmed of its carriage return, filtered, split into cells and then stored either as a label or
 * as a row. Broken lines throw, so a returned chapter is complete.
 */
#include "engine/scenario/ScenarioChapter.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// Empty cells are kept, so "a", two tabs and "b" give three cells. The result has at least one
// cell, which lets Parse read cells[0] unchecked.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

} // namespace

ScenarioChapter ScenarioChapter::Parse(std::string file, std::string_view text) {
    ScenarioChapter chapter;
    chapter.name = file;
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Going one past the end stops the loop after a last line without a newline. Skipped lines
        // are counted too, so errors name the real line.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.starts_with('#')) {
            continue;
        }
        std::vector<std::string> cells = SplitCells(line);
        if (chapter.rows.empty() && chapter.labels.empty() && cells[0] == "Command") {
            continue;
        }
        // Checked before the resize, which would silently drop the extra cells.
        if (cells.size() > 7) {
            throw ScenarioError(file, lineNumber, fmt::format("{} cells where a row has at most 7", cells.size()));
        }
        cells.resize(7);
        if (cells[0].starts_with('*')) {
            std::string label = cells[0].substr(1);
            if (label.empty()) {
                throw ScenarioError(file, lineNumber, "a label without a name");
            }
            // The index is that of the next row to be added. A label after the last row equals
            // rows.size(), and a jump there ends the chapter.
            if (!chapter.labels.try_emplace(label, chapter.rows.size()).second) {
                throw ScenarioError(file, lineNumber, fmt::format("the label \"{}\" is already used", label));
            }
            continue;
        }
        ScenarioRow& row = chapter.rows.emplace_back();
        row.file = file;
        row.line = lineNumber;
        row.command = std::move(cells[0]);
        row.text = std::move(cells[1]);
        for (size_t i = 0; i < 5; ++i) {
            row.args[i] = std::move(cells[i + 2]);
        }
    }
    return chapter;
}

} // namespace zorvan
