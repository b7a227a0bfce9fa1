// The stage information panel of the map screen.

#include "battle/units/BattleConfig.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/util/UtilityGraphics.h"
#include "game/map/LaneMapRules.h"
#include "game/map/MapPopupManager.h"
#include "game/map/MapScreen.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

// One panel serves point after point, so both branches below set the enemy, cost and condition
// groups, the drop button and the width anew. A null point returns before anything is touched,
// which leaves an open panel as it was.
void MapScreen::ShowStageInfoPanel(const Point* pointData) {
    if (!pointData) {
        return;
    }
    RectTransform* panel = _stagePanel.Get();
    if (panel) {
        panel->GetObject().SetActive(true);
    }
    auto show = [](const Ref<Object>& group, bool visible) {
        if (Object* live = group.Get()) {
            live->SetActive(visible);
        }
    };
    auto width = [panel](float value) {
        if (panel) {
            // Only the width is replaced; the height is read back from the panel, so the layout
            // keeps control of it.
            panel->SetSizeDelta({value, panel->sizeDelta.y});
        }
    };
    const Point& point = *pointData;
    switch (point.PointType) {
    case Point::ePointType::Blue:
    case Point::ePointType::Yellow:
    case Point::ePointType::Start:
        show(_enemyGroup, false);
        show(_conditionGroup, false);
        show(_costGroup, false);
        if (Button* drops = _dropButton.Get()) {
            drops->GetObject().SetActive(false);
        }
        width(PANEL_WIDTH_3);
        break;
    default: {
        auto config = _battleConfigDic.find(point.Id);
        if (config != _battleConfigDic.end() && config->second) {
            SetEnemyInfo(*config->second);
        } else {
            Log::Warning("No Battle Config");
        }
        if (Image* icon = _costIcon.Get()) {
            // Tied to the screen's lifetime, because the icon may finish loading after the screen
            // has gone.
            Utility::LoadImage(*icon, Format(GameDefine::ITEM_ICON_PATH, point.CostItemId), nullptr).AddTo(Lifetime());
        }
        WorkDataManager* work = WorkDataManager::instance();
        // Without item data the amount held counts as 0, so the cost label is still written.
        int32_t held = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(point.CostItemId) : 0;
        if (Label* cost = _costLabel.Get()) {
            cost->SetText(LaneMapRules::CostLabel(point.CostItemId, point.CostItemNum, held));
        }
        show(_enemyGroup, true);
        show(_costGroup, true);
        // A condition of 0 means the point has none: the group is hidden and the panel takes the
        // width meant for enemy and cost alone.
        if (point.Condition != 0) {
            show(_conditionGroup, true);
            width(PANEL_WIDTH_1);
            std::vector<std::string> texts = GetConditionText(point);
            // The loop runs over the labels, not the texts, so that unused rows are reset too.
            // With three labels and two texts, rows 0 and 1 get their text with the mask off, and
            // row 2 gets an empty string with the mask on. Texts beyond the last label are not
            // shown.
            for (size_t i = 0; i < _conditionLabels.size(); ++i) {
                bool has = i < texts.size();
                if (i < _conditionMasks.size()) {
                    show(_conditionMasks[i], !has);
                }
                if (Label* label = _conditionLabels[i].Get()) {
                    label->SetText(has ? texts[i] : std::string());
                }
            }
        } else {
            show(_conditionGroup, false);
            width(PANEL_WIDTH_2);
        }
        if (Button* drops = _dropButton.Get()) {
            drops->GetObject().SetActive(true);
            // The button outlives the point shown, so earlier listeners must go first; otherwise a
            // click after viewing two points would open the drops of both.
            drops->onClick.RemoveAllListeners();
            Ref<MapScreen> self(this);
            // The id is copied since the click comes later, when the point behind the pointer need
            // not exist any more.
            int32_t id = point.Id;
            drops->onClick.AddListener([self, id] {
                if (self) {
                    self->OpenStageDropInfoPopup(id);
                }
            });
        }
        break;
    }
    }
    if (Label* mark = _stageMark.Get()) {
        mark->SetText(point.Name);
    }
    if (Label* kind = _stageType.Get()) {
        kind->SetText(ZorvanUtility::GetString(point.PointType));
    }
    // Played last, when the texts and the width are set, and again on each call, even if the panel
    // was already open.
    if (UITweenSequence* sequence = _stageInfoSequence.Get()) {
        sequence->Play();
    }
}

// Slot i stands for the ship type with value i + 1: icon 0 lights up for value 1, icon 4 for value
// 5. The icons must therefore stay in the order of the enum. Only the presence of a type counts;
// the number stored with it is not read.
void MapScreen::SetEnemyInfo(const BattleConfig& battleConfig) {
    std::map<ShipType, int> types = battleConfig.GetShipTypeInfo();
    for (size_t i = 0; i < _enemyIcons.size(); ++i) {
        if (Object* icon = _enemyIcons[i].Get()) {
            icon->SetActive(types.contains(static_cast<ShipType>(i + 1)));
        }
    }
}

// The order of the rows decides which label each text lands on, as the panel matches them by
// index.
std::vector<std::string> MapScreen::GetConditionText(const Point& pointData) {
    std::vector<std::string> texts;
    for (const auto& row : MapMasterData::GetConditions(pointData)) {
        texts.push_back(row->Desc);
    }
    return texts;
}

void MapScreen::OpenStageDropInfoPopup(int32_t id) {
    if (MapPopupManager* popups = _popupManager.Get()) {
        popups->OpenStageInfoPopup(id);
    }
}

void MapScreen::OpenConditionPopup(const std::string& message, const std::vector<std::string>& conditionText) {
    if (MapPopupManager* popups = _popupManager.Get()) {
        popups->OpenConditionPopup(message, conditionText);
    }
}

} // namespace zorvan
