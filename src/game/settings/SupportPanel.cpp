/*
 * Connects two pages to outside content: the help page drives a web view through its open and
 * disable events, and the diamond page fills three labels from an account call. DiamondInfo::Init
 * blanks the labels first, then sends the request, and its reply passes through the local item
 * store before it reaches the labels. References are resolved at each use, so an unset or vanished
 * label or view is passed over.
 */
#include "game/settings/SupportPanel.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/account.grpc.pb.h"
#include "ui/WebViewController.h"

#include <string>

namespace zorvan {

void SupportPanel::Reflect(TypeBuilder<SupportPanel>& type) {
    type.Base<SettingPanelBase>().Field("webViewController", &SupportPanel::webViewController);
}

void SupportPanel::Awake() {
    if (WebViewController* view = webViewController.Get()) {
        view->Hide();
    }
}

void SupportPanel::OnOpen() {
    if (WebViewController* view = webViewController.Get()) {
        view->SetFrameSize(1280, 500, 0, -50);
        view->LoadURL(GameDefine::WebHost() + "/faq_forgame.html");
    }
}

void SupportPanel::OnDisable() {
    if (WebViewController* view = webViewController.Get()) {
        view->Hide();
    }
}

void DiamondInfo::Reflect(TypeBuilder<DiamondInfo>& type) {
    type.Field("diamondAll", &DiamondInfo::diamondAll)
        .Field("paidDiamond", &DiamondInfo::paidDiamond)
        .Field("freeDiamond", &DiamondInfo::freeDiamond);
}

// The labels are blanked before the request goes out, so old numbers are not read as current while
// it runs; after a failure they stay blank.
void DiamondInfo::Init() {
    for (Ref<Label>* label : {&diamondAll, &paidDiamond, &freeDiamond}) {
        if (Label* shown = label->Get()) {
            shown->text.clear();
        }
    }
    Ref<DiamondInfo> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Account::Stub::PrepareAsyncPlayerStatus, proto::EmptyMessage()), true)
        .Subscribe(
            [self](const proto::PlayerStatusResp& reply) {
                // The item store is updated before the page is looked up, so the counts are kept
                // even if the page has gone by then.
                WorkDataManager* work = WorkDataManager::instance();
                ItemWorkData* items = work ? work->itemWorkData.get() : nullptr;
                if (items) {
                    items->SyncItemAmount(1001, reply.paiddiamond());
                    items->SyncItemAmount(1003, reply.freediamond());
                }
                DiamondInfo* page = self.Get();
                if (!page) {
                    return;
                }
                // The two single counts are read back from the store after the sync, while the
                // total is summed from the reply. Without a store, a reply of 300 paid and 50 free
                // shows 350, 300 and 50.
                int32_t paid = items ? items->GetItemAmount(1001) : reply.paiddiamond();
                int32_t free = items ? items->GetItemAmount(1003) : reply.freediamond();
                if (Label* all = page->diamondAll.Get()) {
                    all->text = std::to_string(reply.paiddiamond() + reply.freediamond());
                }
                if (Label* label = page->paidDiamond.Get()) {
                    label->text = std::to_string(paid);
                }
                if (Label* label = page->freeDiamond.Get()) {
                    label->text = std::to_string(free);
                }
            },
            [](std::exception_ptr failure) {
                Log::Warning("[DiamondInfo] the diamond counts stay unknown: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
}

} // namespace zorvan
