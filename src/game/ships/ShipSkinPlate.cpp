/*
 * Shows one costume as a tinted face with a status tag, and passes taps on to the screen above it.
 * SetData stores the id and status that OnClick later reads, so it has to run again whenever the
 * costume's status changes.
 */
#include "game/ships/ShipSkinPlate.h"

#include "core/Format.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "game/ships/ShipProfileScreen.h"
#include "game/ships/ShipSkinScreen.h"

namespace zorvan {

namespace {

/// A costume not owned shows its face greyed.
constexpr Color NotGainTint{0.45f, 0.45f, 0.45f, 1};

} // namespace

void ShipSkinPlate::Reflect(TypeBuilder<ShipSkinPlate>& type) {
    type.Field("shipSkinIcon", &ShipSkinPlate::shipSkinIcon)
        .Field("tagLabel", &ShipSkinPlate::tagLabel)
        .Field("tagFrame", &ShipSkinPlate::tagFrame)
        .Method("OnClick", &ShipSkinPlate::OnClick);
}

void ShipSkinPlate::SetData(int32_t skinId, eSkinStatus status) {
    SkinId = skinId;
    currentStatus = status;
    if (Image* icon = shipSkinIcon.Get()) {
        // Alpha 0 hides the sprite of an earlier binding until the new face has loaded.
        icon->color = Color{1, 1, 1, 0};
        Ref<Image> target = icon;
        Color tint = status == eSkinStatus::NotGain ? NotGainTint : Color{1, 1, 1, 1};
        // Setting the serial disposable drops the load before it. A plate bound to costume 12 and
        // then to 15 cannot receive the late face of 12, or an outdated tint.
        faceLoad.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_FACE_ICON_PATH, skinId, 0))
                         .Subscribe(
                             [target, tint](const std::shared_ptr<SpriteAsset>& sprite) {
                                 if (Image* image = target.Get(); image && sprite) {
                                     image->sprite = sprite;
                                     image->color = tint;
                                 }
                             },
                             [](std::exception_ptr) {}));
    }
    Object* frame = tagFrame.Get();
    Label* label = tagLabel.Get();
    switch (status) {
    case eSkinStatus::InUse:
    case eSkinStatus::NotGain:
        if (frame) {
            frame->SetActive(true);
        }
        if (label) {
            label->SetText(TextLookup::Get(status == eSkinStatus::InUse ? "admiralroom0017" : "admiralroom0018"));
        }
        break;
    case eSkinStatus::Normal:
        if (frame) {
            frame->SetActive(false);
        }
        if (label) {
            label->SetText("");
        }
        break;
    }
}

void ShipSkinPlate::OnClick() {
    // Taps count only in the Normal status; the worn costume and one not owned do nothing.
    if (currentStatus != eSkinStatus::Normal) {
        return;
    }
    // The plate serves two screens. The profile screen is looked for first, and the return keeps
    // one tap from reaching both.
    if (auto* profile = GetObject().GetComponentInParent<ShipProfileScreen>()) {
        profile->ChangeSkin(SkinId);
        return;
    }
    if (auto* screen = GetObject().GetComponentInParent<ShipSkinScreen>()) {
        screen->OnClickSetSkin(SkinId);
    }
}

} // namespace zorvan
