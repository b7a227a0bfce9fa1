/*
 * Narrows the shared operation screen to the event's harbors, normal and hard. The load task
 * fetches the marker template, and `Init` and `SwitchDifficulty` hand the event's harbor types to
 * the base screen's helpers. `isEventHard` in the map's temporary data ties them together, as it
 * also decides which harbor id the lane list is opened with.
 */
#include "game/map/globe/EventOperationScreen.h"

#include "core/Format.h"
#include "data/model/CommonTempData.h"
#include "data/state/StateAccess.h"
#include "data/state/map/MapTempData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/HarborHandler.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

using namespace StateAccess;

void EventOperationScreen::Reflect(TypeBuilder<EventOperationScreen>& type) {
    type.Base<OperationScreen>();
}

void EventOperationScreen::AddLoadTask() {
    if (Canvas* canvas = GetObject().GetComponent<Canvas>()) {
        canvas->SetEnabled(false);
    }
    Ref<EventOperationScreen> self(this);
    loadList.AddObservable(ScreenAssets::LoadTemplate(Format(GameDefine::HARBOR_TEMPLATE_PATH, "4"))
                               .Do([self](const std::shared_ptr<TemplateAsset>& asset) {
                                   // The load can finish after the screen is gone, so the handle
                                   // is tested before the template is stored.
                                   if (self) {
                                       self->_harborsTemplate = asset;
                                   }
                               }));
}

void EventOperationScreen::ShowLineAndList(glm::vec3 originInWorld) {
    const CommonTempData* common = Common();
    const MapTempData* temp = MapTemp();
    const bool hard = temp && temp->isEventHard;
    // A hard harbor's id is the normal one plus `HardIdOffset`, so the selection itself stays a
    // normal id.
    const int32_t harborId = (common ? common->harborIdSelected : 0) + (hard ? HarborHandler::HardIdOffset : 0);
    // The event's lanes are open every day.
    ShowLaneList(originInWorld, harborId, false);
}

void EventOperationScreen::Init() {
    if (MapTempData* temp = MapTemp()) {
        InitHarbors(eHarborType::EventHard, temp->isEventHard, true);
    }
}

void EventOperationScreen::SwitchDifficulty(int v) {
    if (MapTempData* temp = MapTemp()) {
        // Zero means normal and any other value means hard.
        SwitchHarbors(v != 0, eHarborType::Event, eHarborType::EventHard, temp->isEventHard);
    }
}

} // namespace zorvan
