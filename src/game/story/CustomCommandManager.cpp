/*
 * Turns story rows that carry one of the custom ids into commands for the chapter. OnBootInit
 * prepares the sound source and adds a handler to the engine's parser, which then passes rows to
 * OnParseCommand. From there commands take one of two routes: ids without parameters become an
 * EmptyCommand that calls back into a method here, and the rest are built by the static Make. The
 * methods called back may hold the chapter with PauseFor while the message window animates.
 */
#include "game/story/CustomCommandManager.h"

#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "game/story/OverrideUIManager.h"
#include "game/story/StoryCommands.h"
#include "game/story/StoryMessageWindow.h"

#include <chrono>
#include <filesystem>

namespace zorvan {

void CustomCommandManager::Reflect(TypeBuilder<CustomCommandManager>& type) {
    type.Field("messageWindow", &CustomCommandManager::messageWindow)
        .Field("uiManager", &CustomCommandManager::uiManager);
}

// An exact, case-sensitive match. OnParseCommand uses it as its gate, so a command added to Make
// must also be listed in CommandNames or its rows are never claimed.
bool CustomCommandManager::IsCustomCommand(std::string_view id) {
    for (std::string_view name : CommandNames) {
        if (name == id) {
            return true;
        }
    }
    return false;
}

void CustomCommandManager::OnBootInit() {
    engine = GetObject().GetComponent<ScenarioEngine>();
    // A source that is already assigned is kept; otherwise one is found or added on this object.
    if (!sePlayer) {
        sePlayer = &GetObject().GetOrAddComponent<SoundSource>();
    }
    if (SoundSource* source = sePlayer.Get()) {
        PersistentDataManager* persistent = PersistentDataManager::instance();
        const PlayerSettingPersistentData* settings =
            persistent ? persistent->playerSettingPersistentData.get() : nullptr;
        if (settings) {
            // The setting counts in percent and the source takes a fraction: 80 becomes 0.8, and
            // mute gives 0 whatever the number. It is read once here, so this code does not pick
            // up a change made later.
            source->SetVolume(settings->seMute ? 0.0f : settings->seVolume / 100.0f);
        }
        // Asked for whatever the device holds: a file that is missing or does not read is told to the sound
        // catalogue, which fetches it again at the next start; the chapter plays on without its effects meanwhile.
        const std::filesystem::path folder = std::filesystem::path(GameDefine::PersistentDataPath()) / "Sound";
        const std::string name(CueSheetName);
        if (AudioEngine::Instance().RegisterCueSheet(name, (folder / (name + ".acb")).string(),
                                                     (folder / (name + ".awb")).string())) {
            source->SetCueSheet(name);
            // The flag records that the registration succeeded. It decides whether PlaySE rows get
            // a source and whether OnDestroy has a sheet to remove.
            isCueSheetLoaded = true;
        }
    }
    if (ScenarioEngine* owner = engine.Get()) {
        Ref<CustomCommandManager> self(this);
        // The parser may keep the handler longer than this component lives, so it holds a weak
        // reference and leaves the row unclaimed once the component is gone.
        owner->Parser().AddHandler([self](const std::string& id, const ScenarioRow& row, const ScenarioConfig& settings,
                                          std::unique_ptr<ScenarioCommand>& command) {
            if (self) {
                self->OnParseCommand(id, row, settings, command);
            }
        });
    }
}

void CustomCommandManager::OnDestroy() {
    if (isCueSheetLoaded) {
        AudioEngine::Instance().RemoveCueSheet(std::string(CueSheetName));
        isCueSheetLoaded = false;
    }
}

void CustomCommandManager::OnParseCommand(const std::string& id, const ScenarioRow& row, const ScenarioConfig&,
                                          std::unique_ptr<ScenarioCommand>& command) {
    if (id.empty() || !IsCustomCommand(id)) {
        return;
    }
    // The table is filled on the first custom row and reused afterwards. Its callbacks run when a
    // command is played, long after parsing, so they too check that the manager still exists.
    if (emptyCommands.empty()) {
        Ref<CustomCommandManager> self(this);
        auto bind = [self](void (CustomCommandManager::*method)()) {
            return [self, method] {
                if (CustomCommandManager* manager = self.Get()) {
                    (manager->*method)();
                }
            };
        };
        emptyCommands["CallUIInAnimation"] = bind(&CustomCommandManager::CallUIInAnimation);
        emptyCommands["CallMessageWindowFadeIn"] = bind(&CustomCommandManager::CallMessageWindowFadeIn);
        emptyCommands["CallMessageWindowFadeOut"] = bind(&CustomCommandManager::CallMessageWindowFadeOut);
        emptyCommands["HideScreenMessage"] = bind(&CustomCommandManager::HideScreenMessage);
    }
    if (auto found = emptyCommands.find(id); found != emptyCommands.end()) {
        auto empty = std::make_unique<EmptyCommand>(row);
        empty->callback = found->second;
        command = std::move(empty);
        return;
    }
    // Without the sound sheet the source is passed as null, so a PlaySE row still becomes a
    // command and the chapter still parses.
    command = Make(row, uiManager.Get(), engine.Get(), isCueSheetLoaded ? sePlayer.Get() : nullptr);
}

std::unique_ptr<ScenarioCommand> CustomCommandManager::Make(const ScenarioRow& row, OverrideUIManager* ui,
                                                            ScenarioEngine* engine, SoundSource* source) {
    const std::string& id = row.command;
    if (id == "ShowInsertBox") {
        return std::make_unique<ShowInsertBoxCommand>(row, ui);
    }
    if (id == "ShowScreenMessage") {
        return std::make_unique<ShowScreenMessageCommand>(row, ui, engine);
    }
    if (id == "PlayBGM") {
        return std::make_unique<PlayBGMCommand>(row);
    }
    if (id == "SetMask") {
        return std::make_unique<SetMaskCommand>(row, ui);
    }
    if (id == "PlaySE") {
        return std::make_unique<PlaySECommand>(row, source);
    }
    // This is reached with a custom id for the four parameterless commands when Make is called
    // directly, as in a content check. They get an EmptyCommand with no callback, because a static
    // method has no manager to call; during play OnParseCommand has already handled them.
    return IsCustomCommand(id) ? std::make_unique<EmptyCommand>(row) : nullptr;
}

void CustomCommandManager::PauseFor(float seconds) {
    ScenarioEngine* owner = engine.Get();
    if (!owner) {
        return;
    }
    owner->Pause();
    Ref<ScenarioEngine> weak(owner);
    // Seconds become whole milliseconds, so 2.5 gives 2500 and any fraction of a millisecond is
    // cut off. The timer holds the engine weakly, as the chapter may be closed before it fires.
    Rx::Timer(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000))).Subscribe([weak](int64_t) {
        if (ScenarioEngine* later = weak.Get()) {
            later->Resume();
        }
    });
}

void CustomCommandManager::CallUIInAnimation() {
    // The chapter waits on a fixed timer, not on the animation itself, so a change to the
    // animation's length needs this number changed with it.
    PauseFor(2.5f);
    if (StoryMessageWindow* window = messageWindow.Get()) {
        window->PlayMessageInAnimation({});
    }
}

void CustomCommandManager::CallMessageWindowFadeIn() {
    if (StoryMessageWindow* window = messageWindow.Get()) {
        window->Clear();
    }
    // The window is cleared before the fade starts, and the half second pause keeps the chapter
    // from moving on to its next row meanwhile.
    PauseFor(0.5f);
    if (StoryMessageWindow* window = messageWindow.Get()) {
        window->PlayWindowFade(true);
    }
}

void CustomCommandManager::CallMessageWindowFadeOut() {
    PauseFor(0.5f);
    if (StoryMessageWindow* window = messageWindow.Get()) {
        window->PlayWindowFade(false);
    }
}

void CustomCommandManager::HideScreenMessage() {
    if (OverrideUIManager* ui = uiManager.Get()) {
        ui->HideScreenMessage();
    }
}

} // namespace zorvan
