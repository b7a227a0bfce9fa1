#pragma once

#include "data/master/Event.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Reflection.h"
#include "game/map/MapScreen.h"

#include <memory>

namespace zorvan {

/// The lane map of the running lane-map event (102): the map screen with the event's item count, the way to its
/// exchange shop and to its stories in the story book, and the event's own music.
class EventMapScreen : public MapScreen {
public:
    /// The event's strip, built under the screen on the first showing, beside the map's own panels.
    ItemTemplate _eventViewsTemplate;
    Ref<Image> _eventItemIcon;
    Ref<Label> _eventItemCount;
    Ref<UITweenSequence> _eventSequence;
    /// The event whose period holds now, chosen once a visit; absent when none runs.
    std::shared_ptr<const Event> eventData;

    void OnClickGotoShop();
    void OnClickEventStory();
    /// The shop road of the map screen into the event's shop table `tableType`. It hides the map screen's own,
    /// which the offer of AP on a missing cost still takes to the crystal shop.
    void GotoShop(int32_t tableType);

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;

    static void Reflect(TypeBuilder<EventMapScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;

private:
    void BuildEventViews();
};

} // namespace zorvan
