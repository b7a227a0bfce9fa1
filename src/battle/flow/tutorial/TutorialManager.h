#pragma once

#include "battle/flow/PreloadManager.h"
#include "battle/flow/tutorial/TutorialStep.h"
#include "core/Disposable.h"
#include "core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// Runs the tutorial battle: it reads the seven step assets, lets them ask for what they bring in, and once the
/// battle has started runs their scripts one after another; after the last it lets the steps go and wins the
/// battle. However the battle ends, nothing of the script outlives it: the running step stops, the overlay is
/// cleared and the shared ship slots are emptied.
class TutorialManager : public Component {
public:
    static constexpr int StepCount = 7;

    /// The step assets, "Battle/Tutorial/Step1" to "Battle/Tutorial/Step7", in the order they run.
    static std::vector<std::string> Bundles();

    /// The steps read; an entry is null when its asset could not be read.
    std::vector<std::shared_ptr<TutorialStep>> list;

    /// Reads every step asset from `source` and lets each ask `preload` for what it brings in. False when a step
    /// cannot be read; the reasons are logged.
    bool Preload(PreloadManager& preload, const PreloadManager::Source& source);
    /// The steps read from `source` in order, each having asked `preload` for what it brings in; empty when one
    /// cannot be read.
    static std::vector<std::shared_ptr<TutorialStep>> LoadSteps(PreloadManager& preload,
                                                                const PreloadManager::Source& source);
    /// The step asset at `path`, or null with the reasons in `error`.
    static std::shared_ptr<TutorialStep> LoadStep(const PreloadManager::Source& source, const std::string& path,
                                                  std::string& error);

    /// Stops the script where it waits; what it made stays.
    void StopScript() { running.Dispose(); }

    static TutorialManager* Instance();
    static void Reflect(TypeBuilder<TutorialManager>& type) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Routine Play(Ref<TutorialManager> self);
    void EndOfBattle();

    Disposable running;
    bool done = false;
};

} // namespace zorvan
