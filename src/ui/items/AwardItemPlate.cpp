/*
 * Adds two things to the common plate: an empty-slot view, and an endless fade between two
 * pictures for a ship entry that carries an item id. SetUI clears what the previous entry left,
 * lets the base class fill the plate and then starts a second load. The two load callbacks just
 * set flags; Update starts the fade once both are up.
 */
#include "ui/items/AwardItemPlate.h"

#include "core/Format.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

void AwardItemPlate::Reflect(TypeBuilder<AwardItemPlate>& type) {
    type.Base<CommonItemPlate>()
        .Field("views", &AwardItemPlate::views)
        .Field("none", &AwardItemPlate::none)
        .Field("shipItemIcon", &AwardItemPlate::shipItemIcon);
}

void AwardItemPlate::SetUI() {
    // A recycled row starts clean: the switch of the entry it showed before ends, and its item icon goes.
    switchSequence.Kill();
    switchSequence = Sequence();
    waitingForSwitch = false;
    shipItemLoad.Set(Disposable());
    if (Image* second = shipItemIcon.Get()) {
        second->color = Color{1, 1, 1, 0};
        second->GetObject().SetActive(false);
    }
    if (!HasEntry()) {
        if (Object* content = views.Get()) {
            content->SetActive(false);
        }
        if (Object* empty = none.Get()) {
            empty->SetActive(true);
        }
        return;
    }
    if (Object* content = views.Get()) {
        content->SetActive(true);
    }
    if (Object* empty = none.Get()) {
        empty->SetActive(false);
    }
    itemIconLoaded = false;
    // For an entry with an icon path this also resets the face's alpha, which a switch killed
    // halfway may have left partly faded.
    CommonItemPlate::SetUI();
    if (data.type != GameDefine::eAwardType::Ship || data.shipItemId == 0 || !shipItemIcon) {
        return;
    }
    Ref<AwardItemPlate> self(this);
    shipItemLoad.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, data.shipItemId))
                         .Subscribe(
                             [self](const std::shared_ptr<SpriteAsset>& sprite) {
                                 AwardItemPlate* plate = self.Get();
                                 if (!plate || !plate->shipItemIcon) {
                                     return;
                                 }
                                 plate->shipItemIcon->sprite = sprite;
                                 plate->itemIconLoaded = true;
                             },
                             [](std::exception_ptr) {}));
    // Set after subscribing, which also works if the load has already delivered: Update tests the
    // flags, not the moment they change.
    waitingForSwitch = true;
}

void AwardItemPlate::Update() {
    if (waitingForSwitch && iconLoaded && itemIconLoaded) {
        // Lowered first, so the start is tried once per entry, even if StartSwitch finds an image
        // missing.
        waitingForSwitch = false;
        StartSwitch();
    }
}

void AwardItemPlate::StartSwitch() {
    Image* face = _icon.Get();
    Image* item = shipItemIcon.Get();
    if (!face || !item) {
        return;
    }
    item->GetObject().SetActive(true);
    item->color = Color{1, 1, 1, 0};
    switchSequence = Tweens::NewSequence(GetWorld());
    // Four fades of 1 s run in a row: face out, item in, item out, face in. They end with the item
    // transparent and the face opaque, as the loop began, so it repeats without a jump.
    switchSequence.Append(Tweens::Fade(*face, 0, 1))
        .Append(Tweens::Fade(*item, 1, 1))
        .Append(Tweens::Fade(*item, 0, 1))
        .Append(Tweens::Fade(*face, 1, 1))
        .SetLoops(-1);
    switchSequence.SetOwner(*this);
}

} // namespace zorvan
