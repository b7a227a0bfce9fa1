#pragma once

#include "engine/scenario/ScenarioBackLog.h"
#include "engine/scenario/ScenarioChapter.h"
#include "engine/scenario/ScenarioCommand.h"
#include "engine/scenario/ScenarioConfig.h"
#include "engine/scenario/ScenarioLayers.h"
#include "engine/scenario/ScenarioMessageWindow.h"
#include "engine/scenario/ScenarioParser.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class ParcelManifest;
class RectTransform;
class ScenarioBackLogManager;
class ScenarioSelectionManager;
class ScenarioUIManager;
struct SpriteAsset;

/// Where the chapter's pictures come from: the editor's files as they are, or packages of the content node.
enum class ScenarioLoading { Local, Server };

/// The content node's address and package list, for loading from the server. `contains` tells whether the list
/// has a package by the name the game asks for; a picture it lacks is not asked for.
struct ScenarioPackageInfo {
    std::string rootUrl;
    std::shared_ptr<const ParcelManifest> manifest;
    std::function<bool(std::string_view name)> contains;
};

/// What the game lends the engine: pictures by package name (answered once, with null when there is none), and
/// its music and sounds.
struct ScenarioHost {
    std::function<void(const std::string& name, std::function<void(std::shared_ptr<const SpriteAsset>)> done)>
        loadPicture;
    std::function<void(const std::string& name)> playMusic;
    std::function<void()> stopMusic;
    std::function<void(const std::string& cue)> playSound;
};

/// The scenario player of one chapter. It boots from a chapter (its custom command managers add their commands
/// first), fetches the pictures the chapter shows, and once started runs the rows one after another, each frame,
/// until a row waits: a page waits for a tap (or the auto-page delay, or nothing while skipping), a choice for a
/// pick, "Wait" for its time. The end of the rows, or "End", ends the chapter.
///
/// Taps reach the interface manager found under the engine's object, which advances the page while playing.
class ScenarioEngine : public Component {
public:
    /// Where the layers are built.
    Ref<RectTransform> layerRoot;
    ScenarioHost host;

    // Booting and starting.
    void SetLoading(ScenarioLoading value) { loading = value; }
    ScenarioLoading Loading() const { return loading; }
    ScenarioPackageInfo& PackageInfo() { return packageInfo; }
    /// Makes the chapter ready to run from its first row. `rootPath` names where it came from. A chapter whose
    /// rows do not parse is logged and ends at once.
    void Boot(const ScenarioChapter& chapter, std::string rootPath);
    /// Builds the layers anew from `LayerSettings`.
    void RebuildLayers();
    /// Asks for every picture of the booted chapter once.
    void DownloadAll();
    bool IsDownloadComplete() const { return pendingDownloads == 0; }
    void StartGame();
    bool IsEndScenario() const { return ended; }
    const std::string& RootPath() const { return rootPath; }

    // The player.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }

    // Pages.
    /// A tap on the page: it ends once the line is shown (the window decides when a tap only completes typing).
    void SendInputToCurrentPage();
    bool IsPageWaiting() const { return page.active; }
    /// A tap anywhere on the chapter: the interface manager's, or the page's when there is none.
    void OnTap();

    // What the commands use.
    void BeginPage(std::string name, std::string text);
    /// True while the page holds the player.
    bool UpdatePage();
    void JumpTo(const std::string& label);
    void AddChoice(std::string option, std::string label);
    void ShowChoices();
    bool IsChoosing() const { return choosing; }
    void EndScenario() { ended = true; }
    /// A picture fetched for the chapter, or null.
    std::shared_ptr<const SpriteAsset> Picture(const std::string& name) const;
    double DeltaTime() const;

    ScenarioConfig& Config() { return config; }
    ScenarioBackLog& BackLog() { return backLog; }
    ScenarioParser& Parser() { return parser; }
    ScenarioMessageWindowManager& MessageWindows() { return messageWindows; }
    ScenarioLayers& Layers() { return layers; }
    ScenarioLayerSettings& LayerSettings() { return layerSettings; }
    ScenarioUIManager* UIManager() const;
    ScenarioBackLogManager* BackLogManager() const;
    ScenarioSelectionManager* SelectionManager() const;
    /// The row the player stands on, or null.
    const ScenarioCommand* CurrentCommand() const { return current; }

    static void Reflect(TypeBuilder<ScenarioEngine>& type);

protected:
    void Update() override;

private:
    struct Page {
        bool active = false;
        bool input = false;
        double idle = 0;
    };
    struct Choice {
        std::string option;
        std::string label;
    };

    void EndPage();

    ScenarioLoading loading = ScenarioLoading::Server;
    ScenarioPackageInfo packageInfo;
    ScenarioConfig config;
    ScenarioBackLog backLog;
    ScenarioParser parser;
    ScenarioMessageWindowManager messageWindows;
    ScenarioLayers layers;
    ScenarioLayerSettings layerSettings;
    std::string rootPath;
    std::map<std::string, size_t, std::less<>> labels;
    std::vector<std::unique_ptr<ScenarioCommand>> commands;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> pictures;
    int pendingDownloads = 0;
    /// Counts boots, so that a download answered after a new boot is dropped.
    int generation = 0;
    bool customInitDone = false;
    bool started = false;
    bool ended = false;
    bool paused = false;
    size_t next = 0;
    ScenarioCommand* current = nullptr;
    Page page;
    std::vector<Choice> choices;
    bool choosing = false;
};

} // namespace zorvan
