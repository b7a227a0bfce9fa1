/*
 * Runs the popups of the shop's detail screen: the question before a reload and the purchase of
 * goods. A click opens one of two frames, its content is filled, and currentPopupType records what
 * is open so that cancel closes the right frame. On confirm the buy frame closes, then
 * OnConfirmBuyItem sends the request, takes the cost off the local amount, applies the goods
 * received and updates the page. A new ship among them sets dropShipId, whose files PrepareNewShip
 * fetches before RevealNewShip plays the reveal and sets the id back to 0.
 */
#include "game/shop/ShopDetailPopupManager.h"

#include "core/Format.h"
#include "core/InvalidOperationError.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipWorkData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/shop/ShopGoods.h"
#include "data/state/title/AccountPersistentData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/shop/ShipDropAnimation.h"
#include "game/shop/ShopBuyItemPopup.h"
#include "game/shop/ShopBuyPresentBoxPopup.h"
#include "game/shop/ShopDetailScreen.h"
#include "game/shop/ShopIAPController.h"
#include "game/shop/ShopLooks.h"
#include "game/title/CoreAssetList.h"
#include "game/title/TitleBatchGroup.h"
#include "game/title/TitleScreen.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/ClosingButton.h"
#include "ui/CommonPopup.h"
#include "ui/Dialogs.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {

namespace {

using eButtonType = UIPopup::eButtonType;

/// Keeps the connecting indicator up, and taps out, until the returned hold is dropped.
std::shared_ptr<void> HoldConnecting() {
    BaseUI* layer = BaseUI::instance();
    return layer ? layer->HoldConnecting() : nullptr;
}

/// The label the frame's template gives button `index`.
std::string TemplateLabel(const CommonPopup& frame, size_t index) {
    // An index past the frame's buttons, or a button without a label, gives an empty string.
    Button* button = index < frame.buttons.size() ? frame.buttons[index].Get() : nullptr;
    Label* label = button ? button->GetObject().GetComponentInChildren<Label>(true) : nullptr;
    return label ? label->text : std::string();
}

} // namespace

void ShopConfirmReloadPopup::Reflect(TypeBuilder<ShopConfirmReloadPopup>& type) {
    type.Field("label", &ShopConfirmReloadPopup::label).Field("icon", &ShopConfirmReloadPopup::icon);
}

void ShopConfirmReloadPopup::SetData(int32_t coinId, int32_t coinValue, int32_t remainTimes) {
    ShopLooks::LoadInto(iconLoad, icon.Get(), Format(GameDefine::ITEM_ICON_PATH, coinId));
    if (Label* text = label.Get()) {
        // The text gets the cost, the times left now and those left afterwards: with 3 left it
        // receives 3 and 2.
        text->SetText(Format(TextLookup::Get("shop0016"), coinValue, remainTimes, remainTimes - 1));
    }
}

void ShopDetailPopupManager::Reflect(TypeBuilder<ShopDetailPopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("shopDetailScreen", &ShopDetailPopupManager::shopDetailScreen)
        .Field("reloadConfirmTemplate", &ShopDetailPopupManager::reloadConfirmTemplate)
        .Field("buyItemTemplate", &ShopDetailPopupManager::buyItemTemplate)
        .Field("buyPresentBoxTemplate", &ShopDetailPopupManager::buyPresentBoxTemplate)
        .Field("buyCharaSkinTemplate", &ShopDetailPopupManager::buyCharaSkinTemplate);
}

// Hands InitPopupFrame the frame the slot holds and writes the result back through the reference,
// so the member passed in follows the frame in use. A null result is stored too, and callers must
// test for it.
CommonPopup* ShopDetailPopupManager::Frame(size_t index, Ref<CommonPopup>& slot, ePopupType type) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(index), slot.Get());
    slot = frame;
    // The two frames may come from one template; their names tell them apart.
    if (frame) {
        frame->GetObject().name = type == ePopupType::ReloadConfirm ? "ReloadPopup" : "BuyPopup";
    }
    return frame;
}

void ShopDetailPopupManager::OnClickReload(int32_t coinId, int32_t coinValue, int32_t remainTimes, int32_t shopId) {
    CommonPopup* frame = Frame(0, commonPopupFrame, ePopupType::ReloadConfirm);
    if (!frame) {
        return;
    }
    // The callbacks below outlive this call, so they hold a Ref and test it before they touch the
    // manager.
    Ref<ShopDetailPopupManager> self(this);
    shopReloadConfirmPopup = InitPopup(reloadConfirmTemplate, static_cast<int>(ePopupType::ReloadConfirm), frame,
                                       shopReloadConfirmPopup.Get(), [self] {
                                           if (self) {
                                               self->currentPopupType = ePopupType::ReloadConfirm;
                                           }
                                       });
    frame->SetButton({ClosingButton(eButtonType::Left, TextLookup::Get("common0001"), frame,
                                    [self, shopId, coinId, coinValue] {
                                        if (self) {
                                            self->OnConfirmReload(shopId, coinId, coinValue);
                                        }
                                    }),
                      UIPopup::ButtonData(eButtonType::Right, TextLookup::Get("common0002"), [self] {
                          if (self) {
                              self->OnClickCancel();
                          }
                      })});
    frame->SetButtonEnable(eButtonType::Left, true);
    frame->SetTitleText(TextLookup::Get("common0033"));
    // The question ends with either answer, so the next back key leaves the screen.
    frame->SetOnFinishClose([self] {
        if (self) {
            self->currentPopupType = ePopupType::None;
        }
    });
    if (ShopConfirmReloadPopup* popup = shopReloadConfirmPopup.Get()) {
        popup->SetData(coinId, coinValue, remainTimes);
    }
    frame->Open();
}

// The local currency goes down only once the server has answered with the new store: a cost of 50
// changes the amount by -50. On failure the handler does nothing, so amount and screen stay as
// they were. The subscription is tied to the manager's lifetime.
void ShopDetailPopupManager::OnConfirmReload(int32_t shopId, int32_t coinId, int32_t coinValue) {
    currentPopupType = ePopupType::None;
    proto::RefreshStoreReq request;
    request.set_shopid(shopId);
    Ref<ShopDetailPopupManager> self(this);
    PurchaseCall(&proto::Store::Stub::PrepareAsyncRefreshStore, request)
        .Subscribe(
            [self, coinId, coinValue](const proto::StoreDetail& detail) {
                if (ItemWorkData* items = ShopLooks::Items()) {
                    items->ChangeItemAmount(coinId, -coinValue);
                }
                ShopDetailPopupManager* manager = self.Get();
                if (ShopDetailScreen* screen = manager ? manager->shopDetailScreen.Get() : nullptr) {
                    screen->OnReloadSucceed(detail);
                }
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void ShopDetailPopupManager::OnClickBuyItem(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId) {
    OpenBuy(ePopupType::BuyItem, std::move(data), shopId);
}

void ShopDetailPopupManager::OnClickBuyPresentBox(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId) {
    OpenBuy(ePopupType::BuyPresentBox, std::move(data), shopId);
}

void ShopDetailPopupManager::OnClickBuyCharaSkin(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId) {
    OpenBuy(ePopupType::BuyCharaSkin, std::move(data), shopId);
}

// The three buy kinds share one frame and differ in content template and frame size. The buttons
// are set up before the content is filled, because SetData colours the confirm button, and the
// content is filled before the frame opens.
void ShopDetailPopupManager::OpenBuy(ePopupType type, std::shared_ptr<ShopWorkData::ShopItemData> data,
                                     int32_t shopId) {
    CommonPopup* frame = Frame(1, buyItemPopupFrame, type);
    if (!frame || !data) {
        return;
    }
    Ref<ShopDetailPopupManager> self(this);
    auto opened = [self, type] {
        if (self) {
            self->currentPopupType = type;
        }
    };
    ShopBuyPopupBase* popup = nullptr;
    const int key = static_cast<int>(type);
    switch (type) {
    case ePopupType::BuyItem:
        shopBuyItemPopup = InitPopup(buyItemTemplate, key, frame, shopBuyItemPopup.Get(), opened);
        popup = shopBuyItemPopup.Get();
        frame->SetFrameSize(longFrameSize);
        break;
    case ePopupType::BuyPresentBox:
        shopBuyPresentBox = InitPopup(buyPresentBoxTemplate, key, frame, shopBuyPresentBox.Get(), opened);
        popup = shopBuyPresentBox.Get();
        frame->SetFrameSize(shortFrameSize);
        break;
    default:
        shopBuyCharaSkinPopup = InitPopup(buyCharaSkinTemplate, key, frame, shopBuyCharaSkinPopup.Get(), opened);
        popup = shopBuyCharaSkinPopup.Get();
        frame->SetFrameSize(shortFrameSize);
        break;
    }
    Ref<ShopBuyPopupBase> shown(popup);
    Ref<CommonPopup> owner(frame);
    // The buy frame keeps the labels of its template.
    frame->SetButton({UIPopup::ButtonData(eButtonType::Left, TemplateLabel(*frame, 0),
                                          [self, shown, owner, shopId, data] {
                                              ShopBuyPopupBase* content = shown.Get();
                                              CommonPopup* closing = owner.Get();
                                              // buyNum is read at the moment of the click, so a
                                              // count changed after opening is respected. At 0 the
                                              // handler returns before it closes anything, and the
                                              // popup stays open.
                                              if (!self || !content || !closing || content->buyNum <= 0) {
                                                  return;
                                              }
                                              // Set to None first, so that a cancel during the
                                              // closing finds nothing to close. OnConfirmBuyItem
                                              // reads the popup's count again, so the count must
                                              // survive the closing.
                                              self->currentPopupType = ePopupType::None;
                                              closing->CloseThen([self, shopId, data] {
                                                  OnConfirmBuyItem(self, shopId, data).Forget();
                                              });
                                          }),
                      UIPopup::ButtonData(eButtonType::Right, TemplateLabel(*frame, 1), [self] {
                          if (self) {
                              self->OnClickCancel();
                          }
                      })});
    // Enabled even for goods that cannot be paid: the refusal comes from buyNum and the button's
    // look, so a click can still answer with the error sound.
    frame->SetButtonEnable(eButtonType::Left, true);
    frame->SetTitleText(TextLookup::Get("common0033"));
    Kerzo::CommonButton* confirm =
        !frame->buttons.empty() ? dynamic_cast<Kerzo::CommonButton*>(frame->buttons[0].Get()) : nullptr;
    if (popup) {
        popup->SetData(data, confirm);
    }
    frame->Open();
}

// The state is cleared before closing, so a second cancel returns at None instead of closing the
// frame twice. The buy types fall to the default case since they share one frame.
void ShopDetailPopupManager::OnClickCancel() {
    Ref<CommonPopup> frame;
    switch (currentPopupType) {
    case ePopupType::None:
        return;
    case ePopupType::ReloadConfirm:
        frame = commonPopupFrame;
        break;
    default:
        frame = buyItemPopupFrame;
        break;
    }
    currentPopupType = ePopupType::None;
    if (CommonPopup* open = frame.Get()) {
        open->CloseThen({});
    }
}

// Must agree with the popup that OpenBuy filled for these goods, since OnConfirmBuyItem reads the
// number of units from the one returned. The result is null when that popup was never made or has
// gone.
ShopBuyPopupBase* ShopDetailPopupManager::PopupOf(GameDefine::eShopGoodsType kind) const {
    using Kind = GameDefine::eShopGoodsType;
    switch (kind) {
    case Kind::Equip:
    case Kind::Item:
        return shopBuyItemPopup.Get();
    case Kind::PresentBox:
        return shopBuyPresentBox.Get();
    default:
        return shopBuyCharaSkinPopup.Get();
    }
}

// Works through a Ref because the manager can be destroyed while a call is awaited; self is
// therefore tested again before it is used after a wait. itemData is taken by value, which keeps
// the goods alive across the waits.
Task<void> ShopDetailPopupManager::OnConfirmBuyItem(Ref<ShopDetailPopupManager> self, int32_t shopId,
                                                    std::shared_ptr<ShopWorkData::ShopItemData> itemData) {
    if (!self || !itemData || !itemData->masterData) {
        co_return;
    }
    const ShopTable& row = *itemData->masterData;
    // Real-money goods leave here: the store controller takes over, and none of the steps below
    // run for them.
    if (row.CoinId == 0) {
        if (ShopIAPController* store = ShopIAPController::Instance()) {
            store->BuyIAPItem(shopId, itemData);
        }
        co_return;
    }
    ShopBuyPopupBase* popup = self->PopupOf(row.GoodsType);
    // Read once, before the call, so that request, cost and boughtNum use the same number even if
    // the popup is filled with other goods meanwhile.
    const int32_t units = popup ? popup->buyNum : 0;
    if (units == 0) {
        co_return;
    }
    proto::BuyItemReq request;
    request.set_shopid(shopId);
    request.set_shopitemid(row.Id);
    request.set_itemnum(units);
    proto::BuyItemResp resp;
    try {
        resp = co_await PurchaseCall(&proto::Store::Stub::PrepareAsyncBuyItem, request);
    } catch (const std::exception&) {
        // The failure was shown by the call itself; nothing was bought.
        co_return;
    }
    if (ItemWorkData* items = ShopLooks::Items()) {
        // Runs only after a successful answer. The total for the units is negated, so a total of
        // 120 changes the amount by -120.
        items->ChangeItemAmount(row.CoinId, static_cast<int32_t>(-ShopGoods::Price(row, units)));
    }
    std::vector<proto::MessageEntity> messages;
    if (WorkDataManager* work = WorkDataManager::instance()) {
        // Applied even when the manager is gone by now, since the goods belong to the player's
        // data and not to this screen. The returned messages are sent further down.
        messages = work->OnRecieveItemEntities(resp.items());
    }
    if (!resp.items().empty() && self) {
        for (const proto::ItemEntity& entry : resp.items()) {
            // Only an entry carrying a ship status with an id of 1 or more and a shipitemid of 0
            // counts as a ship to reveal, and the first such entry ends the search.
            if (entry.has_shipstatus() && entry.shipstatus().shipid() >= 1 && entry.shipitemid() == 0) {
                self->dropShipId = entry.shipstatus().shipid();
                break;
            }
        }
        if (self->dropShipId >= 1) {
            // Awaited before the award dialog is shown, so the reveal its callback starts does not
            // run ahead of the downloads.
            co_await PrepareNewShip(self, self->dropShipId);
        }
        Dialogs::AwardItems({resp.items().begin(), resp.items().end()}, [self] {
            if (ShopDetailPopupManager* manager = self.Get(); manager && manager->dropShipId > 0) {
                manager->RevealNewShip();
            }
        });
    }
    if (!messages.empty()) {
        proto::MessageList list;
        for (const proto::MessageEntity& message : messages) {
            *list.add_messages() = message;
        }
        try {
            co_await RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list);
        } catch (const std::exception&) {
            // The goods are bought and paid either way: the count and the page follow.
        }
    }
    // Raised before the page update so that UpdatePage finds the new count. It happens even when
    // the screen has gone.
    itemData->boughtNum += units;
    if (ShopDetailScreen* screen = self ? self->shopDetailScreen.Get() : nullptr) {
        screen->UpdatePage();
    }
}

// Fetches the ship's bundles and, when it has a voice, its sound files, with the connecting
// indicator held throughout. A standard exception from either stage is logged and not passed on,
// so the purchase steps after it still run; a failed bundle download skips the voice part as well.
Task<void> ShopDetailPopupManager::PrepareNewShip(Ref<ShopDetailPopupManager> self, int32_t shipId) {
    std::shared_ptr<void> connecting = HoldConnecting();
    try {
        if (!J::AssetLoader::IsSimulationEnabled()) {
            co_await J::AssetLoader::Download(CoreAssetList::ShipBundles(shipId))
                .SelectMany([](const std::shared_ptr<J::BatchDownloader>& batch) {
                    return batch ? batch->DownloadTask().ToObservable(nullptr, {}, 8) : Rx::Return(Signal{});
                })
                .LastOrNone();
        }
        auto extra = MasterDataManager::instance().masterShipExtraData.Get(shipId);
        PersistentDataManager* persistent = PersistentDataManager::instance();
        if (extra && extra->HasVoice && persistent && persistent->soundPersistentData) {
            // The ship is added before the batch is created, since the batch is built from this
            // data.
            persistent->soundPersistentData->AddBoth(shipId);
            auto batch = TitleScreen::BatchGroup::SoundBatch(persistent->soundPersistentData->CreateBatch(false, {}));
            if (batch) {
                co_await batch->DownloadTask().ToObservable(nullptr, {}, 8).LastOrNone();
                // Saved only after the download has ended, so a failure before it leaves the saved
                // version untouched.
                if (persistent->accountPersistentData) {
                    persistent->accountPersistentData->SaveShipVersion(std::nullopt);
                }
            }
        } else if (!extra) {
            Log::Warning("[Shop] ShipExtra[{}] not found; no voice files are fetched", shipId);
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Shop] the new ship's files did not all download: {}", failure.what());
    }
    // The failures caught above also arrive here, so the hold is released after them too.
    connecting.reset();
    (void)self;
}

void ShopDetailPopupManager::RevealNewShip() {
    // Both callbacks must be able to release the same hold, so it sits behind a second shared
    // pointer: resetting the inner one drops the hold although the other callback still has its
    // copy of the outer one.
    auto connecting = std::make_shared<std::shared_ptr<void>>(HoldConnecting());
    Ref<ShopDetailPopupManager> self(this);
    ScreenAssets::LoadTemplate("ZorvanPrefabs/ShipDropAnimation")
        .Subscribe(
            [self, connecting](const std::shared_ptr<TemplateAsset>& asset) {
                connecting->reset();
                ShopDetailPopupManager* manager = self.Get();
                BaseUI* layer = BaseUI::instance();
                Object* built =
                    manager && asset && layer ? asset->Instantiate(manager->GetWorld(), &layer->GetObject()) : nullptr;
                ShipDropAnimation* reveal = built ? built->GetComponent<ShipDropAnimation>() : nullptr;
                WorkDataManager* work = WorkDataManager::instance();
                auto ship = work && work->shipWorkData && manager ? work->shipWorkData->GetShipData(manager->dropShipId)
                                                                  : nullptr;
                if (!reveal || !ship) {
                    if (manager) {
                        // Cleared here, after playing and on a failed load, because
                        // OnConfirmBuyItem tests the member and not only the newest answer: an id
                        // left over would reveal this ship again with the next purchase.
                        manager->dropShipId = 0;
                    }
                    return;
                }
                reveal->LoadAndPlay(ship, [self] {
                    if (self) {
                        self->dropShipId = 0;
                    }
                });
            },
            [self, connecting](std::exception_ptr) {
                connecting->reset();
                if (self) {
                    self->dropShipId = 0;
                }
            })
        .AddTo(Lifetime());
}

} // namespace zorvan
