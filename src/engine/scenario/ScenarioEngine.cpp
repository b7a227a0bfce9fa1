/*
 * Plays a scenario chapter as a state machine driven once per frame. Boot resets everything and
 * parses the chapter, DownloadAll requests the pictures of the parsed commands, and StartGame lets
 * Update run. Update starts a command, polls its Wait and moves on; the commands call back into
 * the engine to open pages, jump, collect choices or end. The next index, the page and the
 * choosing flag are the state that they share with taps and the selection panel.
 */
#include "engine/scenario/ScenarioEngine.h"

#include "core/Log.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scenario/ScenarioBackLogManager.h"
#include "engine/scenario/ScenarioCustomCommandManager.h"
#include "engine/scenario/ScenarioSelectionManager.h"
#include "engine/scenario/ScenarioUIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <set>

namespace zorvan {

void ScenarioEngine::Reflect(TypeBuilder<ScenarioEngine>& type) {
    type.Field("layerRoot", &ScenarioEngine::layerRoot);
}

ScenarioUIManager* ScenarioEngine::UIManager() const {
    return GetObject().GetComponentInChildren<ScenarioUIManager>(true);
}

ScenarioBackLogManager* ScenarioEngine::BackLogManager() const {
    return GetObject().GetComponentInChildren<ScenarioBackLogManager>(true);
}

ScenarioSelectionManager* ScenarioEngine::SelectionManager() const {
    return GetObject().GetComponentInChildren<ScenarioSelectionManager>(true);
}

double ScenarioEngine::DeltaTime() const {
    return GetWorld().time.deltaTime;
}

void ScenarioEngine::Boot(const ScenarioChapter& chapter, std::string root) {
    // Marks picture requests of earlier boots as stale, so that their late replies are ignored.
    ++generation;
    rootPath = std::move(root);
    // Runs once per engine and before the parse below, because the chapter may use commands that
    // these components register.
    if (!customInitDone) {
        customInitDone = true;
        for (Component* component : GetObject().GetComponentsInChildren<Component>(true)) {
            if (auto* custom = dynamic_cast<ScenarioCustomCommandManager*>(component)) {
                custom->OnBootInit();
            }
        }
    }
    // A window that is already current is kept; otherwise the first one found among the children
    // is taken.
    if (!messageWindows.Current()) {
        for (Component* component : GetObject().GetComponentsInChildren<Component>(true)) {
            if (auto* window = dynamic_cast<IScenarioMessageWindow*>(component)) {
                messageWindows.SetCurrent(window);
                break;
            }
        }
    }
    commands.clear();
    pictures.clear();
    labels.clear();
    backLog.Clear();
    choices.clear();
    choosing = false;
    page = {};
    next = 0;
    // Points into the commands cleared above, so it must be reset together with them.
    current = nullptr;
    started = false;
    ended = false;
    paused = false;
    messageWindows.Reset();
    try {
        commands = parser.ParseChapter(chapter, this, config);
        labels = chapter.labels;
    } catch (const ScenarioError& error) {
        Log::Error("[Scenario] {}", error.what());
        commands.clear();
        // A chapter that fails to parse counts as finished, so Update does nothing even after
        // StartGame.
        ended = true;
    }
}

void ScenarioEngine::RebuildLayers() {
    if (RectTransform* root = layerRoot.Get()) {
        layers.Rebuild(*root, layerSettings);
    }
}

void ScenarioEngine::DownloadAll() {
    // The set asks for a picture once even if many rows show it. Music and sound files are not
    // requested here.
    std::set<std::string> wanted;
    for (const auto& command : commands) {
        for (const ScenarioFile& file : command->Files()) {
            if (file.kind == ScenarioFile::Kind::Picture) {
                wanted.insert(file.name);
            }
        }
    }
    Ref<ScenarioEngine> self(this);
    const int boot = generation;
    for (const std::string& name : wanted) {
        if (pictures.contains(name)) {
            continue;
        }
        // The check needs both the manifest and the lookup function; without them the picture is
        // requested anyway.
        if (loading == ScenarioLoading::Server && packageInfo.manifest && packageInfo.contains &&
            !packageInfo.contains(name)) {
            Log::Warning("[Scenario] {} shows {}, which the content node does not have", rootPath, name);
            continue;
        }
        if (!host.loadPicture) {
            continue;
        }
        // Counted before the call, since a loader may answer at once and the callback counts down.
        ++pendingDownloads;
        host.loadPicture(name, [self, boot, name](std::shared_ptr<const SpriteAsset> picture) {
            ScenarioEngine* engine = self.Get();
            // The engine may be gone or rebooted by the time the reply comes; an old picture must
            // not enter the new chapter's map.
            if (!engine || engine->generation != boot) {
                return;
            }
            --engine->pendingDownloads;
            if (picture) {
                engine->pictures[name] = std::move(picture);
            } else {
                Log::Warning("[Scenario] {} could not load {}", engine->rootPath, name);
            }
        });
    }
}

std::shared_ptr<const SpriteAsset> ScenarioEngine::Picture(const std::string& name) const {
    auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : found->second;
}

void ScenarioEngine::StartGame() {
    started = true;
}

void ScenarioEngine::Update() {
    if (!started || ended) {
        return;
    }
    // A chapter that only jumps would never yield; no real chapter runs this many rows in one frame.
    for (int step = 0; step < 4096; ++step) {
        // Tested on every step, because the command just run may have ended the scenario.
        if (paused || ended) {
            return;
        }
        if (current) {
            // A command is first polled in the frame that started it, so rows that do not hold run
            // through together in one update.
            if (current->Wait()) {
                return;
            }
            current = nullptr;
        }
        if (next >= commands.size()) {
            ended = true;
            return;
        }
        // The index advances before DoCommand, so that a jump made inside it has the last word.
        // The other way round, the row at the label would be skipped.
        current = commands[next++].get();
        current->DoCommand();
    }
}

void ScenarioEngine::BeginPage(std::string name, std::string text) {
    ScenarioBackLog::Entry* last = backLog.LastEntry();
    // Fills the empty entry left by the previous page; only a log that is empty or ends in a
    // filled entry grows.
    ScenarioBackLog::Entry& entry = last && last->IsEmpty() ? *last : backLog.Append();
    entry.AddNameAndText(name, text);
    page = {};
    page.active = true;
    messageWindows.SetText(std::move(name), std::move(text));
}

bool ScenarioEngine::UpdatePage() {
    if (!page.active) {
        return false;
    }
    IScenarioMessageWindow* window = messageWindows.Current();
    const bool typing = window && window->IsTyping();
    // Skip and input end the page even while the line is typing; typing only holds back the
    // auto-page timer. With a delay of 1.5 and frames of 0.5, the page ends on the third frame
    // after typing stops.
    if (config.isSkip || page.input) {
        EndPage();
        return false;
    }
    if (config.isAutoPage && !typing) {
        page.idle += DeltaTime();
        if (page.idle >= config.autoPageDelay) {
            EndPage();
            return false;
        }
    }
    return true;
}

void ScenarioEngine::EndPage() {
    // Clears the input flag as well, so one tap cannot also end the next page.
    page = {};
    backLog.Append();
}

void ScenarioEngine::SendInputToCurrentPage() {
    // While a choice is open, taps do not count as page input.
    if (page.active && !choosing) {
        page.input = true;
    }
}

void ScenarioEngine::OnTap() {
    if (ScenarioUIManager* ui = UIManager(); ui && ui->IsActiveAndEnabled()) {
        ui->OnInput();
    } else {
        SendInputToCurrentPage();
    }
}

void ScenarioEngine::JumpTo(const std::string& label) {
    auto found = labels.find(label);
    // An unknown label ends the scenario instead of running on into the wrong rows.
    if (found == labels.end()) {
        Log::Error("[Scenario] {} has no label \"{}\"", rootPath, label);
        ended = true;
        return;
    }
    next = found->second;
}

void ScenarioEngine::AddChoice(std::string option, std::string label) {
    choices.push_back({std::move(option), std::move(label)});
}

void ScenarioEngine::ShowChoices() {
    // Takes the options out of the engine, so the next run of choices starts empty.
    std::vector<Choice> shown = std::move(choices);
    choices.clear();
    if (shown.empty()) {
        return;
    }
    // Skipping stops where the player must decide.
    config.isSkip = false;
    // Must be set before pick can run, because pick returns early when no choice is open.
    choosing = true;
    std::vector<std::string> options;
    for (const Choice& choice : shown) {
        options.push_back(choice.option);
    }
    Ref<ScenarioEngine> self(this);
    // Holds its own copy of the options, as the panel may call it long after this method has
    // returned.
    auto pick = [self, shown](int index) {
        ScenarioEngine* engine = self.Get();
        // The flag makes a second click on the same panel harmless: the first pick has already
        // cleared it.
        if (!engine || !engine->choosing || index < 0 || index >= static_cast<int>(shown.size())) {
            return;
        }
        engine->choosing = false;
        if (ScenarioSelectionManager* selection = engine->SelectionManager()) {
            selection->Close();
        }
        engine->JumpTo(shown[index].label);
    };
    if (ScenarioSelectionManager* selection = SelectionManager()) {
        selection->Open(options, pick);
    } else {
        // Without buttons to pick from, the first option is taken.
        pick(0);
    }
}

} // namespace zorvan
