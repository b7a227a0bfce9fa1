/*
 * Builds a chapter's command list in three passes: parse each row, check the labels the commands
 * point to, then close the runs of choices. An error in the first two throws, so the caller gets
 * either the complete list or none of it.
 */
#include "engine/scenario/ScenarioParser.h"

#include "engine/scenario/ScenarioCommands.h"

#include <fmt/format.h>

namespace zorvan {

bool ScenarioParser::IsStandard(std::string_view id) {
    return IsStandardCommand(id);
}

std::unique_ptr<ScenarioCommand> ScenarioParser::Parse(const ScenarioRow& row, ScenarioEngine* engine,
                                                       const ScenarioConfig& settings) const {
    std::unique_ptr<ScenarioCommand> command;
    for (const Handler& handler : handlers) {
        // A handler claims the row by filling `command`; leaving it null passes the row on. A
        // handler can therefore replace a standard command, as those are tried last.
        handler(row.command, row, settings, command);
        if (command) {
            return command;
        }
    }
    command = MakeStandardCommand(row, engine);
    if (!command) {
        throw row.Error(fmt::format("unknown command \"{}\"", row.command));
    }
    return command;
}

std::vector<std::unique_ptr<ScenarioCommand>> ScenarioParser::ParseChapter(const ScenarioChapter& chapter,
                                                                           ScenarioEngine* engine,
                                                                           const ScenarioConfig& settings) const {
    std::vector<std::unique_ptr<ScenarioCommand>> commands;
    commands.reserve(chapter.rows.size());
    for (const ScenarioRow& row : chapter.rows) {
        commands.push_back(Parse(row, engine, settings));
    }
    for (const auto& command : commands) {
        // Checked before the chapter runs, so a mistyped label is reported at its own row instead
        // of at the jump.
        for (const std::string& target : command->Targets()) {
            if (!chapter.labels.contains(target)) {
                throw command->Row().Error(fmt::format("no label \"{}\" to go to", target));
            }
        }
    }
    CloseChoiceRuns(commands, chapter.labels);
    return commands;
}

} // namespace zorvan
