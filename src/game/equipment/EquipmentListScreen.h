#pragma once

#include "core/OrderedMap.h"
#include "data/model/EquipmentData.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class EquipListPopupManager;
class EquipmentListGridAdapter;
class Label;
class UIAnimationProcessController;
class UITweenSequence;

/// Every owned piece of equipment in a sideways grid with a sort key and direction, and a second page on which
/// pieces are chosen for breaking down into experience items: what they return is shown before the player
/// confirms, and rare or raised pieces, or a return past the holding limit, ask first.
class EquipmentListScreen : public ScreenBase {
public:
    enum class ePageIndex : int32_t { EquipList = 0, EquipDisenchant = 1 };

    Ref<EquipmentListGridAdapter> equipListView;
    Ref<EquipmentListGridAdapter> equipDisenchantList;
    Ref<Object> listPage;
    Ref<Object> disenchantPage;
    Ref<Label> filterLabel;
    Ref<Label> orderLabel;
    Ref<Object> orderArrow;
    Ref<Label> ownNumLabel;
    Ref<Label> selectedNumLabel;
    Ref<Label> modeLabel;
    Ref<Object> listEmpty;
    Ref<Object> disenchantEmpty;
    std::vector<Ref<Label>> itemNumLabels;
    std::vector<Ref<Object>> itemGos;
    Ref<EquipListPopupManager> popupManager;
    /// The side panel's in and out, of the list page and of the breakdown page.
    Ref<UITweenSequence> equipListRightSideAnimation;
    Ref<UITweenSequence> equipDisenchantRightSideAnimation;
    /// Each page's content coming in and going out.
    Ref<UIAnimationProcessController> equipListContentAnimation;
    Ref<UIAnimationProcessController> equipDisenchantContentAnimation;
    Ref<Object> OwnNumPanel;
    Ref<Object> SelectedNumPanel;

    int listCount = 0;
    ePageIndex currentPageIndex = ePageIndex::EquipList;
    /// The pieces chosen for breaking down, in the order they were chosen.
    std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> disenchantEquipList;
    /// What the choice returns, always the items 4301 to 4305 in that order.
    OrderedMap<int32_t, int32_t> itemNum;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void OnClickOrder();
    /// Opens the sort and filter, grown out of its button.
    void OnClickFilter();
    void OnClickSwitchMode();
    void OnClickDisenchant();
    /// The current page built again: after a breakdown, and when the filter closes.
    void RefreshList();
    /// The current page's pieces as the work data now holds them.
    void RefreshCurrentGridData();
    void OnAddDisenchantEquip(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData);
    void OnRemoveDisenchantEquip(std::shared_ptr<EquipmentWorkData::EquipmentData> equipData);
    /// Chosen pieces are told by uuid, so a plate bound anew to the same piece still shows its mark.
    bool IsSelected(const EquipmentWorkData::EquipmentData& equipData) const;
    void UpdateFilterLabel();
    void UpdateOrderLabel();

    static void Reflect(TypeBuilder<EquipmentListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void FillListPage();
    void ResetDisenchant();
    /// Plays a page's content out, then `then`; a page without its animation goes on at once.
    static void PlayContentOut(UIAnimationProcessController* content, std::function<void()> then);
    /// Shows `page` once the other has gone: its order and key, its empty selection, its content and its grid.
    void EnterPage(ePageIndex page);
    void CalculateExpItemNum(const EquipmentWorkData::EquipmentData& equipData, bool isAdd);
    void ShowItemNum();
    void ConfirmDisenchant();
};

} // namespace zorvan
