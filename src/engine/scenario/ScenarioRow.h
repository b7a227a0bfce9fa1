#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace zorvan {

/// A fault in a scenario, named by file and line; `what` reads "file:line: message".
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(std::string file, int line, std::string message);

    std::string file;
    int line = 0;
    std::string message;
};

/// The cells of a scenario row, in the order a line gives them.
enum class ScenarioColumn { Command, Text, Arg1, Arg2, Arg3, Arg4, Arg5 };

/// One row of a chapter: a command and its cells, with where it was written.
struct ScenarioRow {
    std::string file;
    int line = 0;
    std::string command;
    std::string text;
    std::array<std::string, 5> args;

    const std::string& Cell(ScenarioColumn column) const;
    bool IsEmpty(ScenarioColumn column) const { return Cell(column).empty(); }
    /// The cell read as a number or a flag; a cell that holds something else throws `ScenarioError`, an empty one
    /// gives `fallback`. Flags read "true", "false", "1" and "0".
    float Float(ScenarioColumn column, float fallback = 0) const;
    int Int(ScenarioColumn column, int fallback = 0) const;
    bool Bool(ScenarioColumn column, bool fallback = false) const;

    /// An error about this row.
    ScenarioError Error(std::string message) const;
};

} // namespace zorvan
