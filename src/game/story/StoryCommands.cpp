/*
 * Turns scenario rows into captions, screen messages, masks, music and sounds. The commands that
 * draw read their arguments when they are built, so a bad alignment name throws before the command
 * can run, while the two audio commands read theirs when they play. Two commands can hold the
 * chapter through Wait: the caption box by a timed flag, the screen message by the UI's
 * canPlayNext.
 */
#include "game/story/StoryCommands.h"

#include "core/Rx.h"
#include "engine/audio/SoundSource.h"
#include "engine/scenario/ScenarioEngine.h"
#include "framework/AudioManager.h"
#include "game/story/OverrideUIManager.h"

#include <fmt/format.h>

#include <chrono>

namespace zorvan {

using Column = ScenarioColumn;

ShowInsertBoxCommand::ShowInsertBoxCommand(const ScenarioRow& row, OverrideUIManager* ui)
    : ScenarioCommand(row), ui(ui), x(row.Float(Column::Arg1)), y(row.Float(Column::Arg2)),
      width(row.Float(Column::Arg3)), height(row.Float(Column::Arg4)) {}

void ShowInsertBoxCommand::DoCommand() {
    *waiting = true;
    // The timer starts with or without a UI, so the chapter pauses 2 s in both cases and then goes
    // on.
    Rx::Timer(std::chrono::seconds(2)).Subscribe([flag = waiting](int64_t) { *flag = false; });
    if (ui) {
        ui->ShowInsertBox(row.text, x, y, width, height);
    }
}

ShowScreenMessageCommand::ShowScreenMessageCommand(const ScenarioRow& row, OverrideUIManager* ui,
                                                   ScenarioEngine* engine)
    : ScenarioCommand(row), ui(ui), engine(engine), width(row.Float(Column::Arg1)), height(row.Float(Column::Arg2)),
      isAppend(row.Bool(Column::Arg4)), fontSize(row.Int(Column::Arg5, 40)) {
    // The args list counts from 0, so args[2] is the column Arg3.
    std::optional<TextAlignment> parsed = TextAlignment::Parse(row.args[2]);
    if (!parsed) {
        throw row.Error(fmt::format("\"{}\" names no alignment", row.args[2]));
    }
    alignment = *parsed;
}

void ShowScreenMessageCommand::DoCommand() {
    if (!ui) {
        return;
    }
    ui->HideMessageFrame();
    ui->ShowScreenMessage(row.text, {width, height}, alignment, isAppend, fontSize);
    // Logged into the empty entry a finished page leaves, or as the first entry; not over a line still on show.
    if (engine) {
        ScenarioBackLog& log = engine->BackLog();
        ScenarioBackLog::Entry* last = log.LastEntry();
        if (!last) {
            log.Append({"", row.text});
        } else if (last->IsEmpty()) {
            last->AddNameAndText("", row.text);
            log.Append();
        }
    }
}

bool ShowScreenMessageCommand::Wait() {
    // With no UI nothing was shown that a player could dismiss, so the answer is false and the
    // chapter does not stall.
    return ui && !ui->canPlayNext;
}

void PlayBGMCommand::DoCommand() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlayBGM(row.args[0]);
    }
}

SetMaskCommand::SetMaskCommand(const ScenarioRow& row, OverrideUIManager* ui)
    : ScenarioCommand(row), ui(ui), alpha(row.Int(Column::Arg1)) {}

void SetMaskCommand::DoCommand() {
    if (ui) {
        // The cast comes before the division because whole-number division would give 0 for every
        // alpha from 0 to 254; 51 gives 0.2.
        ui->SetMask(static_cast<float>(alpha) / 255);
    }
}

void PlaySECommand::DoCommand() {
    // A source with no cue sheet name has nothing to take the cue from, so the command does
    // nothing.
    if (source && !source->CueSheetName().empty()) {
        source->Play(std::string_view(row.args[0]));
    }
}

} // namespace zorvan
