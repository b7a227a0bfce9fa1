#pragma once

#include "core/SerialDisposable.h"
#include "data/state/shop/ShopWorkData.h"
#include "engine/animation/common/Ease.h"
#include "game/shop/ShopTutorial.h"
#include "shell/ScreenBase.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvan {

class Image;
namespace Kerzo {
class KerzoToggleGroup;
}
class Label;
class RectTransform;
class ShopDetailPopupManager;
class ShopListView;
struct SpriteAsset;
class UITweenSequence;

/// The goods of one shop kind, one tab per shop of it, each tab's goods on a panel of three that stand behind one
/// another: the resource slots of the currencies the tab charges in, the reload information with a live countdown
/// to the next automatic refresh, and the goods list. A tap on a plate opens the popup of its kind of goods.
class ShopDetailScreen : public ScreenBase {
public:
    static constexpr int TabCount = 3;
    static constexpr int ResourceSlots = 5;

    Ref<Kerzo::KerzoToggleGroup> toggleGroup;
    std::vector<Ref<RectTransform>> panelRects;
    std::vector<Ref<Image>> panelImages;
    Ref<ShopListView> shopListView;
    Ref<ShopDetailPopupManager> popupManager;
    std::vector<Ref<Object>> resItems;
    std::vector<Ref<Image>> resImages;
    std::vector<Ref<Label>> resNums;
    Ref<Label> remainTime;
    Ref<Label> reloadLabel;
    Ref<Label> reloadTime;
    Ref<Object> reloadFrame;
    /// Seconds of a panel swap, both halves together, and the ease of the whole swap.
    float duration = 0.5f;
    Ease easeType = Ease::Linear;
    std::vector<Ref<Image>> navigators;
    Ref<UITweenSequence> leftSideAnimation;

    /// Per tab, the shop it shows, or none.
    std::array<std::shared_ptr<ShopWorkData::TableData>, TabCount> tables;
    /// Which tab's content stands on panel 0 (the front), 1 and 2; always a permutation of 0, 1 and 2.
    std::array<int, TabCount> panelIndex{0, 1, 2};

    /// The screen while it lives.
    static ShopDetailScreen* Current();

    void OnClickBuyItem(std::shared_ptr<ShopWorkData::ShopItemData> data);
    void OnClickReload();
    void OnReloadSucceed(const proto::StoreDetail& detail);
    void UpdatePage();
    void OnClickSwitchButton(int index);
    /// After a store purchase: one more bought of that goods slot in the table in front.
    void RaiseBoughtNum(int32_t shopTableId);

    /// The shop in front and its `Shop` row; null while there is none.
    std::shared_ptr<ShopWorkData::TableData> CurrentTable() const;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<ShopDetailScreen>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void InitTableGraphic(int startIndex);
    void UpdateResBar();
    void UpdateReloadInfo();
    void OnCountdown();
    void FillList();
    void SwapPanels(int back);
    /// The first visits' guidance: the crystal shop's, which ends back on the menu, then the supplies shop's, which
    /// records the shop tutorial as finished.
    void PlayTutorial();

    /// The rarity frames that the plates' and the buy popups' templates name, held while the screen lives so that
    /// those templates find them.
    std::vector<std::shared_ptr<SpriteAsset>> framePictures;
    SerialDisposable timer;
    std::array<SerialDisposable, ResourceSlots> iconLoads;
    Disposable tabSubscription;
    ShopTutorial tutorial;
};

} // namespace zorvan
