/*
 * Shows the work data's missions by tab and carries a claim from the request to the row's removal.
 * Choosing a tab fills `shown`, and the list view's holders draw from it by item index. OnReply
 * takes finished entries out of the lists and opens the award popup, or goes straight on when
 * there are no items; after that a single claim's plate plays its completion, collapses and leaves
 * the view. currentCompleteQuestId links these steps: it holds the quest's id for a single claim
 * and 0 for receive-all. The tutorial is moved on along the same path.
 */
#include "game/panel/MissionPanel.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/UILanguage.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "engine/text/Label.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/panel/ListRowCollapse.h"
#include "game/panel/MissionDetailPlate.h"
#include "game/panel/RewardFlow.h"
#include "game/panel/ZazudavCanvas.h"
#include "game/panel/ZazudavPopupManager.h"
#include "game/port/ZazudavController.h"
#include "protocol/player/quest.grpc.pb.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/TypeWriterEffect.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/CommonButton.h"

#include <algorithm>

namespace zorvan {

namespace {

using eQuestType = GameDefine::eQuestType;
// The first tab gathers the lists in this order, and because the sort is stable, missions that
// compare equal keep it.
constexpr eQuestType TabTypes[] = {eQuestType::Main, eQuestType::Sub, eQuestType::Daily, eQuestType::Weekly,
                                   eQuestType::Limit};
// The size from which a row starts to collapse, equal to the x of
// MissionDetailPlate::panelSizeDelta because the list runs sideways.
constexpr float ItemSize = 360;

using StateAccess::TutorialPhase;

bool PanelHasTutorial() {
    ZazudavCanvas* panel = ZazudavCanvas::Instance();
    return panel && !panel->tutorialPlayer.empty();
}

void ClosePanelPopup() {
    ZazudavCanvas* panel = ZazudavCanvas::Instance();
    if (ZazudavPopupManager* popups = panel ? panel->popupManager.Get() : nullptr) {
        popups->OnClickCancel();
    }
}

} // namespace

void MissionPanel::Reflect(TypeBuilder<MissionPanel>& type) {
    type.Field("categoryButtons", &MissionPanel::categoryButtons)
        .Field("categoryLabels", &MissionPanel::categoryLabels)
        .Field("buttonSprites", &MissionPanel::buttonSprites)
        .Field("listView", &MissionPanel::listView)
        .Field("ReceiveAllButton", &MissionPanel::ReceiveAllButton)
        .Field("receiveAllGraphic", &MissionPanel::receiveAllGraphic)
        .Field("uiAnimation", &MissionPanel::uiAnimation)
        .Method("OnClickSideButton", &MissionPanel::OnClickSideButton)
        .Method("OnClickCompleteAll", &MissionPanel::OnClickCompleteAll);
}

void MissionPanel::Awake() {
    InitPanel();
}

void MissionPanel::OnDestroy() {
    // Stops a pending list refill or row removal; the line after it stops a pending close or row
    // collapse.
    nextFrame.Dispose();
    closing.Dispose();
}

void MissionPanel::InitPanel() {
    // Both Awake and OnUpdateData come here, in whichever order they run. A second pass would
    // restart the typing and add every effect to categoryButtonEffects again.
    if (initialized) {
        return;
    }
    initialized = true;
    const TextId labels[] = {TextId::zazudav0011, TextId::zazudav0012, TextId::zazudav0013,
                             TextId::zazudav0014, TextId::zazudav0015, TextId::zazudav0016};
    // Each tab's name types itself in once, as the panel is first shown.
    for (size_t i = 0; i < categoryLabels.size() && i < std::size(labels); ++i) {
        Label* label = categoryLabels[i].Get();
        if (!label) {
            continue;
        }
        TypeWriterEffect& effect = label->GetObject().GetOrAddComponent<TypeWriterEffect>();
        effect.label = Ref<Label>(label);
        effect.text(ZorvanUtility::GetUILanuage(labels[i]));
        effect.StartEffect(0);
        categoryButtonEffects.emplace_back(&effect);
    }
    if (ListView* list = listView.Get()) {
        // The list view keeps these callbacks, so they hold a Ref and test it instead of relying
        // on a bare `this`.
        Ref<MissionPanel> self(this);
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

// Hands out a pointer into the work data, not a copy, so sorting or erasing through it changes the
// shared list. It is null both without a work data manager and for a type that has no entry, and
// callers have to test for that.
std::vector<MissionPanel::Mission>* MissionPanel::CategoryList(eQuestType type) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work) {
        return nullptr;
    }
    auto found = work->missionWorkDict.find(type);
    return found == work->missionWorkDict.end() ? nullptr : &found->second;
}

void MissionPanel::OnUpdateData(std::function<void()> callback) {
    InitPanel();
    CheckReceiveAllButton();
    // The callback runs before this method returns. The rows are not refreshed here; that happens
    // when RunOpenAnimation selects a tab.
    if (callback) {
        callback();
    }
}

void MissionPanel::RunOpenAnimation() {
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play();
    }
    // Opening always starts on the first tab, and this call is also what fills the list.
    OnClickSideButton(0);
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->DoTalkSpecial(ZazudavSerif::eSpecialType::Mission);
    }
}

void MissionPanel::OnClose(std::function<void()> onComplete) {
    // While the award popup is up, a request to close goes to the popup alone: the panel stays
    // open and onComplete is not called.
    if (isAwardItemPopupOn) {
        BaseUI* layer = BaseUI::instance();
        if (GameRootPopupManager* popups = layer ? layer->popupManager.Get() : nullptr) {
            popups->ClosePopup();
        }
        return;
    }
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->PlayReverse();
    }
    Ref<MissionPanel> self(this);
    // The rows stay in place for 400 ms while the reverse animation plays. `closing` is also the
    // slot for a row's collapse, so setting it here replaces a collapse that is still running.
    closing.Set(Rx::Timer(std::chrono::milliseconds(400)).Subscribe([self, onComplete](int64_t) {
        if (self) {
            self->shown.clear();
            if (ListView* list = self->listView.Get()) {
                list->ResetItems(0);
            }
        }
        if (onComplete) {
            onComplete();
        }
    }));
}

void MissionPanel::OnClickSideButton(int index) {
    // A tab or sprite that is not there is passed over, so the panel works with fewer buttons than
    // tabs.
    auto sprite = [this](int tab, int which) {
        if (tab >= 0 && tab < static_cast<int>(categoryButtons.size()) &&
            which < static_cast<int>(buttonSprites.size())) {
            if (Image* image = categoryButtons[tab].Get()) {
                image->sprite = buttonSprites[which];
            }
        }
    };
    // The old tab must be put to rest before buttonIndex changes. When the selected tab is clicked
    // again, it gets the resting sprite and then the selected one, and so ends up right.
    sprite(buttonIndex, 0);
    // An index outside the six tabs is pulled to the nearest one: 7 becomes 5 and -1 becomes 0.
    buttonIndex = std::clamp(index, 0, 5);
    sprite(buttonIndex, 1);
    OnChangeCategory();
}

void MissionPanel::OnChangeCategory() {
    shown.clear();
    if (ListView* list = listView.Get()) {
        list->ResetItems(0);
    }
    if (buttonIndex == 0) {
        for (eQuestType type : TabTypes) {
            if (std::vector<Mission>* list = CategoryList(type)) {
                // Only the shared pointers are copied. The entries are the same objects as in the
                // work data, but erasing one from a work list does not take it out of `shown`.
                shown.insert(shown.end(), list->begin(), list->end());
            }
        }
    } else if (std::vector<Mission>* list = CategoryList(static_cast<eQuestType>(buttonIndex))) {
        // A tab shows the work data's own list, sorted where it lies.
        std::stable_sort(list->begin(), list->end(),
                         [](const Mission& a, const Mission& b) { return SortMission(*a, *b); });
        shown = *list;
    }
    // For the first tab this is the sort that mixes the types together. For the others the list is
    // already in order, and a stable sort leaves it unchanged.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Mission& a, const Mission& b) { return SortMission(*a, *b); });
    Ref<MissionPanel> self(this);
    // The view was emptied above and gets its count one frame later. The size is read when the
    // timer fires, and a second tab change within that frame replaces the pending refill, so the
    // view is filled once, from the latest `shown`.
    nextFrame.Set(Rx::TimerFrame(1).Subscribe([self](int64_t) {
        if (ListView* list = self ? self->listView.Get() : nullptr) {
            list->ResetItems(static_cast<int>(self->shown.size()));
            list->SetNormalizedPosition(0);
        }
    }));
}

// Sets more than looks: OnClickCompleteAll reads the button's sound to learn whether there is
// anything to claim. This must therefore run again after the lists change, or the button would act
// on an old count. Without work data the button counts as having nothing to claim.
void MissionPanel::CheckReceiveAllButton() {
    WorkDataManager* work = WorkDataManager::instance();
    bool any = work && CountCompletedMissions(work->missionWorkDict) > 0;
    if (Image* graphic = receiveAllGraphic.Get()) {
        graphic->color = any ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    }
    if (Kerzo::CommonButton* button = ReceiveAllButton.Get()) {
        button->seId = any ? SoundDefine::eSE::ClickOK : SoundDefine::eSE::ClickError;
    }
}

void MissionPanel::OnClickCompleteAll() {
    Kerzo::CommonButton* button = ReceiveAllButton.Get();
    eTutorialPhase phase = TutorialPhase();
    if (button && button->seId == SoundDefine::eSE::ClickError) {
        // With nothing to claim, a tutorial in phase3 or phase10 still has to go on, so the press
        // closes the popup as a finished claim would. Outside the tutorial it does nothing more.
        if (PanelHasTutorial() && (phase == eTutorialPhase::phase3 || phase == eTutorialPhase::phase10)) {
            if (phase == eTutorialPhase::phase10) {
                PersistentDataManager* persistent = PersistentDataManager::instance();
                // The new phase is stored before the popup closes, so code that runs on the
                // closing already finds phase11.
                persistent->tutorialPersistentData->currentPhase = eTutorialPhase::phase11;
                persistent->tutorialPersistentData->Save();
            }
            ClosePanelPopup();
        }
        return;
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Stays empty without tutorial data. The single claim in OnCompleteMission passes no step at
    // all.
    std::optional<int> step;
    if (persistent && persistent->tutorialPersistentData) {
        step = persistent->tutorialPersistentData->GetTutorialStep(eTutorialCall::CompleteAll);
    }
    Ref<MissionPanel> self(this);
    // A claim keeps one request id over its retries, so that a retry after a lost answer gets that answer.
    PurchaseCall(&proto::Quest::Stub::PrepareAsyncCompleteAll, proto::EmptyMessage(), step)
        .Subscribe([self](const proto::QuestCompleteResp& reply) {
            if (self) {
                // Zero marks the reply as receive-all for OnReply and AfterAward. An id left from
                // a single claim would make OnReply skip the removal by successids.
                self->currentCompleteQuestId = 0;
                self->OnReply(reply, [self] {
                    if (self) {
                        // OnReply has already erased the claimed entries from the work lists by
                        // now, so rebuilding `shown` is enough.
                        self->OnChangeCategory();
                    }
                });
            }
        });
}

void MissionPanel::OnCompleteMission(int index) {
    // The index comes from a row's holder and is a place in `shown`, which can be shorter than the
    // view while a claimed row is still leaving.
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        return;
    }
    proto::QuestCompleteReq request;
    request.set_questid(shown[index]->missionId);
    // Set before the request goes out, since AfterAward uses this id to find the plate whose
    // completion should play.
    currentCompleteQuestId = request.questid();
    Ref<MissionPanel> self(this);
    PurchaseCall(&proto::Quest::Stub::PrepareAsyncComplete, request)
        .Subscribe([self, request](const proto::QuestCompleteResp& reply) {
            if (!self) {
                return;
            }
            // The request is captured whole, because by the time the answer arrives the row's
            // index may stand for another mission; the quest id does not shift.
            self->OnReply(reply, [self, request] {
                // The plate stays until its completion animation has run; only the entry leaves the lists.
                std::shared_ptr<const Quest> row = MasterDataManager::instance().masterQuestData.Get(request.questid());
                // The list is chosen by the quest's own type and not by the open tab, since the
                // first tab mixes all types.
                std::vector<Mission>* list = row && self ? self->CategoryList(row->Type) : nullptr;
                if (!list) {
                    return;
                }
                auto match = [&](const Mission& mission) { return mission->missionId == request.questid(); };
                auto found = std::find_if(list->begin(), list->end(), match);
                if (found == list->end()) {
                    return;
                }
                // The pointer is copied before the erase, which invalidates `found`; the next line
                // needs it to find the same object in `shown`.
                Mission entry = *found;
                list->erase(found);
                // From here until OnRemoveMission the view has one item more than `shown`: with
                // five rows, `shown` holds four.
                self->shown.erase(std::remove(self->shown.begin(), self->shown.end(), entry), self->shown.end());
            });
        });
}

void MissionPanel::OnReply(const proto::QuestCompleteResp& reply, std::function<void()> afterRemoval) {
    // The popup outlives this call and takes ownership of its items, so they are copied out of the
    // reply first.
    std::vector<proto::ItemEntity> items(reply.items().begin(), reply.items().end());
    if (WorkDataManager* work = WorkDataManager::instance()) {
        RewardFlow::ReportMessages(work->OnRecieveItemEntities(reply.items()));
    }
    bool single = currentCompleteQuestId != 0;
    // Receive-all takes its entries out here, by the ids the server reports as done. A single
    // claim leaves this to afterRemoval, which also updates `shown`.
    if (!single) {
        for (int32_t id : reply.successids()) {
            std::shared_ptr<const Quest> row = MasterDataManager::instance().masterQuestData.Get(id);
            std::vector<Mission>* list = row ? CategoryList(row->Type) : nullptr;
            if (!list) {
                // An id without master data or without a list is passed over, and the remaining
                // ids are still handled.
                continue;
            }
            auto found =
                std::find_if(list->begin(), list->end(), [id](const Mission& m) { return m->missionId == id; });
            if (found != list->end()) {
                list->erase(found);
            }
        }
    }
    // Must come before the popup or AfterAward, because both end in CheckReceiveAllButton, which
    // would otherwise still count the claimed missions.
    afterRemoval();
    if (items.empty()) {
        // Nothing to show: the plate's completion and the tutorial go on as after the popup.
        AfterAward();
        ContinueTutorial();
        return;
    }
    OpenAwardPopup(std::move(items));
}

void MissionPanel::OpenAwardPopup(std::vector<proto::ItemEntity> items) {
    int32_t shipId = RewardFlow::NewShipOf(items, true);
    // OnClose reads this flag to send a close request to the popup, so it is set before the popup
    // is shown.
    isAwardItemPopupOn = true;
    Ref<MissionPanel> self(this);
    // A new ship's reveal lies under the guidance, which would take its taps: the guidance waits for it to close.
    bool revealFirst = shipId > 0;
    // The first callback updates the receive-all button, the second plays the completion or
    // rebuilds the list. ContinueTutorial stands in both under opposite conditions: without a new
    // ship the first one calls it, with one the second does.
    RewardFlow::Show(
        std::move(items), shipId,
        [self, revealFirst] {
            if (self) {
                self->isAwardItemPopupOn = false;
                self->CheckReceiveAllButton();
                if (!revealFirst) {
                    self->ContinueTutorial();
                }
            }
        },
        [self, revealFirst] {
            if (self) {
                self->AfterAward();
                if (revealFirst) {
                    self->ContinueTutorial();
                }
            }
        });
}

void MissionPanel::AfterAward() {
    isAwardItemPopupOn = false;
    auto found = onCompleteMissionList.find(currentCompleteQuestId);
    if (currentCompleteQuestId != 0 && found != onCompleteMissionList.end() && found->second) {
        // The function is copied out and the id cleared before the call. A row update may replace
        // this map entry while the function runs, and a leftover id would make a later pass play
        // the same plate again.
        std::function<void()> play = found->second;
        currentCompleteQuestId = 0;
        play();
    } else {
        currentCompleteQuestId = 0;
        // Receive-all, or a quest that was never bound to a plate, has no completion to play, so
        // the list is rebuilt at once.
        OnChangeCategory();
    }
    CheckReceiveAllButton();
}

void MissionPanel::ContinueTutorial() {
    if (!PanelHasTutorial()) {
        return;
    }
    // phase10 moves on to phase11 and closes the popup, phase3 closes it with the phase unchanged,
    // and any other phase is left alone. OnClickCompleteAll handles the case of nothing to claim
    // in the same way, so the two should be changed together.
    eTutorialPhase phase = TutorialPhase();
    if (phase == eTutorialPhase::phase10) {
        PersistentDataManager* persistent = PersistentDataManager::instance();
        persistent->tutorialPersistentData->currentPhase = eTutorialPhase::phase11;
        persistent->tutorialPersistentData->Save();
        ClosePanelPopup();
    } else if (phase == eTutorialPhase::phase3) {
        ClosePanelPopup();
    }
}

void MissionPanel::OnRunMission(int index) {
    // The target screen is read from the master data, so a mission without it cannot lead
    // anywhere.
    if (index < 0 || index >= static_cast<int>(shown.size()) || !shown[index]->masterData) {
        return;
    }
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->OnRunMission(static_cast<ScreenDefine::eScreenId>(shown[index]->masterData->link));
    }
}

void MissionPanel::OnRemoveMission(int index) {
    // The entry left the lists with the server's answer; only its plate is still in the list view.
    if (ListView* list = listView.Get(); list && index >= 0 && index < list->ItemCount()) {
        // The index is checked against the view's count and not against `shown`, which is already
        // one shorter. Removing the last of five rows uses index 4, which a test against the four
        // entries left would refuse.
        list->RemoveItem(index);
    }
}

void MissionPanel::CreateHolder(ListHolder& holder) {
    Object* root = holder.root.Get();
    MissionDetailPlate* plate = root ? root->GetComponentInChildren<MissionDetailPlate>(true) : nullptr;
    // A holder without a plate gets no entry in `plates`, and UpdateHolder then passes it over.
    if (!plate) {
        return;
    }
    plates[&holder] = Ref<MissionDetailPlate>(plate);
    Ref<MissionPanel> self(this);
    // The callbacks read itemIndex from the holder when they are clicked. The holder is filled
    // again for other missions, so an index captured here would go stale.
    ListHolder* row = &holder;
    plate->onClickCompleteMission = [self, row] {
        if (self) {
            self->OnCompleteMission(row->itemIndex);
        }
    };
    plate->onClickRunMission = [self, row] {
        if (self) {
            self->OnRunMission(row->itemIndex);
        }
    };
    // The row closes up, then leaves the list on the next frame.
    plate->onRemoveMission = [self, row] {
        if (!self) {
            return;
        }
        // From here on the index is fixed, so the collapse and the removal act on the same place
        // even if the holder is given another item meanwhile.
        int index = row->itemIndex;
        self->closing.Set(CollapseListRow(self->listView, index, ItemSize, [self, index] {
            if (self) {
                // nextFrame also carries the refill from OnChangeCategory. A tab change before the
                // next frame replaces this removal, which is then no longer needed, as the rebuilt
                // list lacks the entry.
                self->nextFrame.Set(Rx::TimerFrame(1).Subscribe([self, index](int64_t) {
                    if (self) {
                        self->OnRemoveMission(index);
                    }
                }));
            }
        }));
    };
}

void MissionPanel::UpdateHolder(ListHolder& holder) {
    auto found = plates.find(&holder);
    MissionDetailPlate* plate = found != plates.end() ? found->second.Get() : nullptr;
    // Also covers the time when the view has more items than `shown`, so a row past the end keeps
    // what it shows.
    if (!plate || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(shown.size())) {
        return;
    }
    const Mission& mission = shown[holder.itemIndex];
    Ref<MissionDetailPlate> shownPlate(plate);
    // Binding a quest again points its entry at the plate that shows it now. The Ref turns the
    // call into nothing once that plate is destroyed.
    onCompleteMissionList[mission->missionId] = [shownPlate] {
        if (MissionDetailPlate* target = shownPlate.Get()) {
            target->PlayCompleteAnimation();
        }
    };
    plate->SetData(*mission);
}

} // namespace zorvan
