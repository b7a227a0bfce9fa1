#pragma once

#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/master/Condition.h"
#include "data/master/Expedition.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/GlobeHarborOwner.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class Button;
class DropPlate;
class EarthHandler;
class ExpeditionListScrollRectItemsAdapter;
class ExpeditionPopupManager;
class ExpeditionShipPlateHandler;
class Label;
class RectTransform;
class TutorialPlayer;
class UIAnimationProcessController;
class UITweenSequence;
struct TemplateAsset;

/// The expedition harbors over the globe (203). The list shows every harbor and how many are busy; a harbor
/// opens its detail: four levels of tasks with their lengths, the chosen task's time, drops and conditions, the
/// harbor's fleet, and one button that starts, calls back or collects the task by the harbor's state.
class ExpeditionScreen : public ScreenBase, public GlobeHarborOwner {
public:
    Ref<Object> _list;
    Ref<Object> _detail;
    Ref<UITweenSequence> _listAnimation;
    Ref<ExpeditionListScrollRectItemsAdapter> _scrollview;
    Ref<Label> _inprogressText;
    Ref<ExpeditionPopupManager> _popupManager;
    Ref<EarthHandler> _earth;
    std::shared_ptr<TemplateAsset> _harborsTemplate;
    std::shared_ptr<const Expedition> _currentMasterData;
    std::vector<std::shared_ptr<const Condition>> _currentCondition;
    ReactiveProperty<eExpeditionState> _state{eExpeditionState::Idle};
    bool _isDetail = false;
    /// The four steps of the screen's guidance, played one after another.
    Ref<TutorialPlayer> tutorialPlayer;
    Ref<TutorialPlayer> tutorialPlayer2;
    Ref<TutorialPlayer> tutorialPlayer3;
    Ref<TutorialPlayer> tutorialPlayer4;
    Ref<UITweenSequence> _detailAnimation;
    Ref<UIAnimationProcessController> _deckAnimation;
    Ref<Label> _title;
    Ref<Label> _time;
    std::vector<Ref<RectTransform>> _dropItemNodes;
    std::vector<Ref<Object>> _selectedMarks;
    std::vector<Ref<Label>> _timeTexts;
    std::vector<Ref<Label>> _conditionTextList;
    std::vector<Ref<Object>> _conditionMask;
    std::vector<Ref<RectTransform>> _decks;
    Ref<Button> _upArrow;
    Ref<Button> _downArrow;
    Ref<Button> _button;
    Ref<Label> _buttonText;
    Ref<Object> _buttonBlue;
    Ref<Object> _buttonOrange;
    /// The time field's backing of a returned task, under its dark figures.
    Ref<Object> _timeComplete;
    Ref<Object> _showDeckButton;
    ItemTemplate _itemTemplate;
    ItemTemplate _expeditionDeckPlateTemplate;
    bool _isShowDeck = false;
    int32_t _minId = 0;
    std::vector<Ref<ExpeditionShipPlateHandler>> _shipPlateList;
    std::vector<Ref<DropPlate>> _itemPlateList;

    void OnClickPlate(const std::shared_ptr<ExpeditionWorkData::ExpeditionData>& data);
    void OnClickHarborIcon(int32_t harborId) override;
    void CloseDeck() override;
    bool CoversPlate(const RectTransform& plate) const override;
    void OnClickDeckGroup();
    void OnClickShowDeckButton();
    void OnClickArrowButton(bool isUp);
    void OnClickLeftButton();

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;
    void OnApplicationFocus(bool focused) override;

    static void Reflect(TypeBuilder<ExpeditionScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    void LoadTutorial(const char* name, int slot);
    void PlayTutorial();
    void PlayListAnimation();
    void InitList();
    void PlayListReverseAnimation(std::function<void()> onComplete);
    void SwitchMode(bool isShowDetail);
    void ShowDetail();
    void SetDetail(bool isBackFromDeck);
    void ClearDetail(int32_t harborId);
    void SetArrowButton(int level);
    void SetLevelSelected(int level);
    void SetLevelTimeText();
    void SetExpeditionDetail();
    void SetTime(int64_t completeTime);
    void OnExpeditionComplete();
    void ShowState(eExpeditionState state);
    void SetDeck();
    void StartTask();
    void RetireTask();
    void CompleteTask();
    bool FromDeckScreen() const;
    int CurrentLevel() const;

    std::map<int, std::shared_ptr<TemplateAsset>> tutorialTemplates;
    SerialDisposable _countDownDisposable;
    bool subscribed = false;
    /// The harbor last turned to on the globe, also when it has no entry.
    int32_t _pickedHarborId = 0;
};

} // namespace zorvan
