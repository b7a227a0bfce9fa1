/*
 * Runs the view of a lane map: its markers, the fleet's own mark, panning, and what a tap on a
 * point leads to. CreatePoints must fill pointDic before SetMap places the map, and one of the two
 * openings follows, for a map in progress or not. State comes from the shared map data, where a
 * waiting next info is shown ahead of the current one. A move goes from the tap to a request,
 * whose reply updates that data; then the click animation, AfterMove and the mark's journey
 * follow, and on arrival the reachable points light up. Popups, animations and replies may outlast
 * the map, so their callbacks test a reference before using it.
 */
#include "game/map/MapHandler.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/RpcException.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/map/LaneMapRules.h"
#include "game/map/LineGroupAnimation.h"
#include "game/map/MapDialogs.h"
#include "game/map/MapScreen.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/map/PointGenerator.h"
#include "game/map/PointGroupAnimation.h"
#include "game/map/PointHandler.h"
#include "game/map/SelfPositionMarkHandler.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "protocol/player/friends.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <chrono>

namespace zorvan {

void MapHandler::Reflect(TypeBuilder<MapHandler>& type) {
    type.Field("gridLine", &MapHandler::gridLine)
        .Field("_selfPositionTemplate", &MapHandler::_selfPositionTemplate)
        .Field("_plusMarkGroup", &MapHandler::_plusMarkGroup)
        .Field("_complexAnimation", &MapHandler::_complexAnimation);
}

namespace {

// A marker shows the padlock of a point not yet reached unless the fleet has passed it, can sail to it next, or it is
// a start point, which is open to a sortie from the first.
void SetPadlock(PointHandler& marker, int32_t id, const std::vector<int32_t>& passed, bool reachable) {
    if (marker.isLocked) {
        bool wasPassed = std::find(passed.begin(), passed.end(), id) != passed.end();
        marker.isLocked->Set(!wasPassed && !reachable && marker.pointType != Point::ePointType::Start);
    }
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// Null when the manager or its map part is missing, so callers test the result.
MapTempData* TempData() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->mapTempData.get() : nullptr;
}

// Missing tutorial data counts as finished, so it doesn't hold back the question AfterMove asks.
bool TutorialFinished() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    return !persistent || !persistent->tutorialPersistentData ||
           persistent->tutorialPersistentData->isTutorialFinished();
}

std::chrono::milliseconds Seconds(float seconds) {
    // The cast drops any fraction of a millisecond: 0.5 seconds give 500.
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

} // namespace

MapWorkData* MapHandler::WorkData() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->mapWorkData.get() : nullptr;
}

// A waiting next info wins over the current one. The tap handlers use this to tell whether a
// sortie is under way, yet they compare ids and build requests from currentMapInfo.
std::shared_ptr<MapInfo> MapHandler::Shown() {
    MapWorkData* data = WorkData();
    if (!data) {
        return nullptr;
    }
    return data->nextMapInfo ? data->nextMapInfo : data->currentMapInfo;
}

// Null both for an id without a marker and for a marker that has since been destroyed.
PointHandler* MapHandler::Marker(int32_t id) const {
    auto found = pointDic.find(id);
    return found != pointDic.end() ? found->second.Get() : nullptr;
}

// Looks in the current info, not in the shown one, and gives null when currentStage matches no
// row. The pointer belongs to that info's list, so it should be used at once and not kept across
// an update of the map data.
const Point* MapHandler::CurrentPoint() const {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return nullptr;
    }
    for (const auto& point : data->currentMapInfo->pointMasterDataList) {
        if (point->Id == data->currentMapInfo->currentStage) {
            return point.get();
        }
    }
    return nullptr;
}

// The fallback covers the time before SetMap has handed over a screen.
glm::vec2 MapHandler::ScreenSize() const {
    MapScreen* screen = _screen.Get();
    return screen ? screen->screenSize : glm::vec2(1920, 1080);
}

bool MapHandler::IsLargerThanScreen() const {
    glm::vec2 screen = ScreenSize();
    return mapSize.x > screen.x || mapSize.y > screen.y;
}

void MapHandler::CreatePoints() {
    pointDic.clear();
    MapWorkData* data = WorkData();
    const auto& current = data ? data->currentMapInfo : nullptr;
    // Each generator of the layout is matched by id to a master row of the current info, so that
    // info must be loaded beforehand; without it all generators are left out.
    for (PointGenerator* generator : GetObject().GetComponentsInChildren<PointGenerator>(true)) {
        int32_t id = generator->id();
        const Point* row = nullptr;
        if (current) {
            for (const auto& point : current->pointMasterDataList) {
                if (point->Id == id) {
                    row = point.get();
                }
            }
        }
        if (!row) {
            Log::Warning("[LaneMap] Point {} of the layout has no row; it is left out", id);
            continue;
        }
        if (PointHandler* marker = generator->CreatePoint(row->Condition != 0)) {
            // Should two generators share an id, the later one takes the entry.
            pointDic.insert_or_assign(id, Ref<PointHandler>(marker));
        }
    }
}

void MapHandler::SetMap(MapScreen& screen) {
    _screen = &screen;
    _rectTransform = GetObject().GetComponent<RectTransform>();
    if (RectTransform* rect = _rectTransform.Get()) {
        // Back to the origin first, because InitMapPos moves the map relative to where it stands.
        // The size must also be read before the comparison with the screen below.
        rect->SetAnchoredPosition({0, 0});
        mapSize = rect->sizeDelta;
    }
    InitPoint(screen.isInProgress);
    // A map that fits the screen both ways stays at the origin; being larger in one direction is
    // enough to move it.
    if (IsLargerThanScreen()) {
        InitMapPos();
    }
    std::vector<Ref<PointHandler>> markers;
    for (const auto& [id, marker] : pointDic) {
        markers.push_back(marker);
    }
    if (PointGroupAnimation* points = GetObject().GetComponentInChildren<PointGroupAnimation>(true)) {
        points->SetPointList(markers);
    }
    _lineGroupAnimation = GetObject().GetComponentInChildren<LineGroupAnimation>(true);
    if (LineGroupAnimation* lines = _lineGroupAnimation.Get()) {
        lines->Init(!screen.isInProgress);
    }
}

// Runs from SetMap and again once the next info has become the current one, since the passed
// points may differ by then.
void MapHandler::InitPoint(bool isInProgress) {
    auto shown = Shown();
    // The reference below points either into shown or to this empty list, so both must live until
    // the loop ends.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& passed = shown ? shown->passedStageIds : none;
    for (const auto& [id, ref] : pointDic) {
        PointHandler* marker = ref.Get();
        if (!marker) {
            continue;
        }
        marker->SetHandler(this);
        // Reach isn't worked out yet, so points neither passed nor start points get the padlock
        // here. SetPointActive sets it again with the real reach.
        SetPadlock(*marker, id, passed, false);
        if (isInProgress) {
            if (PointAnimationPlayer* player = marker->player.Get()) {
                player->InitPointToShow();
            }
        }
    }
}

void MapHandler::InitMapPos() {
    auto shown = Shown();
    PointHandler* target = nullptr;
    // The view opens on the fleet's point. Stage 0 means the fleet isn't on the map yet, and then
    // the first start point met in pointDic serves.
    if (shown && shown->currentStage != 0) {
        target = Marker(shown->currentStage);
    } else {
        for (const auto& [id, ref] : pointDic) {
            if (PointHandler* marker = ref.Get(); marker && marker->pointType == Point::ePointType::Start) {
                target = marker;
                break;
            }
        }
    }
    if (!target || !target->GetObject().Parent()) {
        return;
    }
    // The marker sits beneath its generator, and it is the generator that holds the place on the
    // map. With the map at the origin, that place is also the way the view has to travel.
    if (RectTransform* generator = target->GetObject().Parent()->GetComponent<RectTransform>()) {
        MoveMap(generator->anchoredPosition);
    }
}

// The delta is the way the view travels over the map, not the way the map moves. OnDrag therefore
// passes the reverse of the pointer's way: a pull of 30 units to the right comes in as -30.
void MapHandler::MoveMap(glm::vec2 delta) {
    RectTransform* rect = _rectTransform.Get();
    if (!rect) {
        return;
    }
    rect->SetAnchoredPosition(LaneMapRules::MoveMap(rect->anchoredPosition, delta, mapSize, ScreenSize()));
}

void MapHandler::OnDrag(PointerEvent& event) {
    if (!dragEnabled) {
        return;
    }
    Canvas* canvas = GetObject().GetComponentInParent<Canvas>();
    float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // The map's units are the canvas's, grown by the scale of the area it lies in.
    if (const Object* area = GetObject().Parent(); area && canvas) {
        // With a canvas factor of 2 and an area grown to 1.5 times the canvas, the scale is 3, and
        // 30 pixels of drag become 10 map units. Only x is read, so the area is taken to be scaled
        // evenly. A ratio of 0 or less is ignored, which keeps the divisor positive.
        float grown = area->transform.LossyScale().x / canvas->GetObject().transform.LossyScale().x;
        scale *= grown > 0 ? grown : 1.0f;
    }
    // Screen pixels run downwards, the canvas upwards.
    glm::vec2 drag{event.delta.x / scale, -event.delta.y / scale};
    MoveMap(-drag);
}

// Lights the points open before a sortie: start points, and Blue ones without a padlock. The
// padlocks must therefore be set by InitPoint beforehand. It turns no point off.
void MapHandler::InitWhenNotInProgress() {
    for (const auto& [id, ref] : pointDic) {
        PointHandler* marker = ref.Get();
        if (!marker || !marker->isActive) {
            continue;
        }
        if (marker->pointType == Point::ePointType::Start ||
            (marker->pointType == Point::ePointType::Blue && !marker->Locked())) {
            marker->isActive->Set(true);
        }
    }
    InitDrag();
}

// Both openings lead here, and the flag keeps a second fade loop off the same group. It is set
// only when the group exists, so a call without one doesn't block a later call.
void MapHandler::StartPlusMarks() {
    if (plusMarksRunning) {
        return;
    }
    if (CanvasGroup* group = _plusMarkGroup.Get()) {
        plusMarksRunning = true;
        Utility::GroupFadeLoopAnimation(*group, 2.0f).SetOwner(*this);
    }
}

void MapHandler::PlayComplexAnimation() {
    Ref<MapHandler> self(this);
    if (UIAnimationProcessController* controller = _complexAnimation.Get()) {
        controller->PlayAnimation([self] {
            if (self) {
                self->InitWhenNotInProgress();
            }
        });
    } else {
        // Without an animation the points open at once, so a layout lacking the controller can
        // still be used.
        InitWhenNotInProgress();
    }
    // This wait runs beside the animation, not after it. It comes from the screen, or is half a
    // second without one.
    float wait = _screen ? _screen->durationSimpleAnimation : 0.5f;
    Rx::Timer(Seconds(wait))
        .Subscribe([self](int64_t) {
            if (self) {
                self->StartPlusMarks();
            }
        })
        .AddTo(Lifetime());
}

// The mark's short fade isn't waited for; only the reverse animation holds back onFinish. Without
// a controller onFinish runs at once, so a caller waiting to leave isn't stuck.
void MapHandler::ExitAnimation(std::function<void()> onFinish) {
    if (Object* mark = _selfPosition.Get()) {
        if (CanvasGroup* group = mark->GetComponent<CanvasGroup>()) {
            Tweens::Fade(*group, 0, 0.2f);
        }
    }
    if (UIAnimationProcessController* controller = _complexAnimation.Get()) {
        controller->PlayReverseAnimation(std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
}

// Puts a new mark on the current stage. With playIn and a controller it plays its arrival first;
// otherwise it is simply there and its loop starts a frame later. If the template gives no object,
// onArrived still runs, since callers light the reachable points from it.
void MapHandler::CreateSelfPosition(bool playIn, std::function<void()> onArrived) {
    MapWorkData* data = WorkData();
    PointHandler* marker = data && data->currentMapInfo ? Marker(data->currentMapInfo->currentStage) : nullptr;
    // The earlier mark goes first, so the fleet is shown in one place only.
    if (Object* old = _selfPosition.Get()) {
        GetWorld().Destroy(*old);
    }
    Object* mark = _selfPositionTemplate.Instantiate(GetObject());
    _selfPosition = mark;
    if (!mark) {
        if (onArrived) {
            onArrived();
        }
        return;
    }
    if (marker) {
        mark->transform.SetPosition(marker->GetObject().transform.Position());
    }
    // Under the points, so that the point it stands on, and its name, stay whole to read and to tap.
    for (Object* node = marker ? &marker->GetObject() : nullptr; node; node = node->Parent()) {
        if (node->Parent() == &GetObject()) {
            mark->SetSiblingIndex(node->SiblingIndex());
            break;
        }
    }
    _selfPositionAnimationCtrl = mark->GetComponent<UIAnimationProcessController>();
    Ref<MapHandler> self(this);
    auto arrived = [self, onArrived] {
        if (!self) {
            return;
        }
        // The mark is read from the member again, because it may have been replaced or destroyed
        // since the animation began.
        if (Object* live = self->_selfPosition.Get()) {
            self->_selfPositionMarkHandler = live->GetComponentInChildren<SelfPositionMarkHandler>(true);
        }
        if (SelfPositionMarkHandler* loop = self->_selfPositionMarkHandler.Get()) {
            loop->PlayLoop();
        }
        if (onArrived) {
            onArrived();
        }
    };
    UIAnimationProcessController* controller = _selfPositionAnimationCtrl.Get();
    if (playIn && controller) {
        controller->PlayAnimation(arrived);
        return;
    }
    // The mark's handler wakes with the mark; its loop starts on the next frame.
    Rx::NextFrame().Subscribe([arrived](int64_t) { arrived(); }).AddTo(Lifetime());
}

// The mark plays out where it stands, jumps while it is gone, and plays in at the new point. The
// target is read between the two animations, so the map data must already hold the new stage when
// this is called.
void MapHandler::MoveSelfPosition(std::function<void()> onArrived) {
    Object* mark = _selfPosition.Get();
    // With no mark to move, a new one arrives directly at the current stage.
    if (!mark) {
        CreateSelfPosition(true, std::move(onArrived));
        return;
    }
    // The idle loop stops before the mark plays out and starts again on arrival, so the two don't
    // run on the mark together.
    if (SelfPositionMarkHandler* loop = _selfPositionMarkHandler.Get()) {
        loop->StopLoop();
    }
    Ref<MapHandler> self(this);
    auto moveAndIn = [self, onArrived] {
        if (!self) {
            return;
        }
        MapWorkData* data = WorkData();
        Object* live = self->_selfPosition.Get();
        PointHandler* marker =
            data && data->currentMapInfo ? self->Marker(data->currentMapInfo->currentStage) : nullptr;
        // If the current stage has no marker, the mark stays where it was but still plays in, so
        // onArrived is reached all the same.
        if (live && marker) {
            live->transform.SetPosition(marker->GetObject().transform.Position());
        }
        auto arrived = [self, onArrived] {
            if (!self) {
                return;
            }
            if (SelfPositionMarkHandler* loop = self->_selfPositionMarkHandler.Get()) {
                loop->PlayLoop();
            }
            if (onArrived) {
                onArrived();
            }
        };
        if (UIAnimationProcessController* controller = self->_selfPositionAnimationCtrl.Get()) {
            controller->PlayAnimation(arrived);
        } else {
            arrived();
        }
    };
    // Without a controller the jump, the loop and onArrived all happen within this call.
    if (UIAnimationProcessController* controller = _selfPositionAnimationCtrl.Get()) {
        controller->PlayReverseAnimation(moveAndIn);
    } else {
        moveAndIn();
    }
}

void MapHandler::InitWhenInProgress() {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    // Stage 0 has no point to stand on. Otherwise the mark appears without its arrival animation,
    // as the fleet was already there.
    if (data->currentMapInfo->currentStage != 0) {
        CreateSelfPosition(false, nullptr);
    }
    // A waiting next info means the points are about to change, so lighting them is left to
    // PlayInitAnimationWhenInProgress, which does so on arrival.
    if (!data->nextMapInfo) {
        if (MapTempData* temp = TempData()) {
            // The support ship is rebuilt in temporary data from what the map info holds of it.
            auto support = std::make_shared<FriendWorkData::FriendShip>();
            support->shipData = data->currentMapInfo->supportShipStatus;
            support->equipments = data->currentMapInfo->supportEquipments;
            temp->supportData = support;
        }
        SetPointActive();
    }
    if (Object* grid = gridLine.Get()) {
        grid->SetActive(true);
    }
    StartPlusMarks();
    InitDrag();
}

// Plays the step from the current info to the next one; without a next info there is nothing to
// play. With isSetStart the fleet appears on its first point, otherwise its mark travels from the
// old point to the new one.
void MapHandler::PlayInitAnimationWhenInProgress(bool isSetStart) {
    MapWorkData* data = WorkData();
    if (!data || !data->nextMapInfo) {
        return;
    }
    // Compared before the next info replaces the current one; afterwards the difference would be
    // lost. With no current info it counts as no change.
    bool clear = data->currentMapInfo && data->currentMapInfo->isClear != data->nextMapInfo->isClear;
    data->SetNextToCurrent();
    // Markers were set up from the shown info, and this brings them in line with the info just
    // made current.
    InitPoint(true);
    Ref<MapHandler> self(this);
    if (isSetStart) {
        CreateSelfPosition(true, [self] {
            if (self) {
                self->SetPointActive();
            }
        });
        return;
    }
    MoveSelfPosition([self, clear] {
        if (!self) {
            return;
        }
        self->SetPointActive();
        MapWorkData* live = WorkData();
        PointHandler* marker =
            live && live->currentMapInfo ? self->Marker(live->currentMapInfo->currentStage) : nullptr;
        // The question below belongs to the step that changed the clear state, and only when that
        // step ended on a boss point.
        if (!clear || !marker || marker->pointType != Point::ePointType::Boss) {
            return;
        }
        // After the first-play tutorial's boss the map's own guidance asks this question, once it has shown the way
        // on to the base.
        bool ask = StateAccess::TutorialPhase() != eTutorialPhase::phase8;
        TempDataManager* temp = TempDataManager::instance();
        CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
        // Items received from the story are shown first, and the question about leaving follows
        // from that popup's callback. With no items it is asked straight away.
        if (!common || common->recievedStoryItems.empty()) {
            if (ask) {
                self->OfferEndOfOperation(nullptr);
            }
            return;
        }
        MapDialogs::AwardItems(common->recievedStoryItems, [self, ask] {
            // The managers are fetched again, as the popup may have been open for a while. The
            // list is emptied even if the map is gone, so the same items aren't shown on a later
            // arrival.
            TempDataManager* later = TempDataManager::instance();
            if (later && later->commonTempData) {
                later->commonTempData->recievedStoryItems.clear();
            }
            if (self && ask) {
                self->OfferEndOfOperation(nullptr);
            }
        });
    });
}

// Accepting retreats through the screen, which is tested when the button is pressed. The second
// callback is for the fleet that stays.
void MapHandler::OfferEndOfOperation(std::function<void()> onDeclined) {
    Ref<MapScreen> screen = _screen;
    MapDialogs::Confirm(
        TextLookup::Get("map9006"),
        [screen] {
            if (MapScreen* live = screen.Get()) {
                live->Retreat();
            }
        },
        std::move(onDeclined));
}

// Lights the points the fleet can sail to from its current stage, puts out the others, and sets
// the padlocks by the same answer. It has to run after each change of stage, once the map data
// holds the new one.
void MapHandler::SetPointActive() {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    std::vector<int32_t> active = LaneMapRules::ActiveIds(data->currentMapInfo->currentStage, CurrentPoint());
    for (const auto& [id, ref] : pointDic) {
        PointHandler* marker = ref.Get();
        if (!marker || !marker->isActive) {
            continue;
        }
        bool reachable = std::find(active.begin(), active.end(), id) != active.end();
        if (reachable) {
            // Points already dark are left alone, while reachable ones are set each time.
            marker->isActive->Set(true);
        } else if (marker->Active()) {
            marker->isActive->Set(false);
        }
        SetPadlock(*marker, id, data->currentMapInfo->passedStageIds, reachable);
    }
}

// Answers from the same current stage and master row that SetPointActive lights the points by.
bool MapHandler::CanReach(int32_t pointId) const {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return false;
    }
    return LaneMapRules::CanReach(data->currentMapInfo->currentStage, CurrentPoint(), pointId);
}

glm::vec2 MapHandler::CalculateFirstPositionOfGridLine() const {
    RectTransform* rect = _rectTransform.Get();
    // Before SetMap has found the rectangle, the map counts as standing at the origin.
    return LaneMapRules::FirstGridOffset(mapSize, ScreenSize(), rect ? rect->anchoredPosition : glm::vec2(0));
}

void MapHandler::OnPointerClick(PointerEvent& event) {
    // A click that comes out of a drag isn't a tap, so panning the map doesn't open the info
    // panel.
    if (event.dragging) {
        return;
    }
    if (MapScreen* screen = _screen.Get()) {
        screen->ShowMapInfoPanel();
    }
}

void MapHandler::OnTapStartOrGreenPoint(int32_t id, const ClickAnimation& clickAnimation, bool isLock) {
    auto shown = Shown();
    MapScreen* screen = _screen.Get();
    MapWorkData* data = WorkData();
    if (!screen || !data || !data->currentMapInfo) {
        return;
    }
    // During a sortie a tap means a move. The fleet's own point is ignored outright; one out of
    // reach is still passed to the screen but sends no request.
    if (shown && shown->currentStage != 0) {
        if (id == data->currentMapInfo->currentStage) {
            return;
        }
        screen->OnClickPoint(id);
        if (!CanReach(id)) {
            return;
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        SendMoveToRequest(id);
        return;
    }
    screen->OnClickPoint(id);
    PlaySE(SoundDefine::eSE::UIOpen);
    // Before a sortie, a locked point still gets the screen's response and the sound, but can't be
    // chosen as a start.
    if (isLock) {
        return;
    }
    int32_t mapId = data->currentMapInfo->mapId;
    // Nothing is sent here. The chosen point and map are noted in temporary data after the
    // animation, and the support list opens next. Both ids are captured by value, so this works
    // even if the map is gone by then.
    clickAnimation([id, mapId] {
        if (MapTempData* temp = TempData()) {
            // A new request replaces the old one, so no field of an earlier choice stays in it.
            temp->setStartPointAndTeamReq = proto::SetStarPointAndTeamReq();
            temp->setStartPointAndTeamReq.set_stageid(id);
            temp->setStartPointAndTeamReq.set_mapid(mapId);
        }
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(ScreenDefine::eScreenId::SupportList, true);
        }
    });
}

void MapHandler::OnTapYellowPoint(int32_t id) {
    MapScreen* screen = _screen.Get();
    MapWorkData* data = WorkData();
    if (!screen || !data || !data->currentMapInfo) {
        return;
    }
    // The screen hears of the tap before the checks, so even the fleet's own point is passed on,
    // unlike for a start or green point.
    screen->OnClickPoint(id);
    auto shown = Shown();
    if (shown && shown->currentStage != 0) {
        if (id == data->currentMapInfo->currentStage || !CanReach(id)) {
            return;
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        SendMoveToRequest(id);
        return;
    }
    // Before a sortie a tap here only sounds; no move follows.
    PlaySE(SoundDefine::eSE::UIOpen);
}

void MapHandler::OnTapRedOrBossPoint(int32_t id, const ClickAnimation& clickAnimation) {
    MapScreen* screen = _screen.Get();
    if (!screen) {
        return;
    }
    screen->OnClickPoint(id);
    auto shown = Shown();
    // A battle point sends no move request here. If it can be reached, the formation panel opens
    // after the click animation; before a sortie the tap only sounds.
    if (shown && shown->currentStage != 0) {
        if (!CanReach(id)) {
            return;
        }
        PlaySE(SoundDefine::eSE::UIOpen);
        Ref<MapScreen> target(screen);
        clickAnimation([target, id] {
            if (MapScreen* live = target.Get()) {
                live->ShowFormationGroup(id);
            }
        });
        return;
    }
    PlaySE(SoundDefine::eSE::UIOpen);
}

// Asks the server for the move and lets its reply decide the new state; no marker changes before
// the reply is in.
void MapHandler::SendMoveToRequest(int32_t pointId) {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    proto::MoveToReq request;
    request.set_mapid(data->currentMapInfo->mapId);
    request.set_stageid(pointId);
    Ref<MapHandler> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Battle::Stub::PrepareAsyncMoveToStage, request), true)
        .Subscribe(
            [self, pointId](const proto::MapInfoResp& reply) {
                MapWorkData* live = WorkData();
                if (!live) {
                    return;
                }
                // Must be worked out before the reply is parsed into the same info. With 3 points
                // passed so far, a reply naming 4 means a new point; a move back to a passed one
                // leaves the counts equal and gives false.
                bool isNewPassed = live->currentMapInfo && static_cast<size_t>(reply.passedstageids_size()) !=
                                                               live->currentMapInfo->passedStageIds.size();
                // Done before the map itself is tested, so the shared data follows the server even
                // when this view is gone.
                live->ParseCurrentInfoMap(reply);
                if (!self) {
                    return;
                }
                PointHandler* tapped = self->Marker(pointId);
                auto after = [self, pointId, isNewPassed] {
                    if (self) {
                        self->AfterMove(pointId, isNewPassed);
                    }
                };
                // The tapped marker plays its click first; a point without a marker goes straight
                // on, so the move is completed either way.
                if (tapped) {
                    tapped->PlayClickAnimation(after);
                } else {
                    after();
                }
            },
            [](std::exception_ptr failure) {
                ErrorInfo info = Error::GetErrorInfo(failure, std::nullopt);
                int code = 0;
                // Rethrowing is the way to get at the type held in an exception_ptr. Anything but
                // an RpcException leaves the code at 0.
                try {
                    std::rethrow_exception(failure);
                } catch (const RpcException& error) {
                    code = error.StatusCode();
                } catch (...) {
                }
                // Only the map's timeout is answered here; after other failures the view stays as
                // it was.
                if (code != static_cast<int>(Error::ErrorType::Battle_Map_Timeout)) {
                    return;
                }
                // A map that has timed out can't be continued, so the popup has one button: it
                // leads to the port and empties the current info.
                MapDialogs::ConfirmLeftOnly(info.errorMessage, [] {
                    if (SceneManager* scenes = SceneManager::instance()) {
                        scenes->ChangeScreen(ScreenDefine::eScreenId::Port);
                    }
                    if (MapWorkData* live = WorkData(); live && live->currentMapInfo) {
                        live->currentMapInfo->Clear();
                    }
                });
            });
}

void MapHandler::AfterMove(int32_t pointId, bool isNewPassed) {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    // The lit points go dark for the length of the journey; SetPointActive lights the new ones on
    // arrival.
    for (const auto& [id, ref] : pointDic) {
        if (PointHandler* marker = ref.Get(); marker && marker->Active()) {
            marker->isActive->Set(false);
        }
    }
    // The stage from the reply is where the fleet now stands, while pointId is what was tapped.
    // Both are kept for the arrival, which uses each for a different message.
    int32_t current = data->currentMapInfo->currentStage;
    if (PointHandler* marker = Marker(current); marker && marker->isLocked) {
        // The padlock of the point reached opens before the mark sets off, not just on arrival.
        marker->isLocked->Set(false);
    }
    Ref<MapHandler> self(this);
    MoveSelfPosition([self, pointId, isNewPassed, current] {
        if (!self) {
            return;
        }
        self->SetPointActive();
        PointHandler* here = self->Marker(current);
        if (here && (here->pointType == Point::ePointType::Blue || here->pointType == Point::ePointType::Start)) {
            std::string healed = TextLookup::Get("map9004");
            // Leaving is offered only on a point newly passed and after the tutorial. On a return
            // to a passed point, or during the tutorial, just the healing message appears.
            if (!isNewPassed || !TutorialFinished()) {
                MapDialogs::Message(healed);
            } else {
                // Staying on is the right button: the fleet has been healed all the same, and is told so.
                self->OfferEndOfOperation([healed] { MapDialogs::Message(healed); });
            }
        }
        // This message goes by the point tapped, not by the stage the reply named.
        PointHandler* tapped = self->Marker(pointId);
        if (tapped && tapped->pointType == Point::ePointType::Yellow) {
            MapDialogs::Message(TextLookup::Get("map9005"));
        }
    });
}

// Offers to befriend the owner of the support ship before the retreat goes on. Each way out leads
// to onFinishClosed, because the caller waits for it.
void MapHandler::ShowAddFriendPopup(std::function<void()> onFinishClosed) {
    MapWorkData* data = WorkData();
    auto info = data ? data->currentMapInfo : nullptr;
    WorkDataManager* work = WorkDataManager::instance();
    const std::string id = info ? info->supportId : std::string();
    bool known = work && work->friendWorkData && work->friendWorkData->IsFriend(id);
    // No offer without a support id, for someone who is already a friend, or for an id that begins
    // with Event. The search is held to position 0, so Event12 matches and MyEvent doesn't.
    if (id.empty() || known || id.rfind("Event", 0) == 0) {
        if (onFinishClosed) {
            onFinishClosed();
        }
        return;
    }
    // However the offer ends, the retreat goes on exactly once.
    auto once = std::make_shared<std::function<void()>>(std::move(onFinishClosed));
    // Copies of this callback share one holder. The function is moved out and the holder emptied
    // before it runs, so a second call, even one made from inside it, finds nothing to do.
    auto finish = [once] {
        if (*once) {
            auto run = std::move(*once);
            *once = nullptr;
            run();
        }
    };
    Ref<MapHandler> self(this);
    MapDialogs::ConfirmWithDefault(
        Format(TextLookup::Get("friend0015"), info->supportName),
        [self, id, finish] {
            if (self) {
                self->RequestFriend(id, finish);
            } else {
                // With the map gone no request is sent, but the retreat still goes on.
                finish();
            }
        },
        finish, finish);
}

void MapHandler::RequestFriend(const std::string& id, std::function<void()> onFinishClosed) {
    proto::FriendReq request;
    request.set_friendid(id);
    auto once = std::make_shared<std::function<void()>>(std::move(onFinishClosed));
    // A successful reply can call this twice, once for the value and once for the end of the
    // stream; the shared holder lets the first call through and makes the second do nothing.
    auto finish = [once] {
        if (*once) {
            auto run = std::move(*once);
            *once = nullptr;
            run();
        }
    };
    // A refusal the shared error route shows itself ends the stream without a value: the retreat goes on then too.
    RpcManager::Send(RpcManager::Factory(&proto::Friends::Stub::PrepareAsyncRequestFriend, request), true)
        .Subscribe([finish](const proto::EmptyMessage&) { finish(); },
                   [finish](std::exception_ptr failure) {
                       // Here the retreat is tied to the error popup instead, so the player can
                       // read the message first.
                       Error::ShowCustomErrorByPopupWithAction<proto::EmptyMessage>(failure, finish);
                   },
                   [finish] { finish(); });
}

} // namespace zorvan
