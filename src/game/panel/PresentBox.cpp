/*
 * Lists the player's presents, or on the second page those already received, and carries a claim
 * from the tap to the folded row. A claim goes through Receive, AwardStep and AfterAward, which
 * either folds the one row or refills the page. The box tells its PresentPlate rows what to play
 * through state, and they answer through onOpenMail and onRemoveMail. A row's itemIndex points
 * into Data, so a change to Data must be followed by ResetItems. Steps that end later hold a Ref
 * to the box and check it first.
 */
#include "game/panel/PresentBox.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/UILanguage.h"
#include "data/state/WorkDataManager.h"
#include "engine/canvas/Graphic.h"
#include "engine/text/Label.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/panel/ListRowCollapse.h"
#include "game/panel/RewardFlow.h"
#include "game/port/ZazudavController.h"
#include "protocol/player/flag.grpc.pb.h"
#include "protocol/player/mail.grpc.pb.h"
#include "ui/BaseUI.h"
#include "ui/Dialogs.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/InputGate.h"

#include <algorithm>

namespace zorvan {

namespace {

std::shared_ptr<MailWorkData> Mails() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->mailWorkData : nullptr;
}

} // namespace

void PresentBox::Reflect(TypeBuilder<PresentBox>& type) {
    type.Field("popUpSize", &PresentBox::popUpSize)
        .Field("uiAnimation", &PresentBox::uiAnimation)
        .Field("topFrameTweener", &PresentBox::topFrameTweener)
        .Field("fadeInList", &PresentBox::fadeInList)
        .Field("warningText", &PresentBox::warningText)
        .Field("presentNumText", &PresentBox::presentNumText)
        .Field("presentNum", &PresentBox::presentNum)
        .Field("switchPageButtonImage", &PresentBox::switchPageButtonImage)
        .Field("switchPageLabel", &PresentBox::switchPageLabel)
        .Field("switchPageButtonSprites", &PresentBox::switchPageButtonSprites)
        .Field("TakeAllButton", &PresentBox::TakeAllButton)
        .Field("takeAllGraphic", &PresentBox::takeAllGraphic)
        .Field("listView", &PresentBox::listView)
        .Field("emptyLabel", &PresentBox::emptyLabel)
        .Method("OnClickSwitchPageButton", &PresentBox::OnClickSwitchPageButton)
        .Method("OnClickOpenAllMailButton", &PresentBox::OnClickOpenAllMailButton);
}

void PresentBox::Awake() {
    InitPresentBox();
    if (ListView* list = listView.Get()) {
        Ref<PresentBox> self(this);
        list->onCreateHolder = [self](ListHolder& holder) {
            if (self) {
                self->CreateHolder(holder);
            }
        };
        list->onUpdateHolder = [self](ListHolder& holder) {
            if (self) {
                self->UpdateHolder(holder);
            }
        };
    }
}

// Ends the three pending steps. Two kinds of work share closing: the wait in OnClose and the
// collapse of a received row.
void PresentBox::OnDestroy() {
    nextFrame.Dispose();
    closing.Dispose();
    entryWindow.Dispose();
}

void PresentBox::InitPresentBox() {
    for (Ref<UITweenSequence>& tween : topFrameTweener) {
        if (UITweenSequence* part = tween.Get()) {
            part->GetObject().SetActive(false);
        }
    }
}

// SetForCurrentPage writes these texts only a frame after OnOpen, so they are cleared here to keep
// the last opening's warning and count from showing until then.
void PresentBox::PreOpenPopup() {
    for (Label* label : {warningText.Get(), presentNum.Get(), presentNumText.Get()}) {
        if (label) {
            label->text.clear();
        }
    }
    for (Ref<Graphic>& faded : fadeInList) {
        if (Graphic* graphic = faded.Get()) {
            graphic->color.a = 0;
        }
    }
}

void PresentBox::PlayTopFrame(bool forward, bool isInteractable) {
    for (Ref<UITweenSequence>& tween : topFrameTweener) {
        if (UITweenSequence* part = tween.Get()) {
            if (forward) {
                part->Play({}, isInteractable);
            } else {
                part->PlayReverse({}, isInteractable);
            }
        }
    }
}

void PresentBox::OnOpen() {
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->DoTalkSpecial(ZazudavSerif::eSpecialType::Mail);
    }
    // Set before the page fill is asked for, because CreateHolder reads it as rows are made. A row
    // first made after that second appears without its entry.
    needAnimation = true;
    Ref<PresentBox> self(this);
    entryWindow.Set(Rx::Timer(std::chrono::seconds(1)).Subscribe([self](int64_t) {
        if (self) {
            self->needAnimation = false;
        }
    }));
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play({}, false);
    }
    currentPage = ePage::Present;
    SetForCurrentPage([self] {
        if (self) {
            self->PlayTopFrame(true, false);
        }
    });
}

// Empties the list now and fills it one frame later, for the page that is current at that moment.
// The fill sits in nextFrame, so a second call before it runs replaces the first, whose onComplete
// is then not run. onComplete is also skipped when the box or the mail data is gone.
void PresentBox::SetForCurrentPage(std::function<void()> onComplete) {
    if (ListView* list = listView.Get()) {
        list->ResetItems(0);
    }
    Ref<PresentBox> self(this);
    nextFrame.Set(Rx::TimerFrame(1).Subscribe([self, onComplete](int64_t) {
        std::shared_ptr<MailWorkData> mails = Mails();
        if (!self || !mails) {
            return;
        }
        bool present = self->currentPage == ePage::Present;
        // Data is a vector of its own: sorting it or erasing a row leaves the mail data's list
        // alone, and a claim applied to the mail data does not shift the rows on screen.
        self->Data = present ? mails->mailList : mails->historyList;
        if (Label* label = self->warningText.Get()) {
            label->text = ZorvanUtility::GetUILanuage(present ? TextId::zazudav0001 : TextId::zazudav0003);
        }
        if (Label* label = self->presentNumText.Get()) {
            label->text = present ? ZorvanUtility::GetUILanuage(TextId::zazudav0002) : std::string();
        }
        if (Label* label = self->presentNum.Get()) {
            label->text = present ? std::to_string(self->Data.size()) : std::string();
        }
        if (Kerzo::CommonButton* button = self->TakeAllButton.Get()) {
            button->GetObject().SetActive(present);
            button->seId = self->Data.empty() ? SoundDefine::eSE::ClickError : SoundDefine::eSE::ClickOK;
        }
        if (Image* graphic = self->takeAllGraphic.Get()) {
            graphic->color = self->Data.empty() ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1, 1, 1, 1};
        }
        // Sorted before ResetItems, since rows look up their mail by position. The sort is stable,
        // so mails that NewerMailFirst holds equal keep their source order.
        std::stable_sort(self->Data.begin(), self->Data.end(), NewerMailFirst);
        if (ListView* list = self->listView.Get()) {
            list->ResetItems(static_cast<int>(self->Data.size()));
        }
        if (Object* empty = self->emptyLabel.Get()) {
            empty->SetActive(self->Data.empty());
        }
        size_t sprite = present ? 0 : 1;
        if (Image* image = self->switchPageButtonImage.Get(); image && sprite < self->switchPageButtonSprites.size()) {
            image->sprite = self->switchPageButtonSprites[sprite];
        }
        if (Label* label = self->switchPageLabel.Get()) {
            label->text = ZorvanUtility::GetUILanuage(present ? TextId::zazudav0018 : TextId::zazudav0022);
        }
        if (onComplete) {
            onComplete();
        }
    }));
}

void PresentBox::OnClose(std::function<void()> onComplete) {
    // While the received-items popup is up, a request to close goes to the popup manager and the
    // box stays open; onComplete is not run in that case.
    if (isAwardItemPopupOn) {
        BaseUI* layer = BaseUI::instance();
        if (GameRootPopupManager* popups = layer ? layer->popupManager.Get() : nullptr) {
            popups->ClosePopup();
        }
        return;
    }
    state.OnNext(eState::Close);
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse({}, false);
    }
    Ref<PresentBox> self(this);
    // Rows play their entry backwards on Close, so a page with rows gets 900 ms before the list is
    // emptied and onComplete runs; an empty page has no rows to wait for and gets 400 ms.
    auto wait = std::chrono::milliseconds(Data.empty() ? 400 : 900);
    closing.Set(Rx::Timer(wait).Subscribe([self, onComplete](int64_t) {
        if (ListView* list = self ? self->listView.Get() : nullptr) {
            list->ResetItems(0);
        }
        if (onComplete) {
            onComplete();
        }
    }));
}

void PresentBox::OnClickSwitchPageButton() {
    // The shown page fades out before the other is filled and fades in; input waits for the whole switch.
    auto block = InputGate::PushShared();
    Ref<PresentBox> self(this);
    // SwitchOut goes to the old rows before SetForCurrentPage empties the list. SwitchIn is sent
    // from the fill's onComplete, after ResetItems has been called for the new page.
    auto switchPage = [self, block] {
        if (!self) {
            return;
        }
        self->state.OnNext(eState::SwitchOut);
        self->currentPage = self->currentPage == ePage::Present ? ePage::History : ePage::Present;
        self->SetForCurrentPage([self, block] {
            if (self) {
                self->state.OnNext(eState::SwitchIn);
            }
            // The top frame comes back once the rows stand and input is free again.
            auto finish = [self, block] {
                block->Release();
                if (self) {
                    self->PlayTopFrame(true, true);
                }
            };
            UITweenSequence* animation = self ? self->uiAnimation.Get() : nullptr;
            if (!animation) {
                // With no animation to call finish at its end, it is called here, or the input
                // block would not be released.
                finish();
                return;
            }
            animation->Play(finish, false);
        });
    };
    PlayTopFrame(false, true);
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse(std::move(switchPage));
    } else {
        switchPage();
    }
}

void PresentBox::OnOpenMail(int indexId) {
    if (indexId < 0 || indexId >= static_cast<int>(Data.size())) {
        return;
    }
    proto::OpenMailReq request;
    request.set_id(Data[indexId]->id());
    // Remembered for AfterAward, which uses it to find the row to fold once the award is closed.
    currentOpenMailId = request.id();
    Ref<PresentBox> self(this);
    // A claim keeps one request id over its retries, so that a retry after a lost answer gets that answer.
    PurchaseCall(&proto::Mail::Stub::PrepareAsyncOpenMail, request)
        .Subscribe([self, request](const proto::OpenMailResp& reply) {
            if (self) {
                self->Receive(reply, ReceivedIds(reply, request.id(), true), true);
            }
        });
}

void PresentBox::OnClickOpenAllMailButton() {
    // Zero stands for no single row: AfterAward then refills the page.
    currentOpenMailId = 0;
    Ref<PresentBox> self(this);
    PurchaseCall(&proto::Mail::Stub::PrepareAsyncOpenAllMail, proto::EmptyMessage())
        .Subscribe([self](const proto::OpenMailResp& reply) {
            if (self) {
                self->Receive(reply, ReceivedIds(reply, 0, false), false);
            }
        });
}

std::vector<int32_t> PresentBox::ReceivedIds(const proto::OpenMailResp& reply, int32_t requestedId, bool single) {
    if (!single) {
        return {reply.successids().begin(), reply.successids().end()};
    }
    // One mail leaves the presents on any answer. One listed as failed is a present on the server no more (taken
    // already, from another device, or gone): it brings nothing, which the player is told at once.
    return {requestedId};
}

// Applies a claim in a fixed order: the mails leave the presents, the granted items enter the work
// data, the messages that come back are reported, and then the award is shown. The items must be
// applied before the award, because RewardFlow looks a new ship up among the owned ones and skips
// her reveal if she is not there.
void PresentBox::Receive(const proto::OpenMailResp& reply, std::vector<int32_t> received, bool single) {
    if (std::shared_ptr<MailWorkData> mails = Mails()) {
        for (int32_t id : received) {
            mails->OnOpenMail(id);
        }
    }
    std::vector<proto::MessageEntity> messages;
    if (WorkDataManager* work = WorkDataManager::instance()) {
        messages = work->OnRecieveItemEntities(reply.mailitem());
    }
    // Copied, because the reply is only borrowed for this call while the award may wait for the
    // message report to end.
    std::vector<proto::ItemEntity> items(reply.mailitem().begin(), reply.mailitem().end());
    if (messages.empty()) {
        AwardStep(std::move(items), single);
        return;
    }
    proto::MessageList list;
    for (const proto::MessageEntity& message : messages) {
        *list.add_messages() = message;
    }
    Ref<PresentBox> self(this);
    auto next = [self, items, single] {
        if (self) {
            self->AwardStep(items, single);
        }
    };
    // A refusal that reaches here is passed over: the rewards are applied already.
    RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddMessage, list)
        .Subscribe([next](const proto::EmptyMessage&) { next(); }, [next](std::exception_ptr) { next(); });
}

// An empty award still has to reach AfterAward. A single claim first tells the player that there
// is nothing to receive and goes on once that dialog is confirmed; a claim of everything goes on
// at once.
void PresentBox::AwardStep(std::vector<proto::ItemEntity> items, bool single) {
    if (items.empty()) {
        if (single) {
            Ref<PresentBox> self(this);
            Dialogs::ConfirmLeftOnly("受け取れるモノはありません", [self] {
                if (self) {
                    self->AfterAward();
                }
            });
        } else {
            AfterAward();
        }
        return;
    }
    isAwardItemPopupOn = true;
    Ref<PresentBox> self(this);
    // Looked up in its own statement: items is moved into the call below, and the order in which
    // arguments are evaluated is unspecified.
    int32_t shipId = RewardFlow::NewShipOf(items, false);
    RewardFlow::Show(
        std::move(items), shipId,
        [self] {
            if (self) {
                self->isAwardItemPopupOn = false;
            }
        },
        [self] {
            if (self) {
                self->AfterAward();
            }
        });
}

void PresentBox::AfterAward() {
    // Cleared here as well, since RewardFlow::Show runs this step before onAwardClosed when there
    // is no ship to reveal.
    isAwardItemPopupOn = false;
    auto found = onOpenMailAnimationList.find(currentOpenMailId);
    if (currentOpenMailId != 0 && found != onOpenMailAnimationList.end() && found->second) {
        // Copied out of the map, because the animation can lead to rows being bound again, and
        // UpdateHolder would then overwrite the entry while it runs.
        std::function<void()> play = found->second;
        currentOpenMailId = 0;
        play();
        return;
    }
    currentOpenMailId = 0;
    SetForCurrentPage({});
}

// Last step of a single claim. The scroll position is read before ResetItems and put back after
// it, so the player stays at the same place. With five mails and index 1 removed, the mail at
// index 2 moves to 1 and the count shows 4.
void PresentBox::OnRemoveMail(int indexId) {
    ListView* list = listView.Get();
    if (indexId < 0 || indexId >= static_cast<int>(Data.size()) || !list) {
        return;
    }
    float position = list->NormalizedPosition();
    Data.erase(Data.begin() + indexId);
    list->ResetItems(static_cast<int>(Data.size()));
    list->SetNormalizedPosition(position);
    if (Label* label = presentNum.Get()) {
        label->text = std::to_string(Data.size());
    }
    if (Object* empty = emptyLabel.Get()) {
        empty->SetActive(Data.empty());
    }
}

void PresentBox::CreateHolder(ListHolder& holder) {
    Object* root = holder.root.Get();
    PresentPlate* plate = root ? root->GetComponentInChildren<PresentPlate>(true) : nullptr;
    if (!plate) {
        return;
    }
    plates[&holder] = Ref<PresentPlate>(plate);
    // Indexes 0, 1 and 2: at most the first three rows play their entry.
    if (needAnimation && holder.itemIndex <= 2) {
        plate->PlayAnimation();
    }
    Ref<PresentPlate> listening(plate);
    state
        .Subscribe([listening](eState next) {
            PresentPlate* shown = listening.Get();
            if (!shown || !shown->GetObject().ActiveInHierarchy()) {
                return;
            }
            if (next == eState::Close) {
                shown->PlayReverseAnimation();
            } else if (next == eState::SwitchIn || next == eState::SwitchOut) {
                shown->PlaySwitchAnimation(next == eState::SwitchIn);
            }
        })
        .AddTo(plate->Lifetime());
    Ref<PresentBox> self(this);
    ListHolder* row = &holder;
    // itemIndex is read at the tap and not captured, since the holder may show another mail by
    // then.
    plate->onOpenMail = [self, row] {
        if (self) {
            self->OnOpenMail(row->itemIndex);
        }
    };
    // The row closes up before it leaves the list.
    plate->onRemoveMail = [self, row] {
        if (!self) {
            return;
        }
        // Read once, so that the row that collapses and the entry erased afterwards have the same
        // index.
        int index = row->itemIndex;
        self->closing.Set(CollapseListRow(self->listView, index, PresentPlate::plateSize.y, [self, index] {
            if (self) {
                self->OnRemoveMail(index);
            }
        }));
    };
}

void PresentBox::UpdateHolder(ListHolder& holder) {
    auto found = plates.find(&holder);
    PresentPlate* plate = found != plates.end() ? found->second.Get() : nullptr;
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(Data.size())) {
        return;
    }
    const MailWorkData::Mail& mail = Data[holder.itemIndex];
    Ref<PresentPlate> shown(plate);
    // Entered again whenever the mail is bound, so AfterAward reaches the row that showed it last.
    onOpenMailAnimationList[mail->id()] = [shown] {
        if (PresentPlate* target = shown.Get()) {
            target->OnSuccessfulOpenMail();
        }
    };
    // InitPlate goes first: it may run leftover animations to their end, after which SetData puts
    // the frame back to its resting size and place.
    plate->InitPlate(currentPage);
    plate->SetData(*mail);
}

} // namespace zorvan
