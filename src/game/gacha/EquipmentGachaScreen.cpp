/*
 * Gathers the pieces each equipment gacha exhibits, shows those of the chosen tab in the strip,
 * and prepares a finished draw for its presentation. AddLoadTask fills the tables of ids, rows and
 * icons that SwitchGachaType later joins into one list. A timer moves the strip while the list is
 * long enough. After a draw, OnReceiveResp stores the drawn pieces, and StartDownloadAssets reads
 * them, loads their icons into the scene and then changes to the performance screen.
 */
#include "game/gacha/EquipmentGachaScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/GachaMasterData.h"
#include "data/state/shop/GachaTempData.h"
#include "engine/scene/Object.h"
#include "framework/loader/AssetLoader.h"
#include "game/gacha/EquipmentGachaExhibitionScrollView.h"
#include "game/gacha/GachaDownloads.h"
#include "game/port/RoomScenes.h"
#include "ui/animation/UITweenSequence.h"

#include <chrono>

namespace zorvan {

void EquipmentGachaScreen::Reflect(TypeBuilder<EquipmentGachaScreen>& type) {
    type.Base<GachaScreenBase>()
        .Field("scrollView", &EquipmentGachaScreen::scrollView)
        .Field("arrows", &EquipmentGachaScreen::arrows);
}

void EquipmentGachaScreen::AddLoadTask() {
    GachaScreenBase::AddLoadTask();
    LoadTutorials();
    exhibitEquipTable.clear();
    MasterDataManager& master = MasterDataManager::instance();
    Ref<EquipmentGachaScreen> self(this);
    for (const auto& [type, build] : buildMasterData) {
        // Other gacha types get no entry in the table. The bounds 5 and 8 are the same two numbers
        // that InitMenuButton passes to InitTabs.
        if (static_cast<int>(type) < 5 || static_cast<int>(type) > 8) {
            continue;
        }
        std::vector<int32_t>& list = exhibitEquipTable[type];
        for (int32_t id : GachaMasterData::GetExhibitEquipment(build->GachaTableId)) {
            // The id is listed before the check for known ids, so a piece exhibited by two gachas
            // appears under both while its row and icon are requested once. An id without a row
            // stays in the list too, and SwitchGachaType passes over it.
            list.push_back(id);
            if (exhibitionEquipDict.contains(id)) {
                continue;
            }
            std::shared_ptr<const Equipment> row = master.masterEquipmentData.Get(id);
            if (!row) {
                Log::Warning("[EquipmentGacha] the exhibited equipment {} has no row", id);
                continue;
            }
            exhibitionEquipDict.emplace(id, row);
            loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("EquipIcon/{0}", row->ImageId))
                                       .Do([self, id](const std::shared_ptr<SpriteAsset>& sprite) {
                                           if (self && sprite) {
                                               self->equipmentSprites.try_emplace(id, sprite);
                                           }
                                       })
                                       .CatchToEmpty());
        }
    }
}

void EquipmentGachaScreen::OnFinishLoadProcess() {
    BuildTutorials();
    PrepareTutorial();
    GachaScreenBase::OnFinishLoadProcess();
    if (UITweenSequence* sequence = panelAnimation.Get()) {
        sequence->GetObject().SetActive(true);
    }
    // The guidance starts last, once the base class has finished and the panel is switched on.
    PlayTutorial();
}

void EquipmentGachaScreen::InitMenuButton() {
    InitTabs(8, 5);
}

void EquipmentGachaScreen::SwitchGachaType(eGachaType type) {
    GachaScreenBase::SwitchGachaType(type);
    std::vector<EquipmentDataWithSprite> list;
    // A type without exhibits yields an empty list, which still goes to the strip and clears the
    // previous tab's plates.
    if (auto ids = exhibitEquipTable.find(type); ids != exhibitEquipTable.end()) {
        for (int32_t id : ids->second) {
            auto row = exhibitionEquipDict.find(id);
            if (row == exhibitionEquipDict.end()) {
                continue;
            }
            auto sprite = equipmentSprites.find(id);
            list.push_back({row->second, sprite != equipmentSprites.end() ? sprite->second : nullptr});
        }
    }
    // This has to be read before the list is moved into the strip. Three pieces show the arrows
    // and start the timer; two hide them and stop it.
    bool moving = list.size() > 2;
    if (EquipmentGachaExhibitionScrollView* view = scrollView.Get()) {
        view->SetData(std::move(list));
    }
    for (const Ref<Object>& arrow : arrows) {
        if (Object* mark = arrow.Get()) {
            mark->SetActive(moving);
        }
    }
    if (moving) {
        SwitchExhibitEquip();
    } else {
        innerTimer.Set({});
    }
}

void EquipmentGachaScreen::SwitchExhibitEquip() {
    innerTimer.Set({});
    Ref<EquipmentGachaScreen> self(this);
    // The first move comes ten seconds on, then one every five.
    innerTimer.Set(Rx::Timer(std::chrono::seconds(10), std::chrono::seconds(5)).Subscribe([self](int64_t) {
        // `exhibitionIndex` starts at 1 because the strip opens on item 0. With 4 pieces the moves
        // at 10, 15, 20 and 25 seconds go to 1, 2, 3 and, for index 4, back to 0. A tab change
        // doesn't reset the index, so the next strip carries on from it, wrapped round its own
        // count.
        EquipmentGachaScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        if (EquipmentGachaExhibitionScrollView* view = screen->scrollView.Get()) {
            view->ScrollToExhibit(screen->exhibitionIndex, 0.5f);
        }
        screen->exhibitionIndex += 1;
    }));
}

void EquipmentGachaScreen::StopShowcase() {
    if (EquipmentGachaExhibitionScrollView* view = scrollView.Get()) {
        view->ScrollToExhibit(exhibitionIndex, 0);
    }
}

void EquipmentGachaScreen::PlayShowcaseOut() {
    if (EquipmentGachaExhibitionScrollView* view = scrollView.Get()) {
        view->PlayOutAnimation();
    }
}

void EquipmentGachaScreen::OnReceiveResp(const proto::GachaResultResp& reply) {
    // The list is read from the owned equipment, so the grant comes first.
    if (WorkDataManager* work = WorkDataManager::instance()) {
        work->OnRecieveItemEntities(reply.items());
    }
    if (TempDataManager* temp = TempDataManager::instance(); temp && temp->gachaTempData) {
        // StartDownloadAssets and the performance screen both read this list, so it must be filled
        // before either of them runs.
        temp->gachaTempData->SetEquipmentGachaList(reply.items());
    }
}

void EquipmentGachaScreen::StartDownloadAssets() {
    TempDataManager* temp = TempDataManager::instance();
    std::vector<int32_t> images;
    if (temp && temp->gachaTempData) {
        for (const auto& piece : temp->gachaTempData->equipmentGachaList) {
            // Each image is requested once even if several pieces share it: pieces with images 7,
            // 7 and 9 give the list 7, 9. Pieces without master data are left out.
            if (piece && piece->masterdata &&
                std::find(images.begin(), images.end(), piece->masterdata->ImageId) == images.end()) {
                images.push_back(piece->masterdata->ImageId);
            }
        }
    }
    progress = J::DividableProgress::Make();
    Ref<EquipmentGachaScreen> self(this);
    progress->Hold(progress->Subscribe([self](float value) {
        if (self) {
            self->ShowProgress(value);
        }
    }));
    std::vector<std::string> bundles;
    for (int32_t image : images) {
        bundles.push_back(Format("EquipIcon/{0}", image));
    }
    // The packages fill the first nine tenths of the progress and the icons the last tenth.
    auto packages = progress->Divide(0.9f);
    auto icons = progress->Divide(0.1f);
    // Runs after the packages have arrived, long after this method has returned, so it holds its
    // own copies of the image list and the progress share.
    auto loadIcons = [self, images, icons] {
        ResearchCenterScene* scene = self ? self->Scene() : nullptr;
        Ref<ResearchCenterScene> room(scene);
        J::TaskQueue loads;
        for (int32_t image : images) {
            loads.AddObservable(J::AssetLoader::Load<SpriteAsset>(Format("EquipIcon/{0}", image))
                                    .Do([room, image](const std::shared_ptr<SpriteAsset>& sprite) {
                                        if (room && sprite) {
                                            // The icons are kept on the scene, keyed by ImageId,
                                            // because the performance screen takes them from
                                            // there. An icon that fails to load is skipped, and
                                            // its piece is then presented without one.
                                            room->equipSprites[image] = sprite;
                                        }
                                    })
                                    .CatchToEmpty());
        }
        return loads.ToObservable(
            icons, [](std::exception_ptr) {}, 8);
    };
    downloads.Set(GachaDownloads::Packages(bundles, packages)
                      .SelectMany([loadIcons](const Signal&) { return loadIcons(); })
                      .Subscribe([self](const Signal&) {
                          if (self) {
                              self->PlayLoadingOutAnimation(eScreenId::EquipGachaPerformance);
                          }
                      }));
}

} // namespace zorvan
