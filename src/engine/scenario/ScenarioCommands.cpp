/*
 * Implements the built-in scenario commands and the factory that picks one by a row's id.
 * Constructors check the row's cells, so mistakes surface while the chapter is parsed and not in
 * the middle of play; DoCommand and Wait then act through the engine. Files and Targets report the
 * pictures, sounds and labels of a row without running it. Once all the rows are commands,
 * CloseChoiceRuns links neighbouring options into one choice.
 */
#include "engine/scenario/ScenarioCommands.h"

#include "engine/scenario/ScenarioEngine.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

using Column = ScenarioColumn;

/// A row that needs the engine to run; checked rows have none.
class EngineCommand : public ScenarioCommand {
public:
    EngineCommand(const ScenarioRow& row, ScenarioEngine* engine) : ScenarioCommand(row), engine(engine) {}

protected:
    // Can be null, so constructors, Files and Targets must work from the row alone; only DoCommand
    // and Wait may use it.
    ScenarioEngine* engine;
};

// Opens a page with Arg1 as the speaker's name and holds the player until the engine reports the
// page as finished. Empty text is refused earlier, in MakeStandardCommand.
class TextCommand : public EngineCommand {
public:
    using EngineCommand::EngineCommand;
    void DoCommand() override { engine->BeginPage(row.args[0], row.text); }
    bool Wait() override { return engine->UpdatePage(); }
};

class BgCommand : public EngineCommand {
public:
    BgCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty()) {
            throw row.Error("Bg names no picture in Arg1");
        }
    }
    // Looks the picture up under the same name that Files reports, which is the key it was
    // downloaded under. The two must stay equal, and the result is null if the picture did not
    // load.
    void DoCommand() override { engine->Layers().SetBackground(engine->Picture(row.args[0])); }
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Picture, row.args[0]}}; }
};

/// The picture of a character's expression: the expression's file in the character's folder.
std::string CharacterPicture(const ScenarioRow& row) {
    // Arg1 "hero" and Arg2 "smile" give "hero/smile". Both the download and the lookup use this
    // name.
    return row.args[0] + "/" + row.args[1];
}

class CharaOnCommand : public EngineCommand {
public:
    CharaOnCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty() || row.args[1].empty()) {
            throw row.Error("CharaOn needs a character in Arg1 and an expression in Arg2");
        }
        // Parsed once in the constructor, so a misspelt place fails with the row's position before
        // play starts. An empty Arg3 means Center.
        auto parsed = ScenarioLayers::ParsePlace(row.args[2].empty() ? "Center" : row.args[2]);
        if (!parsed) {
            throw row.Error(fmt::format("\"{}\" is not Left, Center or Right", row.args[2]));
        }
        place = *parsed;
    }
    void DoCommand() override {
        engine->Layers().ShowCharacter(row.args[0], engine->Picture(CharacterPicture(row)), place);
    }
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Picture, CharacterPicture(row)}}; }

private:
    ScenarioLayers::Place place = ScenarioLayers::Place::Center;
};

class CharaFaceCommand : public EngineCommand {
public:
    CharaFaceCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty() || row.args[1].empty()) {
            throw row.Error("CharaFace needs a character in Arg1 and an expression in Arg2");
        }
    }
    void DoCommand() override { engine->Layers().SetExpression(row.args[0], engine->Picture(CharacterPicture(row))); }
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Picture, CharacterPicture(row)}}; }
};

class CharaOffCommand : public EngineCommand {
public:
    using EngineCommand::EngineCommand;
    void DoCommand() override { engine->Layers().HideCharacter(row.args[0]); }
};

class BgmCommand : public EngineCommand {
public:
    BgmCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty()) {
            throw row.Error("Bgm names no music in Arg1");
        }
    }
    void DoCommand() override {
        // The host's callbacks are optional; without one the row passes silently. Unlike sound
        // cues, music is also started while skipping, so the right track is playing when skipping
        // stops.
        if (engine->host.playMusic) {
            engine->host.playMusic(row.args[0]);
        }
    }
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Music, row.args[0]}}; }
};

class BgmStopCommand : public EngineCommand {
public:
    using EngineCommand::EngineCommand;
    void DoCommand() override {
        if (engine->host.stopMusic) {
            engine->host.stopMusic();
        }
    }
};

class SeCommand : public EngineCommand {
public:
    SeCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty()) {
            throw row.Error("Se names no cue in Arg1");
        }
    }
    void DoCommand() override {
        // Skipping runs many rows in one frame, and their cues would all sound at once.
        if (engine->host.playSound && !engine->Config().isSkip) {
            engine->host.playSound(row.args[0]);
        }
    }
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Sound, row.args[0]}}; }
};

class WaitCommand : public EngineCommand {
public:
    WaitCommand(const ScenarioRow& row, ScenarioEngine* engine)
        : EngineCommand(row, engine), seconds(row.Float(Column::Arg1)) {
        if (seconds < 0) {
            throw row.Error("Wait lasts less than nothing");
        }
    }
    // A jump back can run the same command object again, so the time must start from zero on each
    // visit.
    void DoCommand() override { elapsed = 0; }
    bool Wait() override {
        if (engine->Config().isSkip) {
            return false;
        }
        // The first Wait comes in the same update as DoCommand, so that frame's time counts
        // already. With 0.5 seconds and frames of 0.2, the sum goes 0.2, 0.4, 0.6 and the third
        // call lets the player go on. Zero seconds never holds.
        elapsed += engine->DeltaTime();
        return elapsed < seconds;
    }

private:
    float seconds = 0;
    double elapsed = 0;
};

class JumpCommand : public EngineCommand {
public:
    JumpCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.args[0].empty()) {
            throw row.Error("Jump names no label in Arg1");
        }
    }
    // Only moves the engine's next row. As Wait keeps its default of false, the row at the label
    // can run in the same frame.
    void DoCommand() override { engine->JumpTo(row.args[0]); }
    std::vector<std::string> Targets() const override { return {row.args[0]}; }
};

class EndCommand : public EngineCommand {
public:
    using EngineCommand::EngineCommand;
    void DoCommand() override { engine->EndScenario(); }
};

/// One option of a choice. The last of a run shows them all and holds the player until one is picked.
class ChoiceCommand : public EngineCommand {
public:
    ChoiceCommand(const ScenarioRow& row, ScenarioEngine* engine) : EngineCommand(row, engine) {
        if (row.text.empty() || row.args[0].empty()) {
            throw row.Error("Choice needs an option in Text and a label in Arg1");
        }
    }
    // True until CloseChoiceRuns has seen the neighbours, so an option standing alone shows
    // itself.
    bool closesRun = true;

    void DoCommand() override {
        // Options pile up in the engine row by row, and only the closing one presents them.
        engine->AddChoice(row.text, row.args[0]);
        if (closesRun) {
            engine->ShowChoices();
        }
    }
    // Earlier options of a run must not hold, or the player would never reach the one that shows
    // the list.
    bool Wait() override { return closesRun && engine->IsChoosing(); }
    std::vector<std::string> Targets() const override { return {row.args[0]}; }
};

} // namespace

// The ids here must match the branches of MakeStandardCommand, so a new command has to be added in
// both places. The empty id stands for a line of dialogue.
bool IsStandardCommand(std::string_view id) {
    static constexpr std::string_view Names[] = {"",        "Text", "Bg",   "CharaOn", "CharaFace", "CharaOff", "Bgm",
                                                 "BgmStop", "Se",   "Wait", "Choice",  "Jump",      "End"};
    for (std::string_view name : Names) {
        if (name == id) {
            return true;
        }
    }
    return false;
}

// An unknown id gives null and leaves the decision to the caller, while a known id with bad cells
// throws the row's error from here or from the command's constructor.
std::unique_ptr<ScenarioCommand> MakeStandardCommand(const ScenarioRow& row, ScenarioEngine* engine) {
    const std::string& id = row.command;
    if (id.empty() || id == "Text") {
        if (row.text.empty()) {
            throw row.Error("a line without text");
        }
        return std::make_unique<TextCommand>(row, engine);
    }
    if (id == "Bg") {
        return std::make_unique<BgCommand>(row, engine);
    }
    if (id == "CharaOn") {
        return std::make_unique<CharaOnCommand>(row, engine);
    }
    if (id == "CharaFace") {
        return std::make_unique<CharaFaceCommand>(row, engine);
    }
    if (id == "CharaOff") {
        return std::make_unique<CharaOffCommand>(row, engine);
    }
    if (id == "Bgm") {
        return std::make_unique<BgmCommand>(row, engine);
    }
    if (id == "BgmStop") {
        return std::make_unique<BgmStopCommand>(row, engine);
    }
    if (id == "Se") {
        return std::make_unique<SeCommand>(row, engine);
    }
    if (id == "Wait") {
        return std::make_unique<WaitCommand>(row, engine);
    }
    if (id == "Choice") {
        return std::make_unique<ChoiceCommand>(row, engine);
    }
    if (id == "Jump") {
        return std::make_unique<JumpCommand>(row, engine);
    }
    if (id == "End") {
        return std::make_unique<EndCommand>(row, engine);
    }
    return nullptr;
}

// Compares label indices with positions in the command list, so the list must hold exactly one
// command per row, in row order. With options at 3, 4 and 5 and a label at 5, option 3 stays open,
// 4 closes because of the label, and 5 closes its own run.
void CloseChoiceRuns(std::vector<std::unique_ptr<ScenarioCommand>>& commands,
                     const std::map<std::string, size_t, std::less<>>& labels) {
    for (size_t i = 0; i < commands.size(); ++i) {
        auto* choice = dynamic_cast<ChoiceCommand*>(commands[i].get());
        if (!choice) {
            continue;
        }
        // A run goes on while the next row is an option too and no label stands between them.
        bool labelled = false;
        for (const auto& [name, index] : labels) {
            labelled = labelled || index == i + 1;
        }
        // The bounds test must come first, as it keeps the last option from reading past the end
        // of the list.
        choice->closesRun =
            i + 1 >= commands.size() || labelled || !dynamic_cast<ChoiceCommand*>(commands[i + 1].get());
    }
}

} // namespace zorvan
