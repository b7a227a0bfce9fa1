/*
 * Loads the tutorial's step assets and plays them as one coroutine across the battle. `Preload`
 * fills `list`, and `Start` launches `Play`, which waits for the battle's UI, then for the
 * battle's start, then runs the steps in order and declares the win. The end of the battle and the
 * destruction of the component both empty the shared ship slots. `Play` holds the component by
 * `Ref` and tests it again after its waits, since the component can go while the routine is
 * suspended.
 */
#include "battle/flow/tutorial/TutorialManager.h"

#include "battle/flow/tutorial/TutorialSteps.h"
#include "battle/flow/tutorial/TutorialTypes.h"
#include "battle/flow/tutorial/TutorialUI.h"
#include "battle/units/BattleTypeRegistry.h"
#include "battle/view/UIManager.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace zorvan {

namespace {
TutorialManager* live = nullptr;
} // namespace

std::vector<std::string> TutorialManager::Bundles() {
    std::vector<std::string> names;
    for (int i = 1; i <= StepCount; ++i) {
        names.push_back(fmt::format("{}Step{}", TutorialStep::Path, i));
    }
    return names;
}

TutorialManager* TutorialManager::Instance() {
    return live;
}

std::shared_ptr<TutorialStep> TutorialManager::LoadStep(const PreloadManager::Source& source, const std::string& path,
                                                        std::string& error) {
    // An empty source function counts as a missing asset.
    std::optional<std::string> text = source ? source(path) : std::nullopt;
    if (!text) {
        error = "the asset " + path + " is not there";
        return nullptr;
    }
    // The types are registered before the read, which depends on them to make the step's own
    // class.
    RegisterBattleTypes();
    RegisterTutorialBattleTypes(TypeRegistry::Instance());
    std::vector<Diagnostic> diagnostics;
    std::shared_ptr<TutorialStep> step = ReadDataAssetAs<TutorialStep>(*text, path, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        error += (error.empty() ? "" : "; ") + diagnostic.Text();
    }
    // A single diagnostic refuses the step, even when an object was built from the text.
    return diagnostics.empty() ? step : nullptr;
}

std::vector<std::shared_ptr<TutorialStep>> TutorialManager::LoadSteps(PreloadManager& preload,
                                                                      const PreloadManager::Source& source) {
    std::vector<std::shared_ptr<TutorialStep>> steps;
    steps.reserve(StepCount);
    for (const std::string& path : Bundles()) {
        std::string error;
        std::shared_ptr<TutorialStep> step = LoadStep(source, path, error);
        if (!step) {
            Log::Error("[TutorialManager] the tutorial step {} cannot be read: {}", path, error);
            // One unreadable step drops those read before it, so the caller gets all the steps or
            // none. What the earlier steps asked of `preload` stays asked for.
            return {};
        }
        step->OnPreload(preload);
        for (const Scenario& page : step->Scenarios) {
            preload.LoadVideo(page.Video);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

bool TutorialManager::Preload(PreloadManager& preload, const PreloadManager::Source& source) {
    // Set here as well as in `Start`, so that `Instance` finds the manager from whichever runs
    // first.
    live = this;
    list = LoadSteps(preload, source);
    return !list.empty();
}

void TutorialManager::Start() {
    live = this;
    Ref<TutorialManager> self(this);
    running = Play(self).Start();
}

Routine TutorialManager::Play(Ref<TutorialManager> self) {
    co_await Rx::WaitUntil([] { return UIManager::Instance() != nullptr; });
    if (!self) {
        co_return;
    }
    // In the tutorial the player switches neither the auto battle nor the log, and retreats no ship.
    UIManagerInstance* hud = UIManager::Instance();
    for (Button* button : {hud->AutoButton.Get(), hud->LogButton.Get(), hud->RetreatButton.Get()}) {
        if (button) {
            button->GetObject().SetActive(false);
        }
    }
    co_await GameManager::ObserveStart();
    if (!self) {
        co_return;
    }
    // However the battle ends, the script and its overlay end with it.
    GameManager::ObserveFinish()
        .Subscribe([self](Signal) {
            if (self) {
                self->EndOfBattle();
            }
        })
        .AddTo(self->Lifetime());
    for (size_t i = 0; i < self->list.size(); ++i) {
        // This copy of the shared pointer keeps the step alive through its own run, even if `list`
        // goes with the manager meanwhile.
        std::shared_ptr<TutorialStep> step = self->list[i];
        if (TutorialUI* ui = TutorialUI::Instance(); ui && ui->Title) {
            ui->Title->SetText(step->Title);
        }
        co_await step->Run();
        if (!self) {
            co_return;
        }
    }
    // Set before `Finish`, because the subscription above answers the finish with `EndOfBattle`,
    // which would otherwise stop this routine from inside itself.
    self->done = true;
    // The steps let go only after the last one has run, since later steps move and wait for ships
    // that earlier ones put in the slots.
    for (auto step = self->list.rbegin(); step != self->list.rend(); ++step) {
        (*step)->Dispose();
    }
    GameManager::Finish(GameResult::Win);
}

void TutorialManager::EndOfBattle() {
    // The script that ends the battle itself is over already; one cut short by a quit stops where it waits.
    if (!done) {
        StopScript();
    }
    ClearTutorialSlots();
    if (TutorialUI* ui = TutorialUI::Instance()) {
        ui->Clear();
    }
}

void TutorialManager::OnDestroy() {
    StopScript();
    ClearTutorialSlots();
    // Another manager may have taken `live` over since; then it stays as it is.
    if (live == this) {
        live = nullptr;
    }
}

} // namespace zorvan
