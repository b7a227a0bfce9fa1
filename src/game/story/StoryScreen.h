#pragma once

#include "data/state/story/TutorialPersistentData.h"
#include "engine/scenario/ScenarioChapter.h"
#include "shell/ScreenBase.h"

#include <memory>
#include <optional>

namespace zorvan {

class ScenarioEngine;
class StoryLocalTestStarter;
struct Story;

/// Plays the chapter that the caller registered and then goes on to the screen the caller chose. The chapter's
/// row and the next screen are in the common temporary data; the screen makes no calls of its own.
class StoryScreen : public ScreenBase {
public:
    Ref<ScenarioEngine> engine;
    std::optional<ScenarioChapter> chapter;
    int currentStoryId = 0;

    /// Leaves the chapter for the next screen; the end of the chapter and the skip come here. Only the first call
    /// leaves, since leaving resets the next screen.
    void EndStory();
    void OnPressBackKey() override {}
    /// The tutorial phase after story `storyId` ends in `phase`: the first story moves a new player from phase 0
    /// to 1; nothing else moves it, and it never goes back.
    static std::optional<eTutorialPhase> PhaseAfterStory(int storyId, eTutorialPhase phase);
    /// The row a test starter plays: `Id` 0 and the starter's chapter, when it is set to test and names its chapter
    /// by number; null otherwise.
    static std::shared_ptr<Story> StarterStory(const StoryLocalTestStarter* starter);

    static void Reflect(TypeBuilder<StoryScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}
    void Update() override;

private:
    enum class Stage { Loading, WaitingForManifest, Downloading, Playing, Ended };

    void Boot(bool local);

    Stage stage = Stage::Loading;
};

} // namespace zorvan
