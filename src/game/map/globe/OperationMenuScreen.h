#pragma once

#include "data/master/Harbor.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Reflection.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class EarthHandler;
class Label;
class TutorialPlayer;
class UITweenSequence;
struct TemplateAsset;

/// The entry to every sortie area, over the bare globe: normal, weekday and event operations and expeditions. An
/// entry whose area holds the sortie in progress resumes it on its map; another sortie entry first offers to leave
/// that sortie.
class OperationMenuScreen : public ScreenBase {
public:
    Ref<UITweenSequence> _animationSeq;
    Ref<Object> _newMark;
    Ref<Object> _expeditionLockMask;
    Ref<Object> _regularLockMask;
    std::vector<Ref<Object>> _inActionMarks;
    Ref<Object> eventButton;
    Ref<Label> eventName;
    Ref<Label> eventDate;
    Ref<EarthHandler> _earth;
    eHarborType _harborTypeInProgress = eHarborType::None;
    int32_t _mapIdInProgress = 0;
    std::string _expeditionMessage;
    std::string _regularMessage;
    Ref<TutorialPlayer> tutorialPlayer;

    OperationMenuScreen();

    void OnClickNormalOperation();
    void OnClickRegularOperation();
    void OnClickEventOperation();
    void OnClickExpedition();

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    /// The area an entry resumes: 1 normal (normal and hard), 2 regular, 3 event (both kinds); 0 for other types.
    static int AreaOf(eHarborType harborType);

    static void Reflect(TypeBuilder<OperationMenuScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    void SetHarborInProgress();
    void SetUI();
    void SetEvent();
    void SetInfo();
    /// Offers to leave the sortie in progress; on the reply stores the map's new state and runs `changeScreen`.
    void ClickOperation(std::function<void()> changeScreen);
    /// Takes an entry of `area` to `changeScreen`: at once without a sortie, to the map in progress when it lies in
    /// the area, else after leaving it.
    void Enter(int area, std::function<void()> changeScreen);

    std::shared_ptr<TemplateAsset> tutorialTemplate;
    std::vector<Tween> lightLoops;
};

} // namespace zorvan
