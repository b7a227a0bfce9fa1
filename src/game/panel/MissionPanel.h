#pragma once

#include "core/SerialDisposable.h"
#include "data/state/shop/MissionDetailDataModel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

namespace Kerzo {
class CommonButton;
}
class Label;
class MissionDetailPlate;
class TypeWriterEffect;
class UITweenSequence;

/// The missions popup of the secretary's panel: six tabs (all, main, sub, daily, weekly, limited) beside a sideways
/// list of mission plates, and a receive-all button. The lists are the work data's own: a reward claimed leaves
/// them as soon as the server confirms it.
class MissionPanel : public Component {
public:
    using Mission = std::shared_ptr<MissionDetailDataModel>;

    std::vector<Ref<Image>> categoryButtons;
    std::vector<Ref<Label>> categoryLabels;
    /// The typing of each tab's name, added to its label when the panel is made.
    std::vector<Ref<TypeWriterEffect>> categoryButtonEffects;
    /// [0] a tab at rest, [1] the selected one.
    std::vector<std::shared_ptr<const SpriteAsset>> buttonSprites;
    Ref<ListView> listView;
    Ref<Kerzo::CommonButton> ReceiveAllButton;
    Ref<Image> receiveAllGraphic;
    Ref<UITweenSequence> uiAnimation;
    int buttonIndex = 0;
    /// The plates' completion animations, by the quest they show.
    std::map<int32_t, std::function<void()>> onCompleteMissionList;
    int32_t currentCompleteQuestId = 0;
    bool isAwardItemPopupOn = false;

    /// The list shown now: for tabs 1 to 5 the same entries, in the same order, as the work data's list.
    const std::vector<Mission>& ShownList() const { return shown; }

    void InitPanel();
    void OnUpdateData(std::function<void()> callback);
    void RunOpenAnimation();
    void OnClose(std::function<void()> onComplete);
    void OnClickSideButton(int index);
    void OnClickCompleteAll();
    void OnCompleteMission(int index);
    void OnRunMission(int index);
    void OnRemoveMission(int index);
    void CheckReceiveAllButton();
    void OnChangeCategory();

    static void Reflect(TypeBuilder<MissionPanel>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReply(const proto::QuestCompleteResp& reply, std::function<void()> afterRemoval);
    void OpenAwardPopup(std::vector<proto::ItemEntity> items);
    void AfterAward();
    void ContinueTutorial();
    void CreateHolder(ListHolder& holder);
    void UpdateHolder(ListHolder& holder);
    std::vector<Mission>* CategoryList(GameDefine::eQuestType type);

    std::vector<Mission> shown;
    std::map<const ListHolder*, Ref<MissionDetailPlate>> plates;
    bool initialized = false;
    SerialDisposable nextFrame;
    SerialDisposable closing;
};

} // namespace zorvan
