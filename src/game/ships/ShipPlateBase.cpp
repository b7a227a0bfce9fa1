/*
 * Draws a ship on a plate: fills the plate's parts, finds the one that holds her picture and loads
 * the sprite for it. `SetUI` calls `DrawShip` with the plate's own load slot and cached image. The
 * slot holds one load at a time, and `DrawShip` replaces or clears it before it returns, whichever
 * way it leaves.
 */
#include "game/ships/ShipPlateBase.h"

#include "core/Format.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

void ShipPlateBase::Reflect(TypeBuilder<ShipPlateBase>& type) {
    type.Field("contents", &ShipPlateBase::contents);
}

void ShipPlateBase::SetUI() {
    DrawShip(disposable, cachedIcon, true);
}

void ShipPlateBase::DrawShip(SerialDisposable& load, Ref<Image>& icon, bool setMark) {
    ZorvanUtility::SetShipUIContents(contents, data, setMark, false);
    const ShipUIContent* picture = nullptr;
    for (const ShipUIContent& content : contents) {
        if (content.uIContents == ShipUIContent::eUIContent::ShipIcon ||
            content.uIContents == ShipUIContent::eUIContent::ShipFaceIcon) {
            picture = &content;
            break;
        }
    }
    if (!picture || !picture->obj) {
        load.Set(Disposable());
        return;
    }
    // A plate without a ship hides its picture, and clearing the slot keeps the sprite of an
    // earlier ship from landing on it.
    if (!data) {
        picture->obj->SetActive(false);
        load.Set(Disposable());
        return;
    }
    picture->obj->SetActive(true);
    // The found image is kept between drawings, so a plate bound again skips the component lookup.
    if (!icon) {
        icon = picture->obj->GetComponent<Image>();
    }
    std::string path = picture->uIContents == ShipUIContent::eUIContent::ShipIcon
                           ? Format(GameDefine::SHIP_ICON_L_PATH, data->currentSkinId)
                           : Format(GameDefine::SHIP_FACE_ICON_PATH, data->currentSkinId, 0);
    Ref<Image> target = icon;
    // A late picture of the ship shown before never lands: setting the new load cancels the old one.
    load.Set(J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target](const std::shared_ptr<SpriteAsset>& sprite) {
            // The image may be gone by the time the sprite arrives. A failed load is ignored and
            // leaves the image as it was.
            if (Image* image = target.Get()) {
                image->sprite = sprite;
                image->color = Color{1, 1, 1, 1};
            }
        },
        [](std::exception_ptr) {}));
}

} // namespace zorvan
