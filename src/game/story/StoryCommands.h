#pragma once

#include "engine/scenario/ScenarioCommand.h"
#include "engine/text/TextAlignment.h"

#include <functional>
#include <memory>

namespace zorvan {

class OverrideUIManager;
class ScenarioEngine;
class SoundSource;

/// A command that only calls back when the chapter reaches it.
class EmptyCommand : public ScenarioCommand {
public:
    using ScenarioCommand::ScenarioCommand;
    std::function<void()> callback;
    void DoCommand() override {
        if (callback) {
            callback();
        }
    }
};

/// "ShowInsertBox": a typed caption box at (Arg1, Arg2) of Arg3 by Arg4; the chapter waits 2 s.
class ShowInsertBoxCommand : public ScenarioCommand {
public:
    ShowInsertBoxCommand(const ScenarioRow& row, OverrideUIManager* ui);
    void DoCommand() override;
    bool Wait() override { return *waiting; }

private:
    OverrideUIManager* ui;
    float x, y, width, height;
    /// Shared with the timer that clears it, which may outlive the command.
    std::shared_ptr<bool> waiting = std::make_shared<bool>(false);
};

/// "ShowScreenMessage": hides the message window and types Text over the screen in a box of Arg1 by Arg2, aligned
/// by the name in Arg3, after what is there when Arg4 is true, at font size Arg5; the chapter waits for the player.
class ShowScreenMessageCommand : public ScenarioCommand {
public:
    ShowScreenMessageCommand(const ScenarioRow& row, OverrideUIManager* ui, ScenarioEngine* engine);
    void DoCommand() override;
    bool Wait() override;

private:
    OverrideUIManager* ui;
    ScenarioEngine* engine;
    float width, height;
    TextAlignment alignment;
    bool isAppend;
    int fontSize;
};

/// "PlayBGM": the music Arg1.
class PlayBGMCommand : public ScenarioCommand {
public:
    using ScenarioCommand::ScenarioCommand;
    void DoCommand() override;
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Music, row.args[0]}}; }
};

/// "SetMask": the screen message's mask black at Arg1 of 255.
class SetMaskCommand : public ScenarioCommand {
public:
    SetMaskCommand(const ScenarioRow& row, OverrideUIManager* ui);
    void DoCommand() override;

private:
    OverrideUIManager* ui;
    int alpha;
};

/// "PlaySE": the cue Arg1 of the story's sound sheet, when it is loaded.
class PlaySECommand : public ScenarioCommand {
public:
    PlaySECommand(const ScenarioRow& row, SoundSource* source) : ScenarioCommand(row), source(source) {}
    void DoCommand() override;
    std::vector<ScenarioFile> Files() const override { return {{ScenarioFile::Kind::Sound, row.args[0]}}; }

private:
    SoundSource* source;
};

} // namespace zorvan
