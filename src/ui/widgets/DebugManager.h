#pragma once

#include "core/EnumNames.h"
#include "core/Log.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class InputField;
class Label;

/// The developer overlay: a menu and the panels for a scene jump, the secretary, the music and the server. In this
/// build the overlay stays hidden, most of its buttons do nothing and its log entry points discard what they are
/// given, so that code anywhere may report to them before or after the manager exists. The application root makes
/// it in its first start-up step.
class DebugManager : public Kerzo::SingletonComponent<DebugManager> {
public:
    ZORVAN_NESTED_ENUM(eRoot, int32_t, Menu = 0, JumpScene = 1, ChooseZazudav = 2, ChooseBGM = 3, ChooseServer = 4);

    Ref<Label> _systemInfo;
    Ref<Label> _debugOutput;
    /// The panels, by `eRoot`.
    std::vector<Ref<Object>> rootList;
    ItemTemplate _buttonTemplate;
    int frameCount = 0;
    /// Real time when the manager was set up.
    double showTime = 0;
    static constexpr double Denominator = 1048576.0;
    float clearTimer = 0;
    Ref<InputField> inputField;

    /// Shows the panel of `type` and hides the others; a value outside the list hides them all.
    void SwitchRoot(eRoot type);
    void OnClickJumpScene();
    void OnClickChooseZazudav();
    void OnClickChooseBGM();
    void OnClickChooseServer();
    /// Restarts the application from its boot scene.
    void OnClickReset();
    /// Every screen tutorial counts as unseen for the rest of the run; nothing is stored.
    void ResetScreenTutorial();

    // Buttons with nothing to do in this build.
    void OnClickSkipTutorial() {}
    void OnClickClearSoundPersistentData() {}
    void OnClickDebugMenu() {}
    void OnClickCacheClear() {}
    void OnClickClearAccountButton() {}
    void OnClickStageClear() {}
    void OnClickChooseDev() {}
    void OnClickChooseQA() {}
    void OnSubmitIP(const std::string&) {}

    // The debug log: accepted from anywhere and discarded in this build.
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    static void LogException(const std::exception&) {}
    static void LogScreen(std::string_view) {}
    static void ClearScreen() {}
    /// Hears the engine's log messages; discards them in this build.
    static void HandleLog(LogLevel, std::string_view) {}

    static void Reflect(TypeBuilder<DebugManager>& type);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    bool listening = false;
};

template <>
struct EnumText<DebugManager::eRoot> {
    static std::optional<DebugManager::eRoot> Parse(std::string_view text) {
        return EnumFromName<DebugManager::eRoot>(text);
    }
};

} // namespace zorvan
