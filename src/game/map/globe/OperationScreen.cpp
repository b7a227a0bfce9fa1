/*
 * Drives the globe view on which the player picks a harbor and then a lane to sail to. Loading
 * fetches the marker template and a tutorial that may be due, and the forward animation then calls
 * Init, which generates the markers and focuses the globe on a starting lane. Showing a harbor's
 * lanes draws a callout line from its marker and fills the list once the line has finished.
 * AccessToHarbor leaves the globe for the map, by way of a story when an unopened one is tied to
 * the lane. The steps share MapTempData, whose harbor type and hard flag decide which markers,
 * lanes and map screen are used, and _index, the list position worked out during focusing and used
 * later when the list is filled.
 */
#include "game/map/globe/OperationScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/StoryReading.h"
#include "data/state/story/StoryWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/PolyLine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/HarborHandler.h"
#include "game/map/globe/LineAnimation.h"
#include "game/map/globe/MapScrollRectItemsAdapter.h"
#include "game/panel/ShortCutNavigator.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/flag.grpc.pb.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/InputGate.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <algorithm>
#include <charconv>

namespace zorvan {

using namespace StateAccess;

void OperationScreen::Reflect(TypeBuilder<OperationScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_sria", &OperationScreen::_sria)
        .Field("_scaleLineAnimation", &OperationScreen::_scaleLineAnimation)
        .Field("_scaleLine", &OperationScreen::_scaleLine)
        .Field("_rightLine", &OperationScreen::_rightLine)
        .Field("_lineGroup", &OperationScreen::_lineGroup)
        .Field("_toggleGroup", &OperationScreen::_toggleGroup)
        .Field("point", &OperationScreen::point);
}

namespace {

void ChangeScreen(ScreenDefine::eScreenId id, bool isReloadScreen = false, bool isBackKey = false) {
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(id, isReloadScreen, isBackKey);
    }
}

/// Whether the first-play tutorial leads from here to the first lane: on the way to the second sortie, and in its
/// last phase when no sortie is under way, so that a player who left it comes back to its battle.
bool LeadsToFirstLane(eTutorialPhase phase) {
    if (phase == eTutorialPhase::phase4 || phase == eTutorialPhase::phase14) {
        return true;
    }
    const MapWorkData* maps = Maps();
    return phase == eTutorialPhase::phase15 && maps && maps->HasInProgress() == 0;
}

/// The highest unlocked map of a harbor type, 0 when there is none.
int32_t HighestLane(eHarborType harborType) {
    int32_t highest = 0;
    if (const MapWorkData* maps = Maps()) {
        for (const auto& [id, info] : maps->allMapInfoDic) {
            if (info && info->harborType == harborType) {
                highest = std::max(highest, id);
            }
        }
    }
    return highest;
}

// Null covers several cases alike: no map data, an id absent from the unlocked maps, an empty
// entry, or an entry without master data. Callers need only the one test, and the 0 that
// HighestLane gives for "none" can be passed straight in.
std::shared_ptr<const Lane> LaneOf(int32_t mapId) {
    const MapWorkData* maps = Maps();
    if (!maps) {
        return nullptr;
    }
    auto found = maps->allMapInfoDic.find(mapId);
    return found != maps->allMapInfoDic.end() && found->second ? found->second->masterData : nullptr;
}

/// The lowest lane id of a harbor, for the list position of a lane.
int32_t FirstLaneOfHarbor(int32_t harborId) {
    // Zero stands for "nothing found yet", so the first lane is taken whatever its id. The whole
    // list is scanned, so the result does not depend on the order of the lanes.
    int32_t first = 0;
    for (const auto& lane : MapMasterData::GetLanes(harborId)) {
        if (first == 0 || lane->Id < first) {
            first = lane->Id;
        }
    }
    return first;
}

} // namespace

// A rotation that is empty or holds only spaces and tabs means the lane is open every day.
// Otherwise the lane is open only when dayToday is among the parsed days, so both must use the
// same day numbering.
bool OperationScreen::IsRegularAvailable(std::string_view rotation, int dayToday) {
    if (rotation.find_first_not_of(" \t") == std::string_view::npos) {
        return true;
    }
    std::vector<int32_t> days = MapMasterData::ParseRotation(rotation);
    return std::find(days.begin(), days.end(), dayToday) != days.end();
}

// Keeps the order of the input and drops null lanes. The result can be shorter than the harbor's
// full lane list, so a position counted over all lanes may lie past its end; FillList checks for
// that.
std::vector<std::shared_ptr<const Lane>>
OperationScreen::PickRegularLane(const std::vector<std::shared_ptr<const Lane>>& lanes, int today) {
    std::vector<std::shared_ptr<const Lane>> open;
    for (const auto& lane : lanes) {
        if (lane && IsRegularAvailable(lane->Rotation, today)) {
            open.push_back(lane);
        }
    }
    return open;
}

// Tests a story against the current map, not against a lane passed in, so SetCurrentInfoMap must
// have run for the chosen lane first. A story already marked open never matches, which lets later
// visits go directly to the map. Without story work data that check is skipped and only the
// trigger decides.
bool OperationScreen::Comparer(const Story& data) {
    WorkDataManager* work = WorkDataManager::instance();
    const MapWorkData* maps = Maps();
    if (!maps || !maps->currentMapInfo) {
        return false;
    }
    if (work && work->storyWorkData) {
        auto found = work->storyWorkData->allStoryDict.find(data.Id);
        if (found != work->storyWorkData->allStoryDict.end() && found->second && found->second->isOpen) {
            return false;
        }
    }
    return data.Trigger == GameDefine::eStoryTrigger::EnterLane && data.TriggerDetail == maps->currentMapInfo->mapId;
}

std::vector<MapData> OperationScreen::ListLanes(int32_t harborId, bool regular, int dayToday) {
    std::vector<MapData> entries;
    const MapWorkData* maps = Maps();
    if (!maps) {
        return entries;
    }
    std::vector<std::shared_ptr<const Lane>> lanes = MapMasterData::GetLanes(harborId);
    if (regular) {
        lanes = PickRegularLane(lanes, dayToday);
    }
    for (const auto& lane : lanes) {
        auto info = maps->allMapInfoDic.find(lane->Id);
        // The map dictionary holds the unlocked maps only, so a lane missing from it is locked and
        // is left out of the list rather than shown greyed.
        if (info == maps->allMapInfoDic.end() || !info->second) {
            continue;
        }
        entries.push_back({lane, info->second->GetProgress()});
    }
    return entries;
}

// The lane remembered for this harbor type wins over the highest unlocked one, so the globe
// reopens where the player last went. A remembered id is returned without a check that it is
// unlocked; InitHarbors finds that out through LaneOf.
int32_t OperationScreen::StartLaneId(eHarborType harborType) {
    if (const MapTempData* temp = MapTemp()) {
        auto cached = temp->cachedMapIdDic.find(harborType);
        if (cached != temp->cachedMapIdDic.end()) {
            return cached->second;
        }
    }
    return HighestLane(harborType);
}

// Maps a screen pixel to a position measured from the middle of a rectangle of the given size.
// With a 1920x1080 screen, a 1440x1080 camera picture and a size of 1280x960, the side bars are
// (1920 - 1440) / 2 = 240 pixels wide. Pixel (240, 540) therefore gives (-640, 0), the left edge
// at half height, and pixel (960, 540) gives (0, 0).
glm::vec2 OperationScreen::ScreenToLocal(glm::vec2 pixel, glm::ivec2 screen, glm::ivec2 cameraPixels, glm::vec2 size) {
    // Clamping to 1 keeps the divisions below defined when the camera picture has no width or
    // height.
    const int pw = std::max(cameraPixels.x, 1);
    const int ph = std::max(cameraPixels.y, 1);
    // Pixels from the lower left; the camera's picture may be letter-boxed inside the screen.
    float x = (pixel.x - static_cast<float>((screen.x - pw) / 2)) * (size.x / pw) - size.x * 0.5f;
    float y = (pixel.y - static_cast<float>((screen.y - ph) / 2)) * (size.y / ph) - size.y * 0.5f;
    return {x, y};
}

// Queues one tutorial template under a slot: 0 plays first, 1 is the follow-up that phase9 chains
// to it. A template that arrives null leaves its slot absent, which OnFinishLoadProcess treats as
// having no tutorial to play.
void OperationScreen::LoadTutorial(const char* name, int32_t slot) {
    Ref<OperationScreen> self(this);
    loadList.AddObservable(
        ScreenAssets::LoadGuidance(name).Do([self, slot](const std::shared_ptr<TemplateAsset>& asset) {
            if (self && asset) {
                self->tutorialTemplates[slot] = asset;
            }
        }));
}

void OperationScreen::AddLoadTask() {
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        // The canvas stays hidden through loading and is enabled again in the forward branch of
        // SetAndPlayAnimation, just before Init sets up the globe.
        canvas->SetEnabled(false);
    }
    const MapTempData* temp = MapTemp();
    // Missing map state counts as Normal, so a marker template is still loaded. Normal and Hard
    // share template 1, because switching difficulty keeps the markers already generated; other
    // types use template 2.
    const eHarborType type = temp ? temp->currentHarborType : eHarborType::Normal;
    const bool normal = type == eHarborType::Normal || type == eHarborType::Hard;
    Ref<OperationScreen> self(this);
    loadList.AddObservable(ScreenAssets::LoadTemplate(Format(GameDefine::HARBOR_TEMPLATE_PATH, normal ? "1" : "2"))
                               .Do([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   if (self) {
                                       self->_harborsTemplate = asset;
                                   }
                               }));
    const eTutorialPhase phase = TutorialPhase();
    const TutorialPersistentData* tutorial = Tutorial();
    // The order of these tests matters. LeadsToFirstLane is true for phase4 as well, so phase4
    // must be tested first to get its own template. The Regular tutorial comes last and loads only
    // when no story phase has claimed slot 0.
    if (phase == eTutorialPhase::phase4) {
        LoadTutorial("TutorialPhase8", 0);
    } else if (phase == eTutorialPhase::phase9) {
        LoadTutorial("TutorialPhase21", 0);
        LoadTutorial("TutorialPhase22", 1);
    } else if (LeadsToFirstLane(phase)) {
        LoadTutorial("TutorialPhase38", 0);
    } else if (type == eHarborType::Regular && tutorial &&
               !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Regular)) {
        LoadTutorial("RegularTutorial1", 0);
    }
}

void OperationScreen::OnFinishLoadProcess() {
    for (auto& [slot, asset] : tutorialTemplates) {
        // A slot that already has a player is skipped, so running this step again does not build a
        // second player for the same template.
        if (tutorialPlayer.contains(slot) || !asset) {
            continue;
        }
        if (TutorialPlayer* player = TutorialPlayer::Build(*asset, GetObject())) {
            tutorialPlayer[slot] = player;
        }
    }
    _earth = EarthHandler::Find(GetWorld());
    if (EarthHandler* earth = _earth.Get()) {
        earth->SetScreen(this);
    } else {
        Log::Error("[OperationScreen] The scene has no globe");
    }
    if (CommonTempData* common = Common()) {
        // Forgets the harbor picked on an earlier visit; ShowLineAndList builds its harbor id from
        // this value.
        common->harborIdSelected = 0;
        if (!common->recievedStoryItems.empty()) {
            if (BaseUI* layer = BaseUI::instance(); layer && layer->popupManager) {
                layer->popupManager->OpenAwardItemPopup(common->recievedStoryItems, {});
            }
            // Cleared even when there was no popup manager to show the items, so the same rewards
            // are not presented again on the next visit.
            common->recievedStoryItems.clear();
        }
    }
    // Guards against a second subscription, which would run SwitchDifficulty twice for each change
    // of the toggle.
    if (!subscribed && _toggleGroup) {
        subscribed = true;
        Ref<OperationScreen> self(this);
        _toggleGroup->onValueChanged
            .Subscribe([self](int v) {
                if (self) {
                    self->SwitchDifficulty(v);
                }
            })
            .AddTo(Lifetime());
    }
    auto played = tutorialPlayer.find(0);
    TutorialPlayer* first = played != tutorialPlayer.end() ? played->second.Get() : nullptr;
    if (!first) {
        return;
    }
    Ref<OperationScreen> self(this);
    const eTutorialPhase phase = TutorialPhase();
    // These branches must agree with the choice made in AddLoadTask, since only the phase tells
    // which template sits in slot 0. Here LeadsToFirstLane also takes in phase4, as all of its
    // phases end at lane 10101. The last branch is left with the Regular tutorial, which ends at
    // lane 30101.
    if (LeadsToFirstLane(phase)) {
        first->onFinish = [self] {
            if (self) {
                self->AccessToHarbor(10101);
            }
        };
    } else if (phase == eTutorialPhase::phase9) {
        first->onFinish = [self] {
            auto second = self ? self->tutorialPlayer.find(1) : decltype(self->tutorialPlayer.end()){};
            if (!self || second == self->tutorialPlayer.end() || !second->second) {
                return;
            }
            // The second part ends with a jump through the shortcut ring; without a ring it simply ends.
            second->second->onFinish = [] {
                if (ShortCutNavigator* ring = ShortCutNavigator::instance()) {
                    ring->OnClick(static_cast<int32_t>(eScreenId::ResearchCenterMenu));
                }
            };
            second->second->PlayList();
        };
    } else {
        first->onFinish = [self] {
            if (self) {
                self->AccessToHarbor(30101);
            }
        };
    }
    first->PlayList();
}

// Entering shows the canvas and builds the globe through Init. Leaving depends on whether a lane
// list was ever shown: if not, the base animation runs at once; if so, the list, frame and line
// are first played out and the base animation follows.
void OperationScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        Ref<OperationScreen> self(this);
        Tweens::Wait(0).SetOwner(*this).OnComplete([self] {
            if (!self) {
                return;
            }
            if (Canvas* canvas = self->GetObject().GetComponent<Canvas>()) {
                canvas->SetEnabled(true);
            }
            if (UIAnimationProcessController* frame = self->_scaleLineAnimation.Get()) {
                frame->SetActive();
            }
            if (MapScrollRectItemsAdapter* list = self->_sria.Get()) {
                // Hidden until a harbor is chosen; ShowLaneList turns it on again at its first
                // showing.
                list->GetObject().SetActive(false);
            }
            self->Init();
        });
        return;
    }
    if (!isShowList) {
        ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
        return;
    }
    if (MapScrollRectItemsAdapter* list = _sria.Get()) {
        list->PlayReverseAnimation();
    }
    float length = 0;
    if (UIAnimationProcessController* frame = _scaleLineAnimation.Get()) {
        length = frame->PlayReverseAnimation({}, 0, true);
    }
    if (CanvasGroup* group = _lineGroup.Get()) {
        Tweens::Fade(*group, 0, 0.3f);
    }
    Ref<OperationScreen> self(this);
    // Waits for the longer of the frame's reverse animation and the 0.3 second fade. A frame of
    // 0.5 seconds gives a wait of 0.5, and one of 0.2 gives 0.3, so the fade is not cut off.
    Tweens::Wait(std::max(length, 0.3f)).SetOwner(*this).OnComplete([self, onFinish] {
        if (self) {
            // The qualified call goes to the base class directly. A plain call would dispatch back
            // to this override and, with isShowList still true, start the closing sequence over
            // again.
            self->ScreenBase::SetAndPlayAnimation(false, onFinish);
        } else if (onFinish) {
            onFinish();
        }
    });
}

// Turns the globe to the marker of the lane's harbor. Markers are matched by the normal harbor id
// even on hard difficulty, so the offset carried by hard harbor ids is taken off first.
// ShowLineAndList adds the same offset back when it needs the hard harbor's lanes.
void OperationScreen::FocusLane(const Lane& lane, bool hard) {
    EarthHandler* earth = _earth.Get();
    if (!earth) {
        return;
    }
    const int32_t harborId = hard ? lane.HarborId - HarborHandler::HardIdOffset : lane.HarborId;
    for (const Ref<HarborHandler>& entry : earth->harborList) {
        if (HarborHandler* harbor = entry.Get(); harbor && harbor->harborId == harborId) {
            harbor->FocusToHarbor();
            return;
        }
    }
    Log::Warning("[OperationScreen] No marker for harbor {}", harborId);
}

void OperationScreen::Init() {
    MapTempData* temp = MapTemp();
    if (temp) {
        InitHarbors(eHarborType::Hard, temp->isHard, temp->currentHarborType != eHarborType::Regular);
    }
}

// Sets up the toggle, the markers and the starting focus for the current harbor type. isHard is a
// reference into the shared map state when called from Init, so assigning it changes what
// ShowLineAndList later reads.
void OperationScreen::InitHarbors(eHarborType hardType, bool& isHard, bool toggleAllowed) {
    MapTempData* temp = MapTemp();
    const MapWorkData* maps = Maps();
    if (!temp || !maps) {
        return;
    }
    bool anyHard = false;
    for (const auto& [id, info] : maps->allMapInfoDic) {
        anyHard = anyHard || (info && info->harborType == hardType);
    }
    if (Kerzo::KerzoToggleGroup* toggles = _toggleGroup.Get()) {
        // The difficulty toggle appears only when at least one map of the hard type is unlocked
        // and the caller allows it; Init refuses it for Regular.
        toggles->GetObject().SetActive(anyHard && toggleAllowed);
    }
    const int32_t start = StartLaneId(temp->currentHarborType);
    isHard = temp->currentHarborType == hardType;
    if (Kerzo::KerzoToggleGroup* toggles = _toggleGroup.Get()) {
        toggles->SetOn(isHard ? 1 : 0);
    }
    if (EarthHandler* earth = _earth.Get()) {
        earth->GenerateHarbors(temp->currentHarborType, _harborsTemplate);
    }
    std::shared_ptr<const Lane> lane = LaneOf(start);
    // With nothing unlocked, start is 0 and no lane is found. The markers are already generated by
    // then; only _index and the focus are left as they were.
    if (!lane) {
        Log::Warning("[OperationScreen] No unlocked lane of harbor type {} to start on",
                     static_cast<int>(temp->currentHarborType));
        return;
    }
    // Turns a lane id into a list position, which relies on the ids within a harbor being
    // consecutive. Lane 10103 in a harbor whose lowest lane is 10101 gives position 2.
    _index = start - FirstLaneOfHarbor(lane->HarborId);
    FocusLane(*lane, isHard);
}

void OperationScreen::SwitchDifficulty(int v) {
    MapTempData* temp = MapTemp();
    if (temp) {
        SwitchHarbors(v != 0, eHarborType::Normal, eHarborType::Hard, temp->isHard);
    }
}

// Moves the existing markers to the other difficulty instead of generating new ones. The flag and
// harbor type are stored first, because the unlocked harbors and the lane lookup below are read
// for the new type. Unlike InitHarbors it ignores the remembered lane and focuses on the highest
// unlocked one.
void OperationScreen::SwitchHarbors(bool hard, eHarborType normalType, eHarborType hardType, bool& isHard) {
    MapTempData* temp = MapTemp();
    const MapWorkData* maps = Maps();
    if (!temp || !maps) {
        return;
    }
    isHard = hard;
    temp->currentHarborType = hard ? hardType : normalType;
    if (EarthHandler* earth = _earth.Get()) {
        earth->SetUnlockedHarbors(maps->GetUnlockedHarborIds(temp->currentHarborType), temp->currentHarborType);
        earth->SetHarborDifficulty(hard);
    }
    std::shared_ptr<const Lane> lane = LaneOf(HighestLane(temp->currentHarborType));
    if (!lane) {
        Log::Warning("[OperationScreen] No unlocked lane of harbor type {}", static_cast<int>(temp->currentHarborType));
        return;
    }
    // After a switch the list opens at its top, whichever lane the globe focuses on.
    _index = 0;
    FocusLane(*lane, hard);
}

void OperationScreen::ShowLineAndList(glm::vec3 originInWorld) {
    const CommonTempData* common = Common();
    const MapTempData* temp = MapTemp();
    const bool hard = temp && temp->isHard;
    const int32_t harborId = (common ? common->harborIdSelected : 0) + (hard ? HarborHandler::HardIdOffset : 0);
    ShowLaneList(originInWorld, harborId, temp && temp->currentHarborType == eHarborType::Regular);
}

// Runs in stages: collect the lanes, place the callout's origin, draw the line, then show the
// list. The lanes are collected up front and copied into the callbacks, so a change of state
// during the animation does not alter what is listed.
void OperationScreen::ShowLaneList(glm::vec3 originInWorld, int32_t harborId, bool regular) {
    isShowList = true;
    // The list holds input until it stands; the token lets go also when the screen is left half way, which drops
    // the line's tweens and their callbacks with them.
    std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
    std::vector<MapData> entries = ListLanes(harborId, regular, Utility::GetDayOfWeek());

    // Stays at zero when the camera, canvas or rectangle is missing. The line and list still
    // appear, with the callout starting where ScreenToLocal would put the centre of the camera
    // picture.
    glm::vec2 origin{0};
    EarthHandler* earth = _earth.Get();
    const Camera* camera = earth ? earth->globeCamera.Get() : nullptr;
    const Canvas* canvas = Canvas::Of(GetObject());
    RectTransform* rect = GetObject().GetComponent<RectTransform>();
    if (camera && canvas && rect) {
        glm::ivec2 screen = canvas->ScreenSize();
        glm::vec2 pixel = camera->WorldToScreen(originInWorld, screen);
        // The projection counts pixels from the top; the callout is placed from the lower left.
        pixel.y = static_cast<float>(screen.y) - pixel.y;
        glm::vec4 viewport = camera->viewport;
        // The viewport's third and fourth values are fractions of the screen: 0.75 on a 1920 pixel
        // wide screen gives a picture 1440 pixels wide.
        glm::ivec2 cameraPixels{static_cast<int>(viewport.z * screen.x), static_cast<int>(viewport.w * screen.y)};
        origin = ScreenToLocal(pixel, screen, cameraPixels, rect->Size());
    }
    Ref<OperationScreen> self(this);
    ShowLine(origin, [self, entries, block] {
        if (!self) {
            block->Release();
            return;
        }
        MapScrollRectItemsAdapter* list = self->_sria.Get();
        // The first showing has to activate the list object and play the frame in before filling.
        // Later showings find both in place, so the old rows are played out and the new ones go in
        // when that ends.
        if (list && list->isFirstShow) {
            list->GetObject().SetActive(true);
            if (UIAnimationProcessController* frame = self->_scaleLineAnimation.Get()) {
                frame->PlayAnimation({}, 0, true, true, true);
            }
            Tweens::Wait(0.1f).OnComplete([self, entries, block] {
                // Released before the check on self, so input comes back even if the screen has
                // gone during the wait.
                block->Release();
                if (self) {
                    self->FillList(entries, true);
                }
            });
            return;
        }
        block->Release();
        if (!list) {
            return;
        }
        list->PlayReverseAnimation([self, entries] {
            if (self) {
                self->FillList(entries, false);
            }
        });
    });
}

void OperationScreen::FillList(const std::vector<MapData>& entries, bool opening) {
    MapScrollRectItemsAdapter* list = _sria.Get();
    if (!list) {
        return;
    }
    list->UpdateList(entries);
    list->PlayAnimation();
    // _index was counted over lane ids, while entries omits locked lanes and, for regular
    // operations, those closed today. Position 2 with only two lanes listed is therefore possible;
    // scrolling is skipped and the mismatch logged.
    if (_index >= 0 && _index < static_cast<int>(entries.size())) {
        list->ScrollTo(_index);
    } else if (!entries.empty()) {
        Log::Warning("[OperationScreen] List position {} is past the {} lanes listed; the list stays at its top",
                     _index, entries.size());
    }
    if (opening) {
        // Set only after the list has been filled for the first time; from then on ShowLaneList
        // takes the replay path.
        list->isFirstShow = false;
    }
}

void OperationScreen::ShowLine(glm::vec2 origin, std::function<void()> onRightComplete) {
    if (RectTransform* start = point.Get()) {
        start->SetAnchoredPosition(origin);
    }
    if (CanvasGroup* group = _lineGroup.Get()) {
        // Closing the screen fades this group to 0, so the alpha has to be restored before a line
        // can be seen.
        group->SetAlpha(1);
        group->GetObject().SetActive(true);
    }
    isShowLineAndIcon = true;
    LineAnimation::SetLineActive(_rightLine, true);
    Ref<OperationScreen> self(this);
    LineAnimation::ShowLine(_rightLine, origin, rightMiddle, rightEnd, duration1, duration2, [self, onRightComplete] {
        if (self) {
            // If the screen is gone the blink is skipped but the callback still runs, because
            // ShowLaneList relies on it to release the input block.
            self->BlinkLine(self->_rightLine, onRightComplete);
        } else if (onRightComplete) {
            onRightComplete();
        }
    });
}

// The callback hangs on a fixed 0.1 second wait, not on the blinks themselves, so it also runs
// when the line has no segments.
void OperationScreen::BlinkLine(const std::vector<Ref<PolyLine>>& line, std::function<void()> onComplete) {
    for (const Ref<PolyLine>& segment : line) {
        if (PolyLine* graphic = segment.Get()) {
            UIAnimationExtension::BlinkAnimation(*graphic, 5, 0.025f, false);
        }
    }
    Tweens::Wait(0.1f).OnComplete([onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
}

// Only a line that has been shown is animated away, but onComplete runs after 0.1 seconds either
// way, so callers can chain on it without asking whether a line was up.
void OperationScreen::ExtinguishLine(std::function<void()> onComplete) {
    if (isShowLineAndIcon) {
        LineAnimation::ExtinguishLine(_rightLine, rightMiddle, rightEnd, duration1, duration2);
    }
    Tweens::Wait(0.1f).OnComplete([onComplete] {
        if (onComplete) {
            onComplete();
        }
    });
}

// Enters a lane, whether picked by the player or reached at the end of a tutorial. A lane that is
// not unlocked is refused before any state changes. Otherwise it is remembered for the harbor
// type, which is where StartLaneId looks on the next visit.
void OperationScreen::AccessToHarbor(int32_t mapId) {
    MapTempData* temp = MapTemp();
    MapWorkData* maps = Maps();
    if (!temp || !maps) {
        return;
    }
    if (!maps->allMapInfoDic.contains(mapId)) {
        Log::Error("[OperationScreen] Lane {} is not unlocked", mapId);
        return;
    }
    temp->SetCachedMapId(temp->currentHarborType, mapId);
    // Must come before the story search, since Comparer reads the current map set here.
    maps->SetCurrentInfoMap(mapId);
    const eScreenId mapScreen = temp->IsEvent() ? eScreenId::EventMap : eScreenId::Map;
    std::shared_ptr<const Story> story;
    // The first matching row in table order wins; later stories for the same lane are not
    // considered on this visit.
    for (const auto& row : MasterDataManager::instance().masterStoryData.Table().ToList()) {
        if (row && Comparer(*row)) {
            story = row;
            break;
        }
    }
    if (!story) {
        ChangeScreen(mapScreen);
        return;
    }
    if (CommonTempData* common = Common()) {
        // The story and the screen to follow are stored before the request goes out, so both are
        // in place when the reply switches to the Story screen instead of the map.
        common->registerdStoryData = story;
        common->nextScreenId = static_cast<int32_t>(mapScreen);
    }
    proto::StoryReq request;
    request.set_storyid(story->Id);
    PurchaseCall(&proto::Flag::Stub::PrepareAsyncAddReadStory, request)
        .Subscribe(
            [story](const proto::ItemEntity& item) {
                // The reply is applied to local state before the screen changes, so the Story
                // screen starts from the updated data.
                ApplyStoryReading(item, story->Id);
                ChangeScreen(eScreenId::Story);
            },
            // The call has shown its own error; the player stays on the globe.
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void OperationScreen::OnPressBackKey() {
    BackTo(eScreenId::OperationMenu);
}

} // namespace zorvan
