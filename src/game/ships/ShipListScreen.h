#pragma once

#include "data/model/ShipData.h"
#include "engine/assets/TemplateAsset.h"
#include "shell/ScreenBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class FilterPopupManager;
class Label;
class RectTransform;
class ShipListGridAdapter;
class TutorialPlayer;
class UITweenSequence;

/// Every owned ship as a plate in a sideways grid, with a sort key and direction, a ship type and fleet filter,
/// and a switch that shows the main attributes on the plates. A tap opens the ship's detail; while the admiral
/// room picks the support ship, a tap makes the ship the support ship instead. The sort key is kept across runs.
class ShipListScreen : public ScreenBase {
public:
    Ref<ShipListGridAdapter> _gridAdapter;
    Ref<FilterPopupManager> _popupManager;
    Ref<Label> _countText;
    Ref<Label> _switchText;
    Ref<Label> _filterText;
    Ref<RectTransform> _filterButton;
    Ref<Label> _orderText;
    Ref<Object> _orderArrow;
    Ref<UITweenSequence> _animationSeq;
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> _shipDataList;
    Ref<TutorialPlayer> tutorialPlayer;
    /// Shown while the list has no ship.
    Ref<Object> _emptyState;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void SetList(const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& list);
    void OnClickSwitchShowType();
    void OpenFilterPopup();
    /// Flips the direction and shows the list again, without the support ship's exclusion.
    void SetOrder();
    void SetFilterText();
    void SetShowTypeText();

    static void Reflect(TypeBuilder<ShipListScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void OnFilterConfirmed();

    std::shared_ptr<TemplateAsset> tutorialTemplate;
};

} // namespace zorvan
