/*
 * Loads the background pictures of three room scenes and puts them on each scene's Image.
 * AddLoadTask queues the loads, and each picture that arrives is kept under an index, shown at
 * once, or both. ChangeBackground and SwitchBG later choose among the kept ones, so an index works
 * only after its load has ended.
 */
#include "game/port/RoomScenes.h"

#include "core/Rx.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

namespace {

/// A room picture as a load task of `scene`; a picture that does not load leaves `store` unasked.
void LoadPicture(SceneBase& scene, const std::string& path, std::function<void(std::shared_ptr<SpriteAsset>)> store) {
    // `store` runs only while the scene lives and with a real picture, which is why the callbacks
    // below use `self` without testing it again. A failed load becomes an empty one, so it ends
    // its task without an error.
    Ref<SceneBase> self(&scene);
    scene.loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>(path)
                                     .Select([self, store](const std::shared_ptr<SpriteAsset>& sprite) {
                                         if (self && sprite) {
                                             store(sprite);
                                         }
                                         return Signal{};
                                     })
                                     .CatchToEmpty()
                                     .LastOrNone());
}

void Show(Image* image, const std::shared_ptr<const SpriteAsset>& sprite) {
    if (image) {
        image->sprite = sprite;
        // Full white draws the picture in its own colors and undoes the zero alpha that Clear
        // leaves.
        image->color = {1, 1, 1, 1};
    }
}

void Clear(Image* image) {
    if (image) {
        // Only the alpha goes to 0; the old sprite stays on the image, unseen, until Show replaces
        // it.
        image->color = {1, 1, 1, 0};
    }
}

} // namespace

void ResearchCenterScene::Reflect(TypeBuilder<ResearchCenterScene>& type) {
    type.Base<SceneBase>().Field("background", &ResearchCenterScene::background);
}

void ResearchCenterScene::AddLoadTask() {
    backgroundSprites.clear();
    Clear(background.Get());
    Ref<ResearchCenterScene> self(this);
    // The room's own picture is shown as soon as it arrives. The common one below is only kept, as
    // index 1, until ChangeBackground(1) asks for it.
    LoadPicture(*this, "backgrounds/ResearchCenter/BG", [self](std::shared_ptr<SpriteAsset> sprite) {
        self->backgroundSprites[0] = sprite;
        Show(self->background.Get(), sprite);
    });
    LoadPicture(*this, "backgrounds/Common/CommonBG",
                [self](std::shared_ptr<SpriteAsset> sprite) { self->backgroundSprites[1] = sprite; });
}

void ResearchCenterScene::OnFinishLoadProcess() {
    // The caches of ships, equipment and lines start empty after each load of the scene; the
    // background pictures just loaded stay.
    shipSprites.clear();
    equipSprites.clear();
    serifs.clear();
}

void ResearchCenterScene::ChangeBackground(int index) {
    auto found = backgroundSprites.find(index);
    // An unknown index leaves the present picture up, unlike SwitchBG, which clears first and then
    // shows nothing.
    if (found != backgroundSprites.end()) {
        Show(background.Get(), found->second);
    }
}

void MaintenanceRoomScene::Reflect(TypeBuilder<MaintenanceRoomScene>& type) {
    type.Base<SceneBase>().Field("background", &MaintenanceRoomScene::background);
}

void MaintenanceRoomScene::AddLoadTask() {
    backgroundSprites.clear();
    Ref<MaintenanceRoomScene> self(this);
    // Only kept here; OnFinishLoadProcess shows it through SwitchBG(0).
    LoadPicture(*this, "backgrounds/MaintenanceRoom/BG",
                [self](std::shared_ptr<SpriteAsset> sprite) { self->backgroundSprites[0] = sprite; });
}

void MaintenanceRoomScene::SwitchBG(int index) {
    Clear(background.Get());
    auto found = backgroundSprites.find(index);
    if (found != backgroundSprites.end()) {
        Show(background.Get(), found->second);
    }
}

void CommunicationRoomScene::Reflect(TypeBuilder<CommunicationRoomScene>& type) {
    type.Base<SceneBase>().Field("background", &CommunicationRoomScene::background);
}

void CommunicationRoomScene::AddLoadTask() {
    Clear(background.Get());
    Ref<CommunicationRoomScene> self(this);
    LoadPicture(*this, "Backgrounds/CommunicationCenter/BG",
                [self](std::shared_ptr<SpriteAsset> sprite) { Show(self->background.Get(), sprite); });
}

} // namespace zorvan
