#pragma once

#include "engine/scenario/ScenarioRow.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// One chapter: its rows in order and the labels that jumps and choices lead to.
///
/// The text is UTF-8, one row per line, cells separated by tabs in the order Command, Text, Arg1 to Arg5; missing
/// cells are empty. A first line that starts with the cell "Command" is a header and is skipped, as are blank lines
/// and lines whose first character is '#'. A row whose command starts with '*' is the label of the row after it.
/// A row without a command and with a text is a line of dialogue.
struct ScenarioChapter {
    std::string name;
    std::vector<ScenarioRow> rows;
    /// Label name (without the '*') to the index of the row it stands before.
    std::map<std::string, size_t, std::less<>> labels;

    /// Throws `ScenarioError` naming `file` and the line for a line of more than seven cells, an empty or repeated
    /// label.
    static ScenarioChapter Parse(std::string file, std::string_view text);
};

} // namespace zorvan
