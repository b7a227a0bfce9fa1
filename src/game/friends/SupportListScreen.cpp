/*
 * Lets the player borrow a support ship, from asking for candidates to opening the formation.
 * AddLoadTask queues the request and any tutorial guidance, and OnFinishLoadProcess then shows the
 * list and starts that guidance. A choice, made by the player or by the end of the guidance,
 * passes through SelectSupport, which writes it into the shared map and deck data before changing
 * screens. The refresh gate also lives in shared data, so it holds across screens.
 */
#include "game/friends/SupportListScreen.h"

#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/story/TutorialPlayer.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"

#include <chrono>

namespace zorvan {

namespace {

using StateAccess::TutorialPhase;

// Names the guidance asset for a tutorial phase, or gives null when the phase has none here. The
// numbers in the asset names don't follow the enum: phase4 loads "TutorialPhase10" and phase14
// loads "TutorialPhase40".
const char* TutorialName(eTutorialPhase phase) {
    switch (phase) {
    case eTutorialPhase::phase4:
        return "TutorialPhase10";
    case eTutorialPhase::phase14:
        return "TutorialPhase40";
    default:
        return nullptr;
    }
}

} // namespace

void SupportListScreen::Reflect(TypeBuilder<SupportListScreen>& type) {
    type.Base<FriendScreenBase>().Method("OnClickRefresh", &SupportListScreen::OnClickRefresh);
}

void SupportListScreen::AddLoadTask() {
    FriendScreenBase::AddLoadTask();
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    // Without the flag no request is queued, and the screen works with the candidates already held
    // in the work data.
    if (temp && temp->friendTempData && temp->friendTempData->needRefreshSupport && work && work->friendWorkData) {
        // Cleared when asked, not when answered.
        temp->friendTempData->needRefreshSupport = false;
        loadList.AddObservable(
            work->friendWorkData->GetSupportList().Select([](const proto::FriendsListResp&) { return Signal{}; }));
    }
    if (const char* name = TutorialName(TutorialPhase())) {
        // The asset may arrive after the screen is gone, so the callback holds a Ref and checks it
        // before storing the template.
        Ref<SupportListScreen> self(this);
        loadList.AddObservable(ScreenAssets::LoadGuidance(name)
                                   .Select([self](const std::shared_ptr<TemplateAsset>& asset) {
                                       if (SupportListScreen* screen = self.Get()) {
                                           screen->tutorialTemplate = asset;
                                       }
                                       return Signal{};
                                   })
                                   .LastOrNone());
    }
}

void SupportListScreen::OnFinishLoadProcess() {
    // The mode is set before the base class finishes loading, so that the base already runs as the
    // support list.
    mode = eMode::SupportList;
    FriendScreenBase::OnFinishLoadProcess();
    // The player is built once; a later load finds it set and reuses it.
    if (tutorialTemplate && !tutorialPlayer) {
        Object* built = tutorialTemplate->Instantiate(GetWorld(), &GetObject());
        tutorialPlayer = built ? built->GetComponent<TutorialPlayer>() : nullptr;
        if (TutorialPlayer* player = tutorialPlayer.Get()) {
            player->Init();
        }
    }
    TutorialPlayer* player = tutorialPlayer.Get();
    // The phase is checked again because a player built on an earlier load may still exist when
    // the current phase has no guidance.
    if (!player || !TutorialName(TutorialPhase())) {
        return;
    }
    Ref<SupportListScreen> self(this);
    // The guidance ends by borrowing the first ship; with none listed the player stays to choose or go back.
    player->onFinish = [self] {
        SupportListScreen* screen = self.Get();
        FriendScrollRectItemsAdapter* list = screen ? screen->_listAdapter.Get() : nullptr;
        if (list && !list->data.empty()) {
            screen->SelectSupport(list->data.front());
        }
    };
    player->PlayList();
}

void SupportListScreen::OnPressBackKey() {
    TempDataManager* temp = TempDataManager::instance();
    // Missing map data counts as no event and leads to the ordinary map.
    bool event = temp && temp->mapTempData && temp->mapTempData->IsEvent();
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(event ? eScreenId::EventMap : eScreenId::Map, true, false);
    }
}

void SupportListScreen::OnClickRefresh() {
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    if (!common || !work || !work->friendWorkData) {
        return;
    }
    // While the gate is closed a tap only shows a message; no request is sent.
    if (!common->canRefresh) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowMessageBox(TextLookup::Get("friend0013"));
        }
        return;
    }
    Ref<SupportListScreen> self(this);
    work->friendWorkData->GetSupportList()
        .Subscribe(
            [self](const proto::FriendsListResp&) {
                // The answer itself isn't read here: UpdateList runs once the request has
                // delivered it.
                if (SupportListScreen* screen = self.Get()) {
                    screen->UpdateList();
                }
            },
            [](std::exception_ptr failure) {
                Log::Warning("[SupportList] the candidates stay as they were: {}", ExceptionMessage(failure));
            })
        .AddTo(Lifetime());
    // The gate closes when the request is sent, not when it is answered. With a tap at 0 s and an
    // answer at 2 s, the next refresh is possible at 5 s, and a failed request closes it for just
    // as long.
    common->canRefresh = false;
    // The gate outlives the screen: it is shared with the friend search.
    Rx::Timer(std::chrono::milliseconds(RefreshGateMilliseconds)).Subscribe([](int64_t) {
        if (TempDataManager* data = TempDataManager::instance(); data && data->commonTempData) {
            data->commonTempData->canRefresh = true;
        }
    });
}

void SupportListScreen::SelectSupport(const std::shared_ptr<FriendWorkData::FriendShip>& entry) {
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    // The work data isn't required here: without it the choice still goes through, with the lender
    // marked as no friend.
    if (!entry || !temp || !temp->mapTempData || !temp->deckTempData) {
        return;
    }
    MapTempData& map = *temp->mapTempData;
    map.supportData = entry;
    proto::SetStarPointAndTeamReq& request = map.setStartPointAndTeamReq;
    // A special support is identified by its ship instead of a player: ship 101 at level 50 is
    // sent as "Event101-50", and never as a friend. An entry flagged special but without ship data
    // takes the ordinary branch.
    if (entry->isSpecialSupport && entry->shipData) {
        request.set_friendid(Format("Event{0}-{1}", entry->shipData->shipId, entry->shipData->level));
        request.set_isfriend(false);
    } else {
        request.set_friendid(entry->friendId);
        request.set_isfriend(work && work->friendWorkData && work->friendWorkData->IsFriend(entry->friendId));
    }
    // The mode and the request are complete before ChangeScreen, so the formation screen finds
    // them whenever it starts to read.
    temp->deckTempData->formationScreenMode = DeckTempData::eFormationScreenMode::StartPoint;
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::Formation, false, false);
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

} // namespace zorvan
