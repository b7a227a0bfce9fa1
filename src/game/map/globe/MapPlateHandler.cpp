/*
 * Fills one lane's plate from its `data` and passes a tap on it to the callback as the lane's id.
 * SetUI draws the data as it stands when called, and a tap opens nothing until SetAction has
 * supplied a callback.
 */
#include "game/map/globe/MapPlateHandler.h"

#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "shell/SceneManager.h"
#include "ui/widgets/FilledBarHelper.h"

#include <string>

namespace zorvan {

void MapPlateHandler::Reflect(TypeBuilder<MapPlateHandler>& type) {
    type.Field("_title", &MapPlateHandler::_title)
        .Field("_completeRate", &MapPlateHandler::_completeRate)
        .Field("_recommandLevel", &MapPlateHandler::_recommandLevel)
        .Field("_detail", &MapPlateHandler::_detail)
        .Field("_progressBar", &MapPlateHandler::_progressBar);
}

void MapPlateHandler::SetUI() {
    // Without a lane the texts are emptied, so a reused plate keeps nothing of its former lane.
    const Lane* lane = data.map.get();
    if (Label* title = _title.Get()) {
        title->SetText(lane ? lane->Name : std::string());
    }
    if (Label* detail = _detail.Get()) {
        detail->SetText(lane ? lane->Description : std::string());
    }
    if (Label* level = _recommandLevel.Get()) {
        level->SetText(lane ? lane->RecommendLv : std::string());
    }
    if (FilledBarHelper* bar = _progressBar.Get()) {
        // The bar takes a fraction: a progress of 45 gives 0.45 here and "45%" below.
        bar->SetValue(static_cast<float>(data.progress) / 100.0f);
    }
    if (Label* rate = _completeRate.Get()) {
        rate->SetText(std::to_string(data.progress) + "%");
    }
}

void MapPlateHandler::OnPointerClick(PointerEvent&) {
    if (!SceneManager::IsInteractable() || !data.map) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // HasInProgress yields the id of the map under way, 0 for none. With 12 under way, a tap on 12
    // passes and one on 15 is dropped without a sound.
    int32_t inProgress = work && work->mapWorkData ? work->mapWorkData->HasInProgress() : 0;
    if (inProgress != 0 && inProgress != data.map->Id) {
        return;
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    if (_accessToHarbor) {
        _accessToHarbor(data.map->Id);
    }
}

} // namespace zorvan
