#pragma once

#include "engine/scenario/ScenarioCommand.h"
#include "engine/scenario/ScenarioConfig.h"
#include "engine/scenario/ScenarioCustomCommandManager.h"
#include "engine/scene/Reflection.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

class OverrideUIManager;
class ScenarioEngine;
class SoundSource;
class StoryMessageWindow;

/// The story's own commands, added to the chapter's parser when the engine boots: the window's in-animation and
/// fades, caption boxes, screen messages and their mask, the music and the story's sound effects. It also loads
/// the story's sound sheet onto its own source for as long as it lives.
class CustomCommandManager : public ScenarioCustomCommandManager {
public:
    static constexpr std::array<std::string_view, 9> CommandNames = {"CallUIInAnimation",
                                                                     "CallMessageWindowFadeIn",
                                                                     "CallMessageWindowFadeOut",
                                                                     "ShowInsertBox",
                                                                     "ShowScreenMessage",
                                                                     "HideScreenMessage",
                                                                     "PlayBGM",
                                                                     "SetMask",
                                                                     "PlaySE"};
    static constexpr std::string_view CueSheetName = "StorySE";

    Ref<StoryMessageWindow> messageWindow;
    Ref<OverrideUIManager> uiManager;
    Ref<SoundSource> sePlayer;
    Ref<ScenarioEngine> engine;
    bool isCueSheetLoaded = false;

    void OnBootInit() override;
    /// Claims `id` when it is one of the nine; otherwise leaves `command` unset.
    void OnParseCommand(const std::string& id, const ScenarioRow& row, const ScenarioConfig& settings,
                        std::unique_ptr<ScenarioCommand>& command);
    static bool IsCustomCommand(std::string_view id);
    /// The command of a row with one of the nine ids, acting on `ui`, `engine` and `source` (any may be null, as
    /// when the content build only checks the row); null for another id. Throws `ScenarioError` for cells that do
    /// not read.
    static std::unique_ptr<ScenarioCommand> Make(const ScenarioRow& row, OverrideUIManager* ui, ScenarioEngine* engine,
                                                 SoundSource* source);

    static void Reflect(TypeBuilder<CustomCommandManager>& type);

protected:
    void OnDestroy() override;

private:
    /// Pauses the chapter and lets it go on after `seconds`; the timer is never cancelled.
    void PauseFor(float seconds);
    void CallUIInAnimation();
    void CallMessageWindowFadeIn();
    void CallMessageWindowFadeOut();
    void HideScreenMessage();

    std::map<std::string, std::function<void()>, std::less<>> emptyCommands;
};

} // namespace zorvan
