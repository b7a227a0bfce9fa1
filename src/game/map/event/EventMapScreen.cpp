/*
 * Extends the map screen with the parts of a running lane-map event. While loading it switches the
 * music; once loading ends it builds the strip of event views, looks up the current event, fills
 * in the item's icon and count, and only then lets the base screen finish. The strip's animation
 * runs along with the base's own. The event chosen on each visit also decides which shop table the
 * shop button opens, and without an event that button does nothing.
 */
#include "game/map/event/EventMapScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/util/UtilityGraphics.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

#include <string>

namespace zorvan {

void EventMapScreen::Reflect(TypeBuilder<EventMapScreen>& type) {
    type.Base<MapScreen>()
        .Field("_eventViewsTemplate", &EventMapScreen::_eventViewsTemplate)
        .Method("OnClickGotoShop", &EventMapScreen::OnClickGotoShop)
        .Method("OnClickEventStory", &EventMapScreen::OnClickEventStory);
}

void EventMapScreen::AddLoadTask() {
    MapScreen::AddLoadTask();
    for (const auto& row : MasterDataManager::instance().masterBGMData.Table().ToList()) {
        // The music of the event map: the first row of its kind.
        if (row && row->Type == SoundDefine::eBGMType::EventMap) {
            if (AudioManager* audio = AudioManager::instance()) {
                audio->PlayBGM(row->FileName);
            }
            // The search ends at the first matching row, even when there is no audio manager to
            // play it, so the warning below is kept for a table without such a row.
            return;
        }
    }
    Log::Warning("[EventMapScreen] No music of the event map; the map's music plays on");
}

// A live sequence shows that the strip has been built, so later visits reuse it and do not stack a
// second one.
void EventMapScreen::BuildEventViews() {
    if (_eventSequence) {
        return;
    }
    Object* views = _eventViewsTemplate.Instantiate(GetObject());
    if (!views) {
        Log::Error("[EventMapScreen] The event's strip '{}' could not be built", _eventViewsTemplate.name);
        return;
    }
    // Under the retreat's row, so that the fleet panel and the popups still cover it.
    if (Object* retreat = GetObject().Find("Retreat")) {
        views->SetSiblingIndex(retreat->SiblingIndex() + 1);
    }
    _eventSequence = views->GetComponent<UITweenSequence>();
    Object* icon = views->Find("Item/Icon");
    Object* count = views->Find("Item/Count");
    // A missing child leaves an empty reference, which the code that fills the strip tests before
    // use.
    _eventItemIcon = icon ? icon->GetComponent<Image>() : nullptr;
    _eventItemCount = count ? count->GetComponent<Label>() : nullptr;
}

void EventMapScreen::OnFinishLoadProcess() {
    // The strip comes first because the icon and count are written into it below.
    BuildEventViews();
    // Cleared on each visit, so that an event chosen earlier does not linger after its period has
    // ended.
    eventData = nullptr;
    for (const auto& row : MasterDataManager::instance().masterEventData.Table().ToList()) {
        // If two lane-map events overlap, the one that stands first in the table wins.
        if (row && row->EventType == Event::eEventType::LaneMap && Utility::IsInPeriod(row->StartTime, row->EndTime)) {
            eventData = row;
            break;
        }
    }
    if (eventData) {
        if (Image* icon = _eventItemIcon.Get()) {
            Utility::LoadImage(*icon, Format(GameDefine::ITEM_ICON_PATH, eventData->EventItemId), nullptr)
                .AddTo(Lifetime());
        }
        WorkDataManager* work = WorkDataManager::instance();
        // Missing item data counts as holding none.
        const int32_t held = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(eventData->EventItemId) : 0;
        if (Label* count = _eventItemCount.Get()) {
            count->SetText(std::to_string(held));
        }
    } else {
        // The event ended while the player was on its way here: the map stays usable, without the event's parts.
        Log::Warning("[EventMapScreen] No lane-map event runs now");
        // The strip may still show the amount from an earlier visit.
        if (Label* count = _eventItemCount.Get()) {
            count->SetText("0");
        }
    }
    MapScreen::OnFinishLoadProcess();
}

void EventMapScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (UITweenSequence* sequence = _eventSequence.Get()) {
        if (forward) {
            sequence->Play();
        } else {
            sequence->PlayReverse();
        }
    }
    // The callback goes to the base alone, so the strip's sequence neither delays it nor calls it
    // a second time.
    MapScreen::SetAndPlayAnimation(forward, std::move(onFinish));
}

void EventMapScreen::OnClickGotoShop() {
    if (eventData) {
        // The event's shop type counts from one and the shop's tables from zero: type 3 opens
        // table 2.
        GotoShop(eventData->ShopTypeId - 1);
    }
}

void EventMapScreen::GotoShop(int32_t tableType) {
    OpenShop(GameDefine::eShopType::Event, tableType);
}

void EventMapScreen::OnClickEventStory() {
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        // Set before the screen change is requested, so the flag is already in place when the
        // story book starts to load.
        temp->commonTempData->isJumpFromEvent = true;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::StoryBook, false, false);
    }
}

} // namespace zorvan
