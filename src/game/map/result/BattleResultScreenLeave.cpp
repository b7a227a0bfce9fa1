/*
 * Leads from the last tap to the next screen as a chain: ShowUnlockPopup, ScreenOut, SendMessages,
 * CheckStory and, if the player accepts, ReadStory. Each link starts the next from a callback, and
 * a link with nothing to do, or whose server call fails, passes on at once so that the player is
 * not left on a finished result. The callbacks hold a reference to the screen and test it, since
 * they may run after it is gone. The server calls are also kept in showing and end with it.
 */
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/master/Story.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/MessageWorkData.h"
#include "data/state/story/StoryReading.h"
#include "data/state/story/StoryWorkData.h"
#include "engine/video/VideoPlayer.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/ItemDropPlateHandler.h"
#include "protocol/player/flag.grpc.pb.h"
#include "shell/NavigationCalls.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

namespace {

/// Runs `onValue` with the call's reply, or `otherwise` when the call ends without one: after an error, or after a
/// popup that the remote-call layer showed and closed the call with. Either way the road goes on.
template <typename T>
Disposable Always(const Observable<T>& call, std::function<void(const T&)> onValue, std::function<void()> otherwise) {
    // The three callbacks share this flag, so exactly one outcome counts. A reply followed by
    // completion runs onValue once and the completion is ignored; completion with no reply runs
    // `otherwise`. It is shared because the callbacks outlive this function.
    auto answered = std::make_shared<bool>(false);
    return call.Subscribe(
        [answered, onValue](const T& value) {
            if (*answered) {
                return;
            }
            *answered = true;
            onValue(value);
        },
        [answered, otherwise](std::exception_ptr) {
            if (!*answered) {
                *answered = true;
                otherwise();
            }
        },
        [answered, otherwise] {
            if (!*answered) {
                *answered = true;
                otherwise();
            }
        });
}

/// The confirmation popup, whose closing by the back key counts as `onBack`.
void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight, bool isHideRight,
             std::function<void()> onBack) {
    BaseUI* layer = BaseUI::instance();
    GameRootPopupManager* popups = layer ? layer->popupManager.Get() : nullptr;
    // With nowhere to show the question, onBack stands in for the answer: the unlock message is
    // skipped, and a story offer leads to the map.
    if (!popups) {
        Log::Warning("[BattleResult] no popup layer to show: {}", message);
        if (onBack) {
            onBack();
        }
        return;
    }
    popups->OpenConfirmationPopup(message, std::move(onLeft), std::move(onRight), isHideRight);
    // A button replaces this callback with its own before it closes the frame.
    CommonPopup* frame = isHideRight ? popups->_commonPopupFrameSingle.Get() : popups->_commonPopupFrameDou.Get();
    // The back-key callback must go on the frame that is in use: the single-button one when the
    // right button is hidden, else the one with two.
    if (frame) {
        frame->SetOnFinishClose(std::move(onBack));
    }
}

} // namespace

// Calls `action` when the player has closed the popup, or immediately when there is nothing to
// tell.
void BattleResultScreen::ShowUnlockPopup(std::function<void()> action) {
    TempDataManager* temp = TempDataManager::instance();
    std::shared_ptr<CommonTempData> common = temp ? temp->commonTempData : nullptr;
    if (!common || (common->unlockMapList.empty() && common->unlockExpeditionList.empty())) {
        action();
        return;
    }
    std::string message = UnlockMessage(common->unlockMapList, common->unlockExpeditionList);
    // The lists live in shared data beyond this screen, so they are emptied once the text is
    // built; otherwise the next result would announce the same unlocks again.
    common->unlockMapList.clear();
    common->unlockExpeditionList.clear();
    if (message.empty()) {
        // Every unlock lacked its row: there is nothing to tell.
        action();
        return;
    }
    // The only button and the back key both lead on, as there is nothing to choose.
    Confirm(message, action, nullptr, true, action);
}

void BattleResultScreen::ScreenOut() {
    // The way out runs once: a second call would replay the animations and send the messages and
    // story requests again.
    if (leaving) {
        return;
    }
    leaving = true;
    for (const auto& plate : _itemDropPlateList) {
        // Plates without an animation are passed over; they need no other treatment, as nothing
        // waits for the plates here.
        if (UITweenSequence* sequence = plate ? plate->animationSeq.Get() : nullptr) {
            sequence->PlayReverse({}, false);
        }
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::BattleResultOut);
    }
    if (VideoPlayer* player = _evaluationVideoPlayer.Get(); player && _evaluationOutVideoClip) {
        // The loop clip left looping switched on, and the closing clip would repeat if it were not
        // turned off first.
        player->SetLooping(false);
        player->SetClip(_evaluationOutVideoClip);
        player->Play();
    }
    if (UIAnimationProcessController* line = _partingLineYellowAnimation.Get()) {
        line->PlayReverseAnimation({}, 0, true);
    }
    Ref<BattleResultScreen> self(this);
    auto next = [self] {
        if (self) {
            self->SendMessages();
        }
    };
    // Only the head's animation is waited for; the plates, the clip and the yellow line run beside
    // it. Without a head the next step follows at once.
    if (UIAnimationProcessController* head = _upperGroupAnimation.Get()) {
        head->PlayReverseAnimation(next, 0, true);
    } else {
        next();
    }
}

void BattleResultScreen::SendMessages() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<MapInfo> next = work && work->mapWorkData ? work->mapWorkData->nextMapInfo : nullptr;
    // Messages and stories both depend on the lane having been cleared, so any other result goes
    // straight to the map.
    if (!next || !next->isClear) {
        ChangeToMap();
        return;
    }
    // mapWorkData needs no second test, since `next` could only come from it. The cleared lane is
    // taken from currentMapInfo, not from `next`.
    std::shared_ptr<MapInfo> current = work->mapWorkData->currentMapInfo;
    std::vector<proto::MessageEntity> messages;
    if (current && work->messageWorkData) {
        messages = work->messageWorkData->OnMapCleared(current->mapId);
    }
    // No messages means no call, but the clear may still have opened a story.
    if (messages.empty()) {
        CheckStory();
        return;
    }
    proto::MessageList list;
    for (const auto& message : messages) {
        *list.add_messages() = message;
    }
    Ref<BattleResultScreen> self(this);
    auto story = [self] {
        if (self) {
            self->CheckStory();
        }
    };
    // Reply and failure take the same road to the story check, so messages that could not be sent
    // do not hold the player back.
    Always<proto::EmptyMessage>(
        RpcManager::Send(RpcManager::Factory(&proto::Flag::Stub::PrepareAsyncAddMessage, list), true),
        [story](const proto::EmptyMessage&) { story(); }, story)
        .AddTo(showing);
}

void BattleResultScreen::CheckStory() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<MapInfo> current = work && work->mapWorkData ? work->mapWorkData->currentMapInfo : nullptr;
    std::shared_ptr<const Story> offer;
    if (current) {
        // The first match in table order is the one offered; further matches are not looked at.
        for (const auto& story : MasterDataManager::instance().masterStoryData.GetAll()) {
            if (story && Comparer(*story, current->mapId)) {
                offer = story;
                break;
            }
        }
    }
    // Also taken when the current lane is unknown, as no story can then be matched to it.
    if (!offer) {
        ChangeToMap();
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        temp->commonTempData->registerdStoryData = offer;
    }
    proto::StoryReq request;
    request.set_storyid(offer->Id);
    Ref<BattleResultScreen> self(this);
    auto toMap = [self] {
        if (self) {
            self->ChangeToMap();
        }
    };
    // The player is asked only after the server has confirmed the unlock; a failed call goes to
    // the map without a popup.
    Always<proto::EmptyMessage>(
        NavigationCalls::Current().addUnlockStory(request),
        [self, offer, toMap](const proto::EmptyMessage&) {
            // An entry is only marked, never added: a story absent from the dictionary stays
            // absent, and the offer is made all the same.
            if (WorkDataManager* data = WorkDataManager::instance(); data && data->storyWorkData) {
                // Open here at once; the main story's progress stays as the server last reported it.
                if (auto found = data->storyWorkData->allStoryDict.find(offer->Id);
                    found != data->storyWorkData->allStoryDict.end()) {
                    found->second->isOpen = true;
                }
            }
            // The left button reads the story now. The right button and the back key both go to
            // the map, and the story remains unlocked.
            Confirm(
                TextLookup::Get("battleresult0001"),
                [self, offer] {
                    if (self) {
                        self->ReadStory(offer);
                    }
                },
                toMap, false, toMap);
        },
        // The story stays closed on the server; the map is the way on.
        toMap)
        .AddTo(showing);
}

// `story` must not be null; CheckStory passes only an offer it has found.
void BattleResultScreen::ReadStory(std::shared_ptr<const Story> story) {
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        bool event = temp->mapTempData && temp->mapTempData->IsEvent();
        // Stored before the change to the story screen, with the same choice as ChangeToMap: the
        // event map during an event sortie, else the lane map.
        temp->commonTempData->nextScreenId = static_cast<int32_t>(event ? eScreenId::EventMap : eScreenId::Map);
    }
    proto::StoryReq request;
    request.set_storyid(story->Id);
    Ref<BattleResultScreen> self(this);
    auto toStory = [self] {
        if (self) {
            self->ChangeTo(eScreenId::Story);
        }
    };
    // The reply is applied before the screen changes, so the story screen starts with the reading
    // already recorded. Without a reply the story still opens, but nothing is applied.
    Always<proto::ItemEntity>(
        NavigationCalls::Current().addReadStory(request),
        [story, toStory](const proto::ItemEntity& reply) {
            ApplyStoryReading(reply, story->Id);
            toStory();
        },
        toStory)
        .AddTo(showing);
}

} // namespace zorvan
