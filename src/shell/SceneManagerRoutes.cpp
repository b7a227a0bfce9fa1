/*
 * Holds the two detours from normal navigation. CheckEventStory is asked at the start of
 * ChangeScreen and RouteTutorial at the end of Enter; either answers true once it has taken over,
 * and the caller must then stop. Stories are handed on through commonTempData, which receives the
 * story and the screen to follow it, and are marked read through NavigationCalls before the Story
 * screen is opened.
 */
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/StoryReading.h"
#include "shell/NavigationCalls.h"
#include "shell/SceneManager.h"

namespace zorvan {

bool SceneManager::CheckEventStory(eScreenId screenId) {
    if (screenId != eScreenId::EventOperation) {
        return false;
    }
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    // A missing manager or missing story data means no detour, so the operation screen opens as
    // usual.
    if (!temp || !work || !work->storyWorkData || !temp->mapTempData->IsEvent()) {
        return false;
    }
    std::shared_ptr<CommonTempData> common = temp->commonTempData;
    std::shared_ptr<StoryWorkData::Data> story =
        work->storyWorkData->FindStoryToOffer(GameDefine::eStoryTrigger::EventMap, common->currentEventId);
    if (!story || !story->masterData) {
        return false;
    }
    const int32_t storyId = story->masterData->Id;
    common->registerdStoryData = story->masterData;
    // Remembers the screen the player asked for, because the change to Story replaces it as the
    // navigation target.
    common->nextScreenId = static_cast<int32_t>(eScreenId::EventOperation);
    proto::StoryReq request;
    request.set_storyid(storyId);
    Ref<SceneManager> self(this);
    NavigationCalls::Current()
        .addReadStory(request)
        .Subscribe(
            [self, storyId](const proto::ItemEntity& reply) {
                // The reply is applied before the change, so that the Story screen opens on
                // updated data. It does not depend on the manager and therefore stands outside the
                // test.
                ApplyStoryReading(reply, storyId);
                if (self) {
                    self->ChangeScreen(eScreenId::Story, false, false);
                }
            },
            [](std::exception_ptr) {
                // The remote-call manager has shown what the player needs to see; the player stays where he is.
            })
        .AddTo(Lifetime());
    // True is returned while the call is still in flight. The ids and the back stack have not
    // moved yet, so after a failed call the player is simply still on the old screen.
    return true;
}

// Picks a screen from the saved tutorial phase, prepares the state that goes with it and loads it
// through LoadBlankFor; phase3, for example, gives ShipGacha. Nothing is changed when it answers
// false.
bool SceneManager::RouteTutorial() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    WorkDataManager* work = WorkDataManager::instance();
    if (!persistent || !temp || !work) {
        return false;
    }
    eScreenId target = eScreenId::Port;
    switch (persistent->tutorialPersistentData->currentPhase) {
    case eTutorialPhase::phase0:
        // The first story needs two server calls before it can open, so this case does its own
        // loading later and skips the LoadBlankFor below.
        PlayFirstStory();
        return true;
    case eTutorialPhase::phase3:
        target = eScreenId::ShipGacha;
        break;
    case eTutorialPhase::phase4:
    case eTutorialPhase::phase5:
        target = eScreenId::OperationMenu;
        break;
    case eTutorialPhase::phase6:
    case eTutorialPhase::phase7:
    case eTutorialPhase::phase8:
    case eTutorialPhase::phase15: {
        std::shared_ptr<MapWorkData> maps = work->mapWorkData;
        // Zero stands for no map in progress, and missing map data is treated the same way.
        int32_t mapId = maps ? maps->HasInProgress() : 0;
        std::shared_ptr<MapInfo> inProgress;
        if (mapId != 0) {
            auto found = maps->allMapInfoDic.find(mapId);
            // An id without an entry in the dictionary becomes null, so it takes the same route as
            // no sortie at all.
            inProgress = found != maps->allMapInfoDic.end() ? found->second : nullptr;
        }
        if (!inProgress) {
            // With no sortie under way there is no map to show; the normal operations lead to one.
            temp->mapTempData->currentHarborType = eHarborType::Normal;
            target = eScreenId::NormalOperation;
            break;
        }
        eHarborType harbor = inProgress->harborType;
        temp->mapTempData->currentHarborType = harbor;
        maps->SetCurrentInfoMap(mapId);
        // The same harbor type is used for the current harbor and for the cached id, so the two
        // agree: map 12 in a Normal harbor makes Normal current and caches 12 under Normal.
        temp->mapTempData->SetCachedMapId(harbor, mapId);
        target = eScreenId::Map;
        break;
    }
    case eTutorialPhase::phase9:
    case eTutorialPhase::phase14:
        // NormalOperation is entered directly here, so the harbor type is set along with it.
        temp->mapTempData->currentHarborType = eHarborType::Normal;
        target = eScreenId::NormalOperation;
        break;
    case eTutorialPhase::phase10:
        target = eScreenId::EquipmentGacha;
        break;
    case eTutorialPhase::phase11:
        target = eScreenId::ShipList;
        break;
    case eTutorialPhase::phase12:
    case eTutorialPhase::phase13:
        // ShipDetail is entered without a list before it, so the selection is put in place here.
        temp->commonTempData->shipIdSelected = 1;
        target = eScreenId::ShipDetail;
        break;
    default:
        // Other phases leave the ids as Initialize set them, and Enter carries on to Port.
        return false;
    }
    // Initialize set both ids to Port; this overwrites them, and the next scene root shows the
    // target because its OnFinishLoad reads nextScreenId.
    LoadBlankFor(target);
    return true;
}

// Unlocks story 1, marks it read and then opens it, in that order. A failure at any of these
// points ends in the restart popup. The caller has already checked that TempDataManager exists.
void SceneManager::PlayFirstStory() {
    Ref<SceneManager> self(this);
    // Without the story the player would wait before an empty screen for good: a restart is offered instead.
    auto failed = [self] {
        if (!self) {
            return;
        }
        // Initialize raised this flag and no screen will load to lower it, so it is cleared before
        // the popup needs input.
        self->isChangeScreenProcessing = false;
        ShowError([self] {
            if (self) {
                self->Restart();
            }
        });
    };
    std::shared_ptr<CommonTempData> common = TempDataManager::instance()->commonTempData;
    try {
        common->registerdStoryData = MasterDataManager::instance().masterStoryData.Get(1);
    } catch (const std::exception& error) {
        Log::Error("[SceneManager] the first story cannot be read: {}", error.what());
        // Neither server call is sent when the story's master data cannot be read.
        failed();
        return;
    }
    common->nextScreenId = static_cast<int32_t>(eScreenId::Port);
    proto::StoryReq request;
    request.set_storyid(1);
    // The reading call starts only after the unlock has replied, and is skipped if the unlock
    // fails. The request is captured by value because this function has returned by then.
    NavigationCalls::Current()
        .addUnlockStory(request)
        .First()
        .SelectMany([request](const proto::EmptyMessage&) { return NavigationCalls::Current().addReadStory(request); })
        .First()
        .Subscribe(
            [self](const proto::ItemEntity& reply) {
                ApplyStoryReading(reply, 1);
                if (self) {
                    // There is no screen to leave yet, so the story is loaded directly and leaves
                    // no entry on the back stack.
                    self->LoadBlankFor(eScreenId::Story);
                }
            },
            [failed](std::exception_ptr error) {
                // A call that ends without its reply fails here too, since only its first reply is awaited.
                Log::Warning("[SceneManager] the first story could not be marked read: {}", ExceptionMessage(error));
                failed();
            })
        .AddTo(Lifetime());
}

} // namespace zorvan
