/*
 * Turns presses of the hub buttons and the event button into screen changes. A hub button's id is
 * the number of its screen, but the operation menu first looks for a story to offer, which is
 * unlocked on the server before the player is asked to read it. The event button checks the
 * event's period and any map in progress before it picks a screen. What the next screen needs is
 * written to the shared temp and work data before the change.
 */
#include "data/master/Event.h"
#include "data/master/MasterDataManager.h"
#include "data/master/Story.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/StoryReading.h"
#include "data/state/story/StoryWorkData.h"
#include "framework/Utility.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/port/PortDialogs.h"
#include "game/port/PortScreen.h"
#include "protocol/player/flag.grpc.pb.h"
#include "shell/SceneManager.h"

namespace zorvan {

namespace {

void ChangeScreen(ScreenDefine::eScreenId screenId, bool isReloadScreen = false) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screenId, isReloadScreen);
    }
}

} // namespace

// A story without an entry in the work data, or without any work data, counts as not open, so its
// trigger alone decides.
bool PortScreen::Comparer(const Story& story) {
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->storyWorkData) {
        auto found = work->storyWorkData->allStoryDict.find(story.Id);
        if (found != work->storyWorkData->allStoryDict.end() && found->second && found->second->isOpen) {
            return false;
        }
    }
    return story.Trigger == GameDefine::eStoryTrigger::LaunchAttack;
}

void PortScreen::OnClickButton(int id) {
    // Zero is ignored. Other ids are cast without a check, so a button's id has to be a valid
    // eScreenId number.
    if (id == 0) {
        return;
    }
    if (id == static_cast<int>(eScreenId::OperationMenu)) {
        OfferStory();
        return;
    }
    ChangeScreen(static_cast<eScreenId>(id));
}

void PortScreen::OfferStory() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<const Story> offer;
    // Table order decides: the first story that passes all tests is offered, and others that would
    // pass have to wait for a later press.
    for (const auto& story : MasterDataManager::instance().masterStoryData.Table().ToList()) {
        if (!story || !Comparer(*story) || story->ConditionType != GameDefine::STORY_CONDITION_CLEAR_STAGE) {
            continue;
        }
        // Without map data no stage can be shown to be cleared, so the search ends and the
        // operation menu opens.
        if (!work || !work->mapWorkData) {
            break;
        }
        // For this condition type `Param1` is a map id. A story whose map is unknown or not yet
        // cleared is passed over, and the search goes on.
        auto map = work->mapWorkData->allMapInfoDic.find(story->Param1);
        if (map != work->mapWorkData->allMapInfoDic.end() && map->second && map->second->isClear) {
            offer = story;
            break;
        }
    }
    if (!offer) {
        ChangeScreen(eScreenId::OperationMenu);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        // Stored before the server is asked, so it stays set even if the call fails or the player
        // declines.
        temp->commonTempData->registerdStoryData = offer;
    }
    proto::StoryReq request;
    request.set_storyid(offer->Id);
    Ref<PortScreen> self(this);
    // Tied to the port's lifetime: if the player leaves before the answer comes, the question is
    // not asked.
    RpcManager::Send(RpcManager::Factory(&proto::Flag::Stub::PrepareAsyncAddUnlockStory, request), true)
        .Subscribe(
            [self, offer, request](const proto::EmptyMessage&) {
                WorkDataManager* data = WorkDataManager::instance();
                if (data && data->storyWorkData) {
                    // Open here at once; the main story's progress stays as the server last reported it.
                    if (auto found = data->storyWorkData->allStoryDict.find(offer->Id);
                        found != data->storyWorkData->allStoryDict.end()) {
                        found->second->isOpen = true;
                    }
                }
                // Confirm runs the second callback for a refusal and also when there is no popup
                // layer, so the press still leads to the operation menu.
                PortDialogs::Confirm(
                    "ストーリーが開放されました、閲覧しますか？",
                    [offer, request] {
                        TempDataManager* temp = TempDataManager::instance();
                        if (temp && temp->commonTempData) {
                            temp->commonTempData->nextScreenId = static_cast<int32_t>(eScreenId::NormalOperation);
                        }
                        // The unlock request is used again as it is, since both calls need just
                        // the story's id.
                        PurchaseCall(&proto::Flag::Stub::PrepareAsyncAddReadStory, request)
                            .Subscribe(
                                [offer](const proto::ItemEntity& item) {
                                    // Applied before the change of screen, so the story screen
                                    // opens on data that already counts the reading.
                                    ApplyStoryReading(item, offer->Id);
                                    ChangeScreen(eScreenId::Story);
                                },
                                // The call has shown its own error; the offer ends on the port.
                                [](std::exception_ptr) {});
                    },
                    [] { ChangeScreen(eScreenId::OperationMenu); });
            },
            // The call has shown its own error; the player stays on the port.
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void PortScreen::OnClickEventButton() {
    WorkDataManager* work = WorkDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    if (!work || !work->mapWorkData || !temp || !temp->commonTempData || !temp->mapTempData) {
        return;
    }
    // The result is a map id and not a flag: zero means that no map is in progress.
    _mapIdInProgress = work->mapWorkData->HasInProgress();
    auto map = work->mapWorkData->allMapInfoDic.find(_mapIdInProgress);
    // A map that is not in the dictionary gives None, so a non-zero id without an entry ends in
    // the message about another sea area below.
    _harborTypeInProgress =
        map != work->mapWorkData->allMapInfoDic.end() && map->second ? map->second->harborType : eHarborType::None;
    std::shared_ptr<const Event> event;
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        if (row && row->EventId == temp->commonTempData->currentEventId) {
            event = row;
            break;
        }
    }
    // Tested again at the press, because the event can end while its button is on display. The
    // test comes before the one for a map in progress, so an event map cannot be resumed from here
    // once its event is over.
    if (!event || !Utility::IsInPeriod(event->StartTime, event->EndTime)) {
        PortDialogs::Message("イベントは既に終了しました");
        return;
    }
    MapTempData& maps = *temp->mapTempData;
    if (_mapIdInProgress != 0) {
        if (_harborTypeInProgress == eHarborType::Event || _harborTypeInProgress == eHarborType::EventHard) {
            // The harbour type comes from the running map and not from `isEventHard`, so a hard
            // map resumes as hard even if the normal mode was selected since.
            maps.currentHarborType = _harborTypeInProgress;
            work->mapWorkData->SetCurrentInfoMap(_mapIdInProgress);
            maps.SetCachedMapId(_harborTypeInProgress, _mapIdInProgress);
            ChangeScreen(eScreenId::EventMap, true);
        } else {
            PortDialogs::Message("別の海域で作戦中");
        }
        return;
    }
    // With no map in progress, the difficulty held in `isEventHard` decides which harbour type the
    // operation screen gets.
    maps.currentHarborType = maps.isEventHard ? eHarborType::EventHard : eHarborType::Event;
    ChangeScreen(eScreenId::EventOperation, true);
}

} // namespace zorvan
