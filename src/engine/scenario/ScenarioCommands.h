#pragma once

#include "engine/scenario/ScenarioCommand.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class ScenarioEngine;

/// The standard command of `row` (see `ScenarioParser`), or null when its id is not one of them.
std::unique_ptr<ScenarioCommand> MakeStandardCommand(const ScenarioRow& row, ScenarioEngine* engine);
bool IsStandardCommand(std::string_view id);
/// Marks the last option of each run of choices, which shows the run.
void CloseChoiceRuns(std::vector<std::unique_ptr<ScenarioCommand>>& commands,
                     const std::map<std::string, size_t, std::less<>>& labels);

} // namespace zorvan
