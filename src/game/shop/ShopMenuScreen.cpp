/*
 * Builds the menu that leads into the shops and, while the shop tutorial is due, plays guidance
 * that ends by opening a shop itself. Loading comes first: AddLoadTask queues the guidance
 * templates and, when needed, the store call, and OnFinishLoadProcess then places and plays what
 * arrived. Button presses and the guidance's end both go through OnClickMenuButton, which records
 * the chosen shop and changes screen.
 */
#include "game/shop/ShopMenuScreen.h"

#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ShopWorkData.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/port/MenuHandler.h"
#include "game/port/ShowGirlController.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/store.grpc.pb.h"
#include "shell/SceneManager.h"

namespace zorvan {

namespace {

ShopWorkData* Shops() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->shopWorkData.get() : nullptr;
}

} // namespace

void ShopMenuScreen::Reflect(TypeBuilder<ShopMenuScreen>& type) {
    type.Base<MenuScreenBase>();
}

void ShopMenuScreen::AddLoadTask() {
    if (ShopTutorial::Due()) {
        tutorial.Load(loadList, *this, {"ShopTutorial1", "ShopTutorial4"});
    }
    ShopWorkData* shops = Shops();
    if (!shops || !shops->NeedRefresh()) {
        return;
    }
    // The reply handler looks the shop data up again instead of keeping the pointer from above,
    // since the reply comes later and the manager may be gone by then.
    loadList.AddObservable(RpcManager::Call(&proto::Store::Stub::PrepareAsyncAllStore, proto::EmptyMessage())
                               .Select([](const proto::AllStoreResp& reply) {
                                   if (ShopWorkData* live = Shops()) {
                                       live->OnRecieveAllStoreData(reply);
                                   }
                                   return Signal{};
                               })
                               .LastOrNone());
}

void ShopMenuScreen::OnFinishLoadProcess() {
    MenuScreenBase::OnFinishLoadProcess();
    // Each shop's button sounds as it opens the shop.
    if (MenuHandler* menu = _menuHandler.Get()) {
        menu->SetButtonSe();
    }
    const int step = ShopTutorial::Step();
    // Here the step doubles as the template slot, so a step other than 0 or 1 has nothing to play.
    // Step 0 plays slot 0 and then opens the crystal shop; step 1 plays slot 1 and then opens the
    // supplies shop.
    if (!ShopTutorial::Due() || (step != 0 && step != 1)) {
        return;
    }
    if (TutorialPlayer* player = tutorial.Player(*this, step)) {
        Ref<ShopMenuScreen> self(this);
        const auto shop = ShopTutorial::ShopOf(step);
        ShowGirlController::StandAside(true);
        player->onFinish = [self, shop] {
            // This runs before the screen is checked, so that the call made above is undone even
            // when the screen is gone by the time the guidance ends.
            ShowGirlController::StandAside(false);
            if (ShopMenuScreen* screen = self.Get()) {
                screen->OnClickMenuButton(shop);
            }
        };
        player->PlayList();
    }
}

void ShopMenuScreen::SetText() {
    _textArray = {TextLookup::Get("menu0004"), TextLookup::Get("menu0005"), TextLookup::Get("menu0006"), ""};
    _textEnArray = {TextLookup::Get("menu0016"), TextLookup::Get("menu0017"), TextLookup::Get("menu0018"), ""};
}

void ShopMenuScreen::SetActionList() {
    Ref<ShopMenuScreen> self(this);
    auto open = [self](GameDefine::eShopType kind) -> std::function<void()> {
        return [self, kind] {
            if (ShopMenuScreen* screen = self.Get()) {
                screen->OnClickMenuButton(kind);
            }
        };
    };
    // One event shop number found in the table is enough to offer the entry; without shop data it
    // stays off and the first action is null.
    bool eventShop = false;
    if (ShopWorkData* shops = Shops()) {
        for (int32_t number : ShopWorkData::ShopNumbers(GameDefine::eShopType::Event)) {
            eventShop = eventShop || shops->shopTableDict.contains(number);
        }
    }
    _actions = {eventShop ? open(GameDefine::eShopType::Event) : nullptr, open(GameDefine::eShopType::Supply),
                open(GameDefine::eShopType::Crystal), nullptr};
}

void ShopMenuScreen::OnClickMenuButton(GameDefine::eShopType shopType) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    // The choice has to be stored before Go, which is given just the screen id and so cannot carry
    // the shop itself.
    if (TempDataManager* temp = TempDataManager::instance(); temp && temp->commonTempData) {
        temp->commonTempData->selectedShop = shopType;
    }
    Go(eScreenId::ShopDetail);
}

} // namespace zorvan
