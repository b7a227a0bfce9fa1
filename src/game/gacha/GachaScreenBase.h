#pragma once

#include "core/OrderedMap.h"
#include "core/SerialDisposable.h"
#include "data/master/Build.h"
#include "engine/render/SpriteAsset.h"
#include "framework/GameDefine.h"
#include "framework/loader/DividableProgress.h"
#include "protocol/player/gacha.pb.h"
#include "shell/ScreenBase.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zorvan {

class GachaPopupManager;
class Image;
class Label;
class ResearchCenterScene;
class TiledImageSlider;
class TimesToggle;
class UITweenSequence;
namespace Kerzo {
class CommonButton;
class KerzoToggleGroup;
} // namespace Kerzo

/// What the ship and the equipment gacha screens share: the gachas in their period, the type tabs, the count and
/// its price, the coin check with its offers, the draw and its reply, and the loading panel while the pulls'
/// assets arrive, after which the performance screen takes over.
class GachaScreenBase : public ScreenBase {
public:
    using eGachaType = Build::eGachaType;

    OrderedMap<eGachaType, std::shared_ptr<const Build>> buildMasterData;
    eGachaType currentType{};
    std::shared_ptr<const Build> currentBuildData;
    int times = 1;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> coinIcons;
    std::shared_ptr<const SpriteAsset> gachaPopupIcon;
    bool isShowingLoading = false;

    Ref<Object> loadingPlate;
    Ref<UITweenSequence> loadingUIAnimation;
    Ref<Label> loadingLabel;
    Ref<Label> progressLabel;
    Ref<TiledImageSlider> progressSlider;
    Ref<Object> panel;
    /// Shown when no gacha of the screen's kind is on offer.
    Ref<Object> emptyState;
    Ref<Kerzo::KerzoToggleGroup> toggleGroup;
    std::vector<Ref<TimesToggle>> _timesToggles;
    Ref<Image> _bannerImage;
    Ref<Image> coinIcon;
    Ref<Label> coinValue;
    Ref<Object> stopper;
    Ref<Kerzo::CommonButton> gachaPointButton;
    Ref<Image> gachaPointIcon;
    Ref<Label> pointNum;
    Ref<Object> gachaRateButton;
    Ref<Kerzo::CommonButton> drawButton;
    Ref<GachaPopupManager> _popupManager;
    /// The screen's own panel, which comes in with the screen and goes with it.
    Ref<UITweenSequence> panelAnimation;
    /// The next single pull costs nothing (the first-play tutorial's guided one): its price reads 0 and nothing is
    /// taken off the player's counts for it. More pulls than one cost what they always do, as the server charges.
    bool freeDraw = false;
    /// The draw as it stands now is the free single pull.
    bool FreePull() const;

    /// Gives the count toggles their counts, from 1 in list order, and lights the first.
    void InitTimesToggles();
    /// Count `n`: the price, the stopper and the first `n` toggles lit.
    void OnClickTimesToggle(int n);
    bool IsCoinEnough() const;
    /// The draw button: the coin check, then the offer to go to the shop, an error, or the confirmation.
    void OpenGachaPopup();
    /// The rates button: the rates page of the selected gacha, of ships or of equipment.
    void OpenGachaRate(bool isShipGacha);
    /// Sends the draw of the selected gacha and count and handles its reply.
    void GachaSub();
    /// Opens the shop and tab that `tableType` numbers (1 to 3 the crystal shop, 4 to 6 supplies, 7 to 9 events,
    /// any other the other shops), fetching the shops first when they are due.
    static void GotoShop(int tableType);
    /// The shop kind and tab that `tableType` numbers: 1 to 9 three tabs each of the crystal, supply and event
    /// shops, any other value tab `tableType - 10` of the other shops.
    static std::pair<GameDefine::eShopType, int32_t> ShopOf(int tableType);
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<GachaScreenBase>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    /// In: the canvas shows, the panel and the tabs come in with the showcase. Out: the showcase stops; while the
    /// loading panel shows it goes in its place, else the panel, the tabs and the showcase go with the back panel.
    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void EndScreenProccess() override;

    virtual void StartDownloadAssets() {}
    virtual void SwitchGachaType(eGachaType type);
    virtual void OnReceiveResp(const proto::GachaResultResp& reply) = 0;
    virtual void InitMenuButton() = 0;
    /// The showcase's part of the screen's in-animation.
    virtual void PlayShowcaseIn() {}
    /// The showcase's part of the out-animation, unless the loading panel shows.
    virtual void PlayShowcaseOut() {}
    /// Stops what the showcase does by itself, as the screen starts to leave.
    virtual void StopShowcase() {}
    /// The gachas in their period now, one per type.
    void InitMasterDataDic();
    /// Labels the tabs `first`, `first - 1`, ... of the screen's kind, opens the one of the gacha last drawn or
    /// left for the shop, else the highest on offer, and switches to it; with none on offer, the empty state.
    void InitTabs(int first, int last);
    /// Shows the share done of the downloads on the loading panel.
    void ShowProgress(float value);
    /// The completion text on the loading panel, then the performance screen.
    void PlayLoadingOutAnimation(eScreenId screen);
    ResearchCenterScene* Scene() const;

    std::shared_ptr<J::DividableProgress> progress;
    SerialDisposable downloads;
    /// What moves the showcase on by itself. It is stopped by setting nothing in its place: a disposed holder
    /// would end every later timer at once, and the screen comes back to the same object.
    SerialDisposable innerTimer;

private:
    void OnReply(const proto::GachaResultResp& reply);
    void ConsumeItems();
    /// The screen's canvas is off while it loads and on from its in-animation.
    void ShowCanvas(bool shown);

    float shownProgress = 0;
    SerialDisposable toggleGroupObserer;
    SerialDisposable pointIconLoad;
    SerialDisposable bannerLoad;
};

} // namespace zorvan
