/*
 * Queues what a freshly built result screen needs before it shows: the three clips of the battle's
 * grade and, when a new ship dropped, that ship's files and its reveal. The record is read first
 * because it decides what is loaded. Clips and reveal are optional: a failed load leaves a null
 * that the showing steps test for, so the result appears without them.
 */
#include "core/Log.h"
#include "core/Rx.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/BattleWorkData.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoPlayer.h"
#include "framework/loader/AssetLoader.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/shop/ShipDropAnimation.h"
#include "shell/ScreenAssets.h"
#include "ui/BaseUI.h"

namespace zorvan {

namespace {

template <typename T>
Observable<std::shared_ptr<T>> Quiet(Observable<std::shared_ptr<T>> load, std::string path) {
    // The failure becomes a single null value followed by normal completion, so one missing asset
    // does not fail the whole load list.
    return load.Catch([path](std::exception_ptr) {
        Log::Warning("[BattleResult] {} cannot be loaded", path);
        return Rx::Return(std::shared_ptr<T>());
    });
}

} // namespace

void BattleResultScreen::AddLoadTask() {
    // Has to come first: recordMissing and _hasNewShipDrop are both tested below.
    ReadRecord();
    freshLoad = true;
    // Dropped before the new loads so that a clip that fails to load leaves nothing to play,
    // rather than the clip of an earlier grade.
    _evaluationInVideoClip = _evaluationLoopVideoClip = _evaluationOutVideoClip = nullptr;
    if (VideoPlayer* player = _evaluationVideoPlayer.Get()) {
        // Hidden until ShowPlayerPanel has an opening clip to play.
        player->GetObject().SetActive(false);
    }
    if (recordMissing) {
        return;
    }
    std::shared_ptr<BattleWorkData::BattleResult> result = WorkDataManager::instance()->battleWorkData->battleResult;
    using eEvaluation = BattleWorkData::BattleResult::eEvaluation;
    // Any grade other than S and A uses the B clips. Grade A, for example, loads AIn, ALoop and
    // AOut from the result folder.
    std::string grade = result->battleEvaluation == eEvaluation::S   ? "S"
                        : result->battleEvaluation == eEvaluation::A ? "A"
                                                                     : "B";
    Ref<BattleResultScreen> self(this);
    // The outer lambda may capture by reference because it runs only within this method; the inner
    // one runs after the load and therefore copies the screen reference and the field.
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
    LoadNewShipFiles();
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
                // If the prefab lacks the component the reference stays empty, and OnTap then goes
                // to the unlock popup without a reveal.
                self->shipDropAnimation = Ref<ShipDropAnimation>(built->GetComponent<ShipDropAnimation>());
                // Kept inactive until ShowNewShip switches it on.
                built->SetActive(false);
            }));
}

} // namespace zorvan
