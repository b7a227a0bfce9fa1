/*
 * Reads the cells of a row as typed values and reports bad ones with the row's file and line. The
 * typed readers share one path: fetch the cell, return the fallback if it is empty, otherwise
 * accept it only when the whole cell reads.
 */
#include "engine/scenario/ScenarioRow.h"

#include <fmt/format.h>

#include <charconv>

namespace zorvan {

namespace {

const char* ColumnName(ScenarioColumn column) {
    // In the order of `ScenarioColumn`, whose value is the index.
    static constexpr const char* Names[] = {"Command", "Text", "Arg1", "Arg2", "Arg3", "Arg4", "Arg5"};
    return Names[static_cast<int>(column)];
}

} // namespace

const std::string& ScenarioRow::Cell(ScenarioColumn column) const {
    switch (column) {
    case ScenarioColumn::Command:
        return command;
    case ScenarioColumn::Text:
        return text;
    default:
        // Arguments are counted from `Arg1`: `Arg3` has the value 4 and `Arg1` 2, which gives
        // `args[2]`.
        return args[static_cast<size_t>(column) - static_cast<size_t>(ScenarioColumn::Arg1)];
    }
}

float ScenarioRow::Float(ScenarioColumn column, float fallback) const {
    const std::string& cell = Cell(column);
    if (cell.empty()) {
        return fallback;
    }
    float value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Parsing stops at the first character that does not fit, so "1.5s" gives no error code but
    // ends before the "s"; comparing `end` rejects it. `from_chars` also takes no leading space or
    // plus sign.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        throw Error(fmt::format("{} \"{}\" is not a number", ColumnName(column), cell));
    }
    return value;
}

int ScenarioRow::Int(ScenarioColumn column, int fallback) const {
    const std::string& cell = Cell(column);
    if (cell.empty()) {
        return fallback;
    }
    int value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // "2.5" fails as parsing ends at the point, and a number too large for an int fails through
    // the error code.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        throw Error(fmt::format("{} \"{}\" is not a whole number", ColumnName(column), cell));
    }
    return value;
}

bool ScenarioRow::Bool(ScenarioColumn column, bool fallback) const {
    const std::string& cell = Cell(column);
    if (cell.empty()) {
        return fallback;
    }
    if (cell == "true" || cell == "1") {
        return true;
    }
    if (cell == "false" || cell == "0") {
        return false;
    }
    throw Error(fmt::format("{} \"{}\" is not true or false", ColumnName(column), cell));
}

// The base class is built first, so `what` is formatted from `file` and `message` before they are
// moved into the members.
ScenarioError::ScenarioError(std::string file, int line, std::string message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)), file(std::move(file)), line(line),
      message(std::move(message)) {}

ScenarioError ScenarioRow::Error(std::string message) const {
    return ScenarioError(file, line, std::move(message));
}

} // namespace zorvan
