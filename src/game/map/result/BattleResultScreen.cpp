#include "game/map/result/BattleResultScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/Harbor.h"
#include "data/master/Lane.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ShipExtra.h"
#include "data/master/Story.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckDefine.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/port/MessageWorkData.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "data/state/title/SoundPersistentData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoPlayer.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/result/ItemDropPlateHandler.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game/map/result/UpperGroupHandler.h"
#include "game/shop/ShipDropAnimation.h"
#include "game/title/CoreAssetList.h"
#include "game/title/TitleBatchGroup.h"
#include "protocol/player/flag.grpc.pb.h"
#include "shell/NavigationCalls.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace zorvan {

namespace {

Scheduler::Duration Seconds(float seconds) {
    return std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<float>(seconds));
}

/// Runs `onValue` with the call's reply, or `otherwise` when the call ends without one: after an error, or after a
/// popup that the remote-call layer showed and closed the call with. Either way the road goes on.
template <typename T>
Disposable Always(const Observable<T>& call, std::function<void(const T&)> onValue, std::function<void()> otherwise) {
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
    if (frame) {
        frame->SetOnFinishClose(std::move(onBack));
    }
}

template <typename T>
Observable<std::shared_ptr<T>> Quiet(Observable<std::shared_ptr<T>> load, std::string path) {
    return load.Catch([path](std::exception_ptr) {
        Log::Warning("[BattleResult] {} cannot be loaded", path);
        return Rx::Return(std::shared_ptr<T>());
    });
}

} // namespace

void BattleResultScreen::Reflect(TypeBuilder<BattleResultScreen>& type) {
    type.Base<ScreenBase>()
        .Field("itemPlateEachDelay", &BattleResultScreen::itemPlateEachDelay)
        .Field("_resultGroup", &BattleResultScreen::_resultGroup)
        .Field("_shipPanel", &BattleResultScreen::_shipPanel)
        .Field("_itemPanel", &BattleResultScreen::_itemPanel)
        .Field("_upperGroup", &BattleResultScreen::_upperGroup)
        .Field("_upperGroupAnimation", &BattleResultScreen::_upperGroupAnimation)
        .Field("_partingLineBlueAnimation", &BattleResultScreen::_partingLineBlueAnimation)
        .Field("_partingLineYellowAnimation", &BattleResultScreen::_partingLineYellowAnimation)
        .Field("_shipExpTemplate", &BattleResultScreen::_shipExpTemplate)
        .Field("_itemDropTemplate", &BattleResultScreen::_itemDropTemplate)
        .Field("_evaluationVideoPlayer", &BattleResultScreen::_evaluationVideoPlayer);
}

std::vector<proto::ItemEntity> BattleResultScreen::DropOrder(const std::vector<proto::ItemEntity>& items) {
    std::vector<proto::ItemEntity> drops = items;
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) { return a.type() > b.type(); });
    std::stable_sort(drops.begin(), drops.end(),
                     [](const auto& a, const auto& b) { return ZorvanUtility::SortItem(a, b) < 0; });
    return drops;
}

const proto::ItemEntity* BattleResultScreen::NewShipDrop(const std::vector<proto::ItemEntity>& drops) {
    for (const proto::ItemEntity& entry : drops) {
        if (entry.type() == static_cast<int32_t>(GameDefine::eAwardType::Ship)) {
            return entry.shipitemid() == 0 ? &entry : nullptr;
        }
    }
    return nullptr;
}

std::string BattleResultScreen::UnlockMessage(const std::vector<int32_t>& maps, const std::vector<int32_t>& harbors) {
    MasterDataManager& master = MasterDataManager::instance();
    std::string message;
    bool regular = false;
    for (int32_t laneId : maps) {
        std::shared_ptr<const Lane> lane = master.masterMapData.Get(laneId);
        if (!lane) {
            Log::Warning("[BattleResult] Lane[{}] not found.", laneId);
            continue;
        }
        if (lane->Type == eHarborType::Regular) {
            regular = true;
            continue;
        }
        message += Format(TextLookup::Get("battleresult0002"), lane->Name) + "\n";
    }
    if (regular) {
        message += Format(TextLookup::Get("battleresult0002"), std::string("訓練海域")) + "\n";
    }
    for (int32_t harborId : harbors) {
        std::shared_ptr<const Harbor> harbor = master.masterHarborData.Get(harborId);
        if (!harbor) {
            Log::Warning("[BattleResult] Harbor[{}] not found.", harborId);
            continue;
        }
        message += Format(TextLookup::Get("battleresult0003"), harbor->Name) + "\n";
    }
    if (!message.empty()) {
        message.pop_back();
    }
    return message;
}

bool BattleResultScreen::Comparer(const Story& story, int32_t mapId) {
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->storyWorkData) {
        auto found = work->storyWorkData->allStoryDict.find(story.Id);
        if (found != work->storyWorkData->allStoryDict.end() && found->second && found->second->isOpen) {
            return false;
        }
    }
    return story.Trigger == GameDefine::eStoryTrigger::ClearLane && story.TriggerDetail == mapId;
}

void BattleResultScreen::InitScreen() {
    if (!audioSource) {
        audioSource = Ref<SoundSource>(&GetObject().AddComponent<SoundSource>());
    }
    for (UIAnimationProcessController* animation :
         {_upperGroupAnimation.Get(), _partingLineBlueAnimation.Get(), _partingLineYellowAnimation.Get()}) {
        if (animation) {
            animation->SetActive();
        }
    }
    ScreenBase::InitScreen();
}

void BattleResultScreen::ReadRecord() {
    // The screen is kept between showings: each one starts from nothing.
    showing.Clear();
    ClearPlates();
    leaving = false;
    _hasNewShipDrop = false;
    _dropShipData = nullptr;
    _dropItemList.clear();
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<BattleWorkData::BattleResult> result =
        work && work->battleWorkData ? work->battleWorkData->battleResult : nullptr;
    recordMissing = !result || !work->mapWorkData || !work->mapWorkData->nextMapInfo;
    if (recordMissing) {
        // Without this battle's reply there is nothing true to show.
        Log::Warning("[BattleResult] no result of this battle; back to the map");
        return;
    }
    _dropItemList = DropOrder(result->items);
    if (const proto::ItemEntity* newShip = NewShipDrop(_dropItemList)) {
        int32_t shipId = newShip->shipstatus().shipid();
        _dropShipData = MasterDataManager::instance().masterShipData.Get(shipId);
        _hasNewShipDrop = _dropShipData != nullptr;
        if (!_dropShipData) {
            Log::Warning("ShipData[{}] not found.", shipId);
        }
    }
}

void BattleResultScreen::AddLoadTask() {
    ReadRecord();
    freshLoad = true;
    _evaluationInVideoClip = _evaluationLoopVideoClip = _evaluationOutVideoClip = nullptr;
    if (VideoPlayer* player = _evaluationVideoPlayer.Get()) {
        player->GetObject().SetActive(false);
    }
    if (recordMissing) {
        return;
    }
    std::shared_ptr<BattleWorkData::BattleResult> result = WorkDataManager::instance()->battleWorkData->battleResult;
    using eEvaluation = BattleWorkData::BattleResult::eEvaluation;
    std::string grade = result->battleEvaluation == eEvaluation::S   ? "S"
                        : result->battleEvaluation == eEvaluation::A ? "A"
                                                                     : "B";
    Ref<BattleResultScreen> self(this);
    auto clip = [&](const char* part, std::shared_ptr<const VideoClip> BattleResultScreen::*field) {
        std::string path = "Videos/BattleResult/" + grade + part;
        loadList.AddObservable(
            Quiet(J::AssetLoader::Load<VideoClip>(path), path).Do([self, field](const std::shared_ptr<VideoClip>& c) {
                if (self) {
                    (*self).*field = c;
                }
            }));
    };
    clip("In", &BattleResultScreen::_evaluationInVideoClip);
    clip("Loop", &BattleResultScreen::_evaluationLoopVideoClip);
    clip("Out", &BattleResultScreen::_evaluationOutVideoClip);
    if (!_hasNewShipDrop) {
        return;
    }
    MasterDataManager& master = MasterDataManager::instance();
    int32_t shipId = _dropShipData->Id;
    if (!J::AssetLoader::IsSimulationEnabled()) {
        loadList.AddObservable(J::AssetLoader::Download(CoreAssetList::ShipBundles(shipId))
                                   .SelectMany([](const std::shared_ptr<J::BatchDownloader>& batch) {
                                       return batch ? batch->DownloadTask().ToObservable(nullptr, {}, 8)
                                                    : Rx::Return(Signal{});
                                   })
                                   .CatchToEmpty());
    }
    std::shared_ptr<const ShipExtra> extra = master.masterShipExtraData.Get(shipId);
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (!extra) {
        Log::Warning("[BattleResult] ShipExtra[{}] not found; no voice files are fetched", shipId);
    } else if (extra->HasVoice && persistent && persistent->soundPersistentData) {
        persistent->soundPersistentData->AddBoth(shipId);
        auto batch = TitleScreen::BatchGroup::SoundBatch(persistent->soundPersistentData->CreateBatch(false, {}));
        if (batch) {
            loadList.AddObservable(batch->DownloadTask()
                                       .ToObservable(nullptr, {}, 8)
                                       .Do([](const Signal&) {
                                           if (PersistentDataManager* data = PersistentDataManager::instance();
                                               data && data->accountPersistentData) {
                                               data->accountPersistentData->SaveShipVersion(std::nullopt);
                                           }
                                       })
                                       .CatchToEmpty());
        }
    }
    loadList.AddObservable(
        Quiet(ScreenAssets::LoadTemplate("ZorvanPrefabs/ShipDropAnimation"), "ZorvanPrefabs/ShipDropAnimation")
            .Do([self](const std::shared_ptr<TemplateAsset>& asset) {
                BaseUI* layer = BaseUI::instance();
                if (!self || !asset) {
                    return;
                }
                Object* built = asset->Instantiate(self->GetWorld(), layer ? &layer->GetObject() : nullptr);
                if (!built) {
                    return;
                }
                self->shipDropAnimation = Ref<ShipDropAnimation>(built->GetComponent<ShipDropAnimation>());
                built->SetActive(false);
            }));
}

void BattleResultScreen::OnFinishLoadProcess() {
    // Shown again from the scene's cache, without its loads: the record is read anew all the same.
    if (!freshLoad) {
        ReadRecord();
    }
    freshLoad = false;
    if (EventSystem* events = EventSystem::Current()) {
        events->multiTouchEnabled = false;
    }
    _state = eState::None;
    if (recordMissing) {
        ChangeToMap();
        return;
    }
    PlayVoice();
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::BattleResultIn);
    }
    ShowPlayerPanel();
}

void BattleResultScreen::PlayVoice() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    auto settings = persistent ? persistent->playerSettingPersistentData : nullptr;
    SoundSource* voice = audioSource.Get();
    if (voice && settings) {
        voice->SetVolume(settings->voiceMute ? 0.0f : static_cast<float>(settings->voiceVolume) / 100.0f);
    }
    TempDataManager* temp = TempDataManager::instance();
    if (!voice || !temp || !temp->battleTempData) {
        return;
    }
    const auto& [key, line] = temp->battleTempData->battleResultSerif;
    if (key <= 0 || !line) {
        return;
    }
    auto acb = GameDefine::SoundSavePath(GameDefine::BattleVoiceAcbName(key));
    auto awb = GameDefine::SoundSavePath(GameDefine::BattleVoiceAwbName(key));
    if (!acb || !awb || !std::filesystem::exists(*acb) || !std::filesystem::exists(*awb)) {
        return;
    }
    std::string name = std::to_string(key);
    if (!AudioEngine::Instance().RegisterCueSheet(name, *acb, *awb)) {
        return;
    }
    battleResultCueSheet = name;
    voice->SetCueSheet(name);
    voice->SetCue(line->id);
    voice->Play();
}

void BattleResultScreen::ShowPlayerPanel() {
    if (UpperGroupHandler* head = _upperGroup.Get()) {
        head->SetData();
    }
    Ref<BattleResultScreen> self(this);
    auto shown = [self] {
        BattleResultScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        if (VideoPlayer* player = screen->_evaluationVideoPlayer.Get(); player && screen->_evaluationInVideoClip) {
            player->GetObject().SetActive(true);
            player->SetLooping(false);
            player->SetClip(screen->_evaluationInVideoClip);
            auto looped = std::make_shared<int>(-1);
            *looped = player->loopPointReached.AddListener([self, looped](VideoPlayer& ended) {
                ended.loopPointReached.RemoveListener(*looped);
                if (self && self->_evaluationLoopVideoClip) {
                    ended.SetClip(self->_evaluationLoopVideoClip);
                    ended.SetLooping(true);
                    ended.Play();
                }
            });
            player->Play();
        }
        if (UIAnimationProcessController* line = screen->_partingLineBlueAnimation.Get()) {
            line->PlayAnimation({}, 0, true, false, true);
        }
        screen->ShowShipPanel();
    };
    if (UIAnimationProcessController* animation = _upperGroupAnimation.Get()) {
        animation->PlayAnimation(shown, 0, true, true, true);
    } else {
        shown();
    }
}

void BattleResultScreen::ShowShipPanel() {
    RectTransform* panel = _shipPanel.Get();
    if (!panel) {
        return;
    }
    panel->GetObject().SetActive(true);
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<BattleWorkData::BattleResult> result = work->battleWorkData->battleResult;
    std::shared_ptr<MapInfo> next = work->mapWorkData->nextMapInfo;
    float longest = 0;
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        int32_t member = DeckDefine::MemberAt(next->members, slot);
        if (member == 0 || member == DeckDefine::FriendKey) {
            continue;
        }
        auto info = std::find_if(result->expInfos.begin(), result->expInfos.end(),
                                 [member](const GameDefine::ExpInfo& entry) { return entry.shipId == member; });
        if (info == result->expInfos.end()) {
            // Without its experience the plate would show nobody.
            Log::Warning("[BattleResult] the result has no experience of ship {}", member);
            continue;
        }
        Object* built = _shipExpTemplate.Instantiate(panel->GetObject());
        ShipExpPlateHandler* plate = built ? built->GetComponent<ShipExpPlateHandler>() : nullptr;
        if (!plate) {
            continue;
        }
        plate->SetData(*info);
        longest = std::max(longest, plate->PlayAnimation());
        _shipExpPlateList.emplace_back(plate);
    }
    Ref<BattleResultScreen> self(this);
    After(longest, [self] {
        if (self) {
            self->_state = eState::ShipExpEnd;
        }
    });
}

void BattleResultScreen::OnPointerDown(PointerEvent&) {
    OnTap();
}

void BattleResultScreen::OnTap() {
    Ref<BattleResultScreen> self(this);
    switch (_state) {
    case eState::ShipExpEnd: {
        _state = eState::None;
        auto next = [self] {
            if (!self) {
                return;
            }
            if (UIAnimationProcessController* line = self->_partingLineYellowAnimation.Get()) {
                line->PlayAnimation({}, 0, true, false, true);
            }
            self->ShowItemPanel();
        };
        if (UIAnimationProcessController* line = _partingLineBlueAnimation.Get()) {
            line->PlayReverseAnimation(next, 0, true);
        } else {
            next();
        }
        for (const auto& plate : _shipExpPlateList) {
            if (plate) {
                plate->PlayReverseAnimation();
            }
        }
        break;
    }
    case eState::DropItemEnd:
        _state = eState::None;
        if (_hasNewShipDrop && shipDropAnimation) {
            ShowNewShip();
        } else {
            ShowUnlockPopup([self] {
                if (self) {
                    self->ScreenOut();
                }
            });
        }
        break;
    case eState::NewShipEnd:
        _state = eState::None;
        ShowUnlockPopup([self] {
            if (self) {
                self->ScreenOut();
            }
        });
        break;
    case eState::None:
        break;
    }
}

void BattleResultScreen::ShowItemPanel() {
    if (RectTransform* ships = _shipPanel.Get()) {
        ships->GetObject().SetActive(false);
    }
    RectTransform* panel = _itemPanel.Get();
    if (panel) {
        panel->GetObject().SetActive(true);
    }
    float delay = 0;
    float last = 0;
    for (const proto::ItemEntity& entry : _dropItemList) {
        if (entry.type() == static_cast<int32_t>(GameDefine::eAwardType::Equipment) &&
            entry.equipmentstatus().shipid() != 0) {
            continue;
        }
        Object* built = panel ? _itemDropTemplate.Instantiate(panel->GetObject()) : nullptr;
        ItemDropPlateHandler* plate = built ? built->GetComponent<ItemDropPlateHandler>() : nullptr;
        if (!plate) {
            continue;
        }
        plate->SetData(CommonItemData(entry), true);
        Ref<ItemDropPlateHandler> ref(plate);
        auto switchIcons = [ref] {
            if (ref) {
                ref->PlaySwitchAnimation();
            }
        };
        if (UITweenSequence* sequence = plate->animationSeq.Get()) {
            last = sequence->Play(switchIcons, false, delay);
        } else {
            switchIcons();
        }
        _itemDropPlateList.push_back(ref);
        delay += itemPlateEachDelay;
    }
    Ref<BattleResultScreen> self(this);
    After(delay + last, [self] {
        if (self) {
            self->_state = eState::DropItemEnd;
        }
    });
}

void BattleResultScreen::ShowNewShip() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<ShipWorkData::ShipData> owned =
        work && work->shipWorkData && _dropShipData ? work->shipWorkData->GetShipData(_dropShipData->Id) : nullptr;
    Ref<BattleResultScreen> self(this);
    auto back = [self] {
        if (!self) {
            return;
        }
        if (Object* group = self->_resultGroup.Get()) {
            group->SetActive(true);
        }
        self->_state = eState::NewShipEnd;
    };
    ShipDropAnimation* reveal = shipDropAnimation.Get();
    if (!owned || !reveal) {
        Log::Warning("[BattleResult] the new ship {} is not among the owned ships",
                     _dropShipData ? _dropShipData->Id : 0);
        back();
        return;
    }
    if (Object* group = _resultGroup.Get()) {
        group->SetActive(false);
    }
    reveal->GetObject().SetActive(true);
    reveal->LoadAndPlay(owned, back);
}

void BattleResultScreen::ShowUnlockPopup(std::function<void()> action) {
    TempDataManager* temp = TempDataManager::instance();
    std::shared_ptr<CommonTempData> common = temp ? temp->commonTempData : nullptr;
    if (!common || (common->unlockMapList.empty() && common->unlockExpeditionList.empty())) {
        action();
        return;
    }
    std::string message = UnlockMessage(common->unlockMapList, common->unlockExpeditionList);
    common->unlockMapList.clear();
    common->unlockExpeditionList.clear();
    if (message.empty()) {
        // Every unlock lacked its row: there is nothing to tell.
        action();
        return;
    }
    Confirm(message, action, nullptr, true, action);
}

void BattleResultScreen::ScreenOut() {
    if (leaving) {
        return;
    }
    leaving = true;
    for (const auto& plate : _itemDropPlateList) {
        if (UITweenSequence* sequence = plate ? plate->animationSeq.Get() : nullptr) {
            sequence->PlayReverse({}, false);
        }
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::BattleResultOut);
    }
    if (VideoPlayer* player = _evaluationVideoPlayer.Get(); player && _evaluationOutVideoClip) {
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
    if (UIAnimationProcessController* head = _upperGroupAnimation.Get()) {
        head->PlayReverseAnimation(next, 0, true);
    } else {
        next();
    }
}

void BattleResultScreen::SendMessages() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<MapInfo> next = work && work->mapWorkData ? work->mapWorkData->nextMapInfo : nullptr;
    if (!next || !next->isClear) {
        ChangeToMap();
        return;
    }
    std::shared_ptr<MapInfo> current = work->mapWorkData->currentMapInfo;
    std::vector<proto::MessageEntity> messages;
    if (current && work->messageWorkData) {
        messages = work->messageWorkData->OnMapCleared(current->mapId);
    }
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
        for (const auto& story : MasterDataManager::instance().masterStoryData.GetAll()) {
            if (story && Comparer(*story, current->mapId)) {
                offer = story;
                break;
            }
        }
    }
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
    Always<proto::EmptyMessage>(
        NavigationCalls::Current().addUnlockStory(request),
        [self, offer, toMap](const proto::EmptyMessage&) {
            if (WorkDataManager* data = WorkDataManager::instance(); data && data->storyWorkData) {
                proto::StoryEntity entity;
                entity.set_storyid(offer->Id);
                entity.set_isopen(true);
                entity.set_isread(false);
                data->storyWorkData->AddStory(entity);
            }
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

void BattleResultScreen::ReadStory(std::shared_ptr<const Story> story) {
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        bool event = temp->mapTempData && temp->mapTempData->IsEvent();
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
    Always<proto::ItemEntity>(
        NavigationCalls::Current().addReadStory(request),
        [story, toStory](const proto::ItemEntity& reply) {
            WorkDataManager* work = WorkDataManager::instance();
            TempDataManager* temp = TempDataManager::instance();
            if (reply.num() > 0 && work) {
                google::protobuf::RepeatedPtrField<proto::ItemEntity> items;
                *items.Add() = reply;
                work->OnRecieveItemEntities(items);
                if (temp && temp->commonTempData) {
                    temp->commonTempData->recievedStoryItems.clear();
                    temp->commonTempData->recievedStoryItems.push_back(reply);
                }
            }
            if (work && work->storyWorkData) {
                work->storyWorkData->AddReadStory(story->Id);
            }
            toStory();
        },
        toStory)
        .AddTo(showing);
}

void BattleResultScreen::ChangeToMap() {
    TempDataManager* temp = TempDataManager::instance();
    bool event = temp && temp->mapTempData && temp->mapTempData->IsEvent();
    ChangeTo(event ? eScreenId::EventMap : eScreenId::Map);
}

void BattleResultScreen::ChangeTo(eScreenId screenId) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(screenId, false, false);
    }
}

void BattleResultScreen::After(float seconds, std::function<void()> then) {
    Rx::Timer(Seconds(std::max(seconds, 0.0f))).Subscribe([then](int64_t) { then(); }).AddTo(showing);
}

void BattleResultScreen::ClearPlates() {
    for (const auto& plate : _shipExpPlateList) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    for (const auto& plate : _itemDropPlateList) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    _shipExpPlateList.clear();
    _itemDropPlateList.clear();
}

void BattleResultScreen::EndScreenProccess() {
    showing.Clear();
    if (SoundSource* voice = audioSource.Get()) {
        voice->Stop();
    }
    if (!battleResultCueSheet.empty()) {
        AudioEngine::Instance().RemoveCueSheet(battleResultCueSheet);
        battleResultCueSheet.clear();
    }
}

} // namespace zorvan
