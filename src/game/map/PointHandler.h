#pragma once

#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/master/Point.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>

namespace zorvan {

class MapHandler;
class PointAnimationPlayer;

/// One tappable point of a lane map. It is locked (covered by its mask) until the fleet has passed it, and shows the
/// reachable look while active; a tap goes to the map by the point's kind.
class PointHandler : public Component, public PointerClickHandler {
public:
    float duration = 0.3f;
    /// Made when the marker first runs; each value reaches `SetLock` and `SetActive`.
    std::shared_ptr<ReactiveProperty<bool>> isLocked;
    std::shared_ptr<ReactiveProperty<bool>> isActive;
    Ref<PointAnimationPlayer> player;
    int32_t id = 0;
    Point::ePointType pointType = Point::ePointType::None;
    Ref<Object> _mask;
    Ref<MapHandler> _mapHandler;

    virtual void SetLock(bool locked);
    void SetActive(bool active);
    void SetHandler(MapHandler* handler);
    void PlayPointInAnimation();
    void PlayClickAnimation(std::function<void()> onFinish);
    /// Authoring: takes the mask from the child "Mask" (none when there is no such child) and the player from
    /// the marker's own object.
    void FindParts();

    bool Locked() const { return !isLocked || isLocked->Value(); }
    bool Active() const { return isActive && isActive->Value(); }

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<PointHandler>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
