#pragma once

#include "engine/scenario/ScenarioChapter.h"
#include "engine/scenario/ScenarioCommand.h"
#include "engine/scenario/ScenarioConfig.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class ScenarioEngine;

/// Turns rows into commands. The handlers of the chain are asked first, in the order they were added; the first
/// that sets `command` wins. A row none of them claims is one of the standard commands:
///
/// | command | cells | does |
/// |---|---|---|
/// | (none) or "Text" | Text the line, Arg1 the speaker | a page: shows the line and waits for a tap |
/// | "Bg" | Arg1 picture | puts the picture behind everything |
/// | "CharaOn" | Arg1 character (a folder of pictures), Arg2 expression, Arg3 "Left", "Center" or "Right" | shows the
/// character in that place, wearing that expression (a picture in the folder) | | "CharaFace" | Arg1 character, Arg2
/// expression | changes the expression of a character on show | | "CharaOff" | Arg1 character, or none for all | takes
/// characters away | | "Bgm" | Arg1 music | plays the music; "BgmStop" stops it | | "Se" | Arg1 cue | plays a sound |
/// | "Wait" | Arg1 seconds | waits |
/// | "Choice" | Text the option, Arg1 label | an option; a run of them waits for one to be picked, then jumps |
/// | "Jump" | Arg1 label | goes on at the label |
/// | "End" | | ends the chapter |
class ScenarioParser {
public:
    using Handler = std::function<void(const std::string& id, const ScenarioRow& row, const ScenarioConfig& settings,
                                       std::unique_ptr<ScenarioCommand>& command)>;

    void AddHandler(Handler handler) { handlers.push_back(std::move(handler)); }
    void ClearHandlers() { handlers.clear(); }

    /// The command of `row`, for `engine` to run (null when it is only checked). Throws `ScenarioError` for an
    /// unknown command or a cell that does not read.
    std::unique_ptr<ScenarioCommand> Parse(const ScenarioRow& row, ScenarioEngine* engine,
                                           const ScenarioConfig& settings = {}) const;
    /// Every row's command, with the runs of choices closed. Throws `ScenarioError` as `Parse` does, and for a jump
    /// or a choice to a label the chapter does not have.
    std::vector<std::unique_ptr<ScenarioCommand>> ParseChapter(const ScenarioChapter& chapter, ScenarioEngine* engine,
                                                               const ScenarioConfig& settings = {}) const;

    static bool IsStandard(std::string_view id);

private:
    std::vector<Handler> handlers;
};

} // namespace zorvan
