// zorvan-effects: a sample stage played on auto with the battle's effect views over stand-in units, in a window or,
// with --shot, headless into screenshots at chosen battle times.

#include "EffectsStage.h"
#include "FolderSprites.h"
#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/BattleEffectTypes.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/CutIn.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewRandom.h"
#include "core/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/host/Host.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sample/CutInGraphs.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace zorvan;

// Setup failures return 1 at once. A run that reaches the end also returns 1 if any error was
// logged on the way, so a scripted run can rely on the exit code.
int main(int argc, char** argv) {
    CLI::App app{"A sample battle with the effect views over stand-in units"};
    std::string source = ZORVAN_EFFECTS_SOURCE;
    std::string art;
    std::string sound;
    std::string stage = "1";
    int seed = 1;
    std::string shot;
    std::vector<double> at{6};
    std::string cutin;
    int width = 1280;
    int height = 720;
    app.add_option("--source", source, "the source folder with content/");
    app.add_option("--art", art, "the art tool's output with Battle/, Ship/ and Enemy/")->required();
    app.add_option("--sound", sound, "a folder with BattleSE.acb and BattleSE.awb, to hear the effects");
    app.add_option("--stage", stage, "stage id: the scenario Battle/Config/ID");
    app.add_option("--seed", seed, "seed of the battle's random source and of the views' own");
    app.add_option("--shot", shot, "draw headless and write PNGs named FILE-SECONDS.png at the --at times, then exit");
    app.add_option("--at", at, "battle seconds of the shots")->delimiter(',');
    app.add_option("--cutin", cutin,
                   "play this cut-in (\"WarningCutIn\", \"CommonCutIn_DD\") half a second before the first shot");
    app.add_option("--width", width, "window width")->check(CLI::Range(320, 7680));
    app.add_option("--height", height, "window height")->check(CLI::Range(240, 4320));
    CLI11_PARSE(app, argc, argv);

    HostOptions options;
    options.title = "Zorvan Effects";
    options.width = width;
    options.height = height;
    // Asking for shots hides the window and hands the clock to the loop at the end of main, which
    // moves time on by calling Step.
    options.headless = !shot.empty();
    options.manualClock = !shot.empty();
    auto host = Host::Create(options);
    if (!host) {
        return 1;
    }
    // The same seed goes to the views' random source here and to the battle's in Setup, so one
    // option fixes both.
    ViewRandom::Seed(static_cast<unsigned>(seed));
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterBattleEffectTypes(registry);
    // Must be known before the preview is instantiated, because the root object carries this
    // component.
    registry.Register<EffectsStage>("EffectsStage");

    FolderSprites sprites(host->GetRenderer(), art);
    TemplateLibrary templates(registry);
    templates.Provide<SpriteSource>(&sprites);
    // The effects scene follows --source, while the preview layout is taken from the built-in
    // source path whatever that option says.
    for (fs::path file : {fs::path(source) / "content/scenes/BattleEffects.xml",
                          fs::path(ZORVAN_EFFECTS_SOURCE) / "tools/effects/Preview.xml"}) {
        if (!templates.AddFile(file.string())) {
            for (const Diagnostic& problem : templates.Diagnostics()) {
                Log::Error("[Effects] {}", problem.Text());
            }
            return 1;
        }
    }
    if (!sound.empty()) {
        fs::path folder(sound);
        AudioEngine::Instance().RegisterCueSheet("BattleSE", (folder / "BattleSE.acb").string(),
                                                 (folder / "BattleSE.awb").string());
        AudioEngine::Instance().RegisterCueSheet("Noise", (folder / "Noise.acb").string(), "");
    }

    {
        std::vector<Diagnostic> errors;
        // Problems in the cut-in graphs are logged without ending the run, though they still make
        // the exit code 1.
        LoadCutInGraphs(source, errors);
        for (const Diagnostic& problem : errors) {
            Log::Error("[Effects] {}", problem.Text());
        }
    }
    World& world = host->GetWorld();
    Pool pool(world, templates, "Effects");
    Object* root = templates.Instantiate(world, "EffectsPreview");
    if (!root) {
        return 1;
    }
    BattleViewContext& context = BattleViewContext::Current();
    Object* camera = root->FindDescendant("MainCamera");
    glm::vec3 eye(3.6f, 2.9f, -7.6f);
    glm::vec3 look(3.5f, 0.45f, 1.0f);
    camera->transform.SetPosition(eye);
    camera->transform.LookAt(look);
    context.MainCamera = Ref<Camera>(camera->GetComponent<Camera>());
    // The battle is drawn over the backdrop's picture.
    context.MainCamera->clear = ClearMode::Depth;
    // Downward pitch of the camera in degrees, from the height and depth between eye and target:
    // atan2(2.45, 8.6) is about 15.9. The small sideways offset is left out. StandInUnit::Bind
    // tilts the figures by this angle so that they face the camera.
    context.MainCameraAngle = std::atan2(eye.y - look.y, look.z - eye.z) * 180.0f / 3.14159265f;
    context.BGCamera = Ref<Object>(root->FindDescendant("BGCamera"));
    context.EffectRoot = Ref<Object>(root->FindDescendant("Effects"));
    context.CutInRoot = Ref<Object>(root->FindDescendant("Hud"));
    // The context borrows the templates and the pool, both locals of main, which is why it is
    // reset before they go out of scope.
    context.Templates = &templates;
    context.EffectPool = &pool;
    // The sound player needs the built sheets; without them the stage plays silent.
    if (auto* voices = BattleVoiceManager::Instance(); voices && !sound.empty()) {
        voices->Init({});
    }

    auto* stageView = root->GetComponent<EffectsStage>();
    // The context has to be complete by now: Setup starts the battle, and CreateUnitVisual reads
    // the effect root and the camera angle from it.
    if (!stageView->Setup(ContentFolder(fs::path(source) / "content/battle"), stage, seed, sprites)) {
        return 1;
    }
    if (shot.empty()) {
        host->Run();
    } else {
        double elapsed = 0;
        std::unique_ptr<CutIn> shown;
        for (double when : at) {
            // Steps until the wanted time, the end of the battle or the host's refusal to go on.
            // The elapsed time carries over from shot to shot and cannot go back, so the times
            // belong in ascending order.
            while (elapsed < when && !stageView->Finished() && host->Step()) {
                elapsed += 1.0 / 30.0;
                // The lead is measured from the first time in the list: with --at 6,9 the cut-in
                // starts at about 5.5 seconds. Holding it in shown keeps it alive and stops a
                // second start.
                if (!cutin.empty() && !shown && elapsed >= at.front() - 0.5) {
                    shown = std::make_unique<CutIn>(world, "Battle/Core/" + cutin);
                    LsManager::Skip(shown->Duration);
                    shown->Play();
                }
            }
            std::string file = fmt::format("{}-{:.1f}.png", shot, when);
            bool written = false;
            // The request is answered during the Step that follows, so written is read after it.
            // That step moves the battle on as well and is counted below. With --shot out, the
            // picture for 6 seconds is out-6.0.png.
            host->RequestScreenshot(file, [&](bool ok) { written = ok; });
            host->Step();
            elapsed += 1.0 / 30.0;
            Log::Info("[Effects] {} {}", written ? "wrote" : "could not write", file);
        }
    }
    // Both hold references to things in the world, the pool and the templates, so they are emptied
    // while those still exist.
    UnitVisualLinks::Clear();
    BattleViewContext::Reset();
    return Log::ErrorCount() == 0 ? 0 : 1;
}
