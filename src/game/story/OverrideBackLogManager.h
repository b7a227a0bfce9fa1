#pragma once

#include "engine/scenario/ScenarioBackLogManager.h"

namespace zorvan {

class StoryBackLogScrollView;
class UIAnimationProcessController;

/// The story's back-log panel: it slides in over the chapter with the lines read so far, and out again before it
/// closes.
class OverrideBackLogManager : public ScenarioBackLogManager {
public:
    Ref<StoryBackLogScrollView> scrollView;
    Ref<UIAnimationProcessController> UIAnimation;

    void Open() override;
    void Close() override;
    void InitialzeAsMessageWindow(const std::vector<ScenarioBackLog::Entry>& entries) override;

    static void Reflect(TypeBuilder<OverrideBackLogManager>& type);

protected:
    void Start() override;
};

} // namespace zorvan
