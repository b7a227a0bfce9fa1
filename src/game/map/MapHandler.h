#pragma once

#include "core/OrderedMap.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class CanvasGroup;
class LineGroupAnimation;
class MapInfo;
class MapScreen;
class MapWorkData;
class PointHandler;
class SelfPositionMarkHandler;
class UIAnimationProcessController;
struct Point;

/// The root of a lane map's layout. It turns the layout's generators into tappable points, shows which are locked,
/// reachable and current, lets the map be dragged inside the screen, answers taps by the kind of point, moves the
/// fleet, keeps the mark of its position, and after a retreat offers a friend request to the support ship's owner.
class MapHandler : public Component, public PointerClickHandler, public DragHandler {
public:
    /// Plays a point's tap and then runs the action given.
    using ClickAnimation = std::function<void(std::function<void()>)>;

    Ref<Object> gridLine;
    OrderedMap<int32_t, Ref<PointHandler>> pointDic;
    glm::vec2 mapSize{0, 0};
    ItemTemplate _selfPositionTemplate;
    Ref<CanvasGroup> _plusMarkGroup;
    Ref<UIAnimationProcessController> _complexAnimation;
    Ref<Object> _selfPosition;
    Ref<UIAnimationProcessController> _selfPositionAnimationCtrl;
    Ref<SelfPositionMarkHandler> _selfPositionMarkHandler;
    Ref<LineGroupAnimation> _lineGroupAnimation;
    Ref<MapScreen> _screen;
    Ref<RectTransform> _rectTransform;

    void CreatePoints();
    void SetMap(MapScreen& screen);
    void InitPoint(bool isInProgress);
    void InitMapPos();
    void MoveMap(glm::vec2 delta);
    void InitWhenNotInProgress();
    void InitDrag() { dragEnabled = IsLargerThanScreen(); }
    void PlayComplexAnimation();
    void ExitAnimation(std::function<void()> onFinish);
    void InitWhenInProgress();
    void PlayInitAnimationWhenInProgress(bool isSetStart);
    void SetPointActive();
    bool CanReach(int32_t pointId) const;
    glm::vec2 CalculateFirstPositionOfGridLine() const;

    void OnTapStartOrGreenPoint(int32_t id, const ClickAnimation& clickAnimation, bool isLock);
    void OnTapYellowPoint(int32_t id);
    void OnTapRedOrBossPoint(int32_t id, const ClickAnimation& clickAnimation);
    void SendMoveToRequest(int32_t pointId);
    /// What follows an answered move to `pointId`: the points' looks, the position mark's move to the current
    /// point, and the messages of a supply or repair point.
    void AfterMove(int32_t pointId, bool isNewPassed);

    /// Offers a friend request to the owner of the support ship; `onFinishClosed` runs once however the offer ends
    /// (either button, the back key, a refused or failed request).
    void ShowAddFriendPopup(std::function<void()> onFinishClosed);
    void RequestFriend(const std::string& id, std::function<void()> onFinishClosed);

    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    /// The map state shown: the one received and not yet adopted, else the current one.
    static std::shared_ptr<MapInfo> Shown();
    static MapWorkData* WorkData();

    static void Reflect(TypeBuilder<MapHandler>& type);

private:
    bool IsLargerThanScreen() const;
    glm::vec2 ScreenSize() const;
    PointHandler* Marker(int32_t id) const;
    const Point* CurrentPoint() const;
    /// Makes the position mark on the current point and plays it in; its loop starts a frame later.
    void CreateSelfPosition(bool playIn, std::function<void()> onArrived);
    /// Plays the mark out, moves it to the current point and in again, then runs `onArrived`.
    void MoveSelfPosition(std::function<void()> onArrived);
    void StartPlusMarks();
    /// Asks whether to end the operation; its left button retreats, its right one runs `onDeclined`.
    void OfferEndOfOperation(std::function<void()> onDeclined);
    bool dragEnabled = false;
    bool plusMarksRunning = false;
};

} // namespace zorvan
