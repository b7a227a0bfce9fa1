/*
 * Drives one emblem picture with its marker and button, for both the strip and the popup's grid.
 * The adapters in EmblemLists.cpp bind a cell to an item by calling SetIcon, SetShowState and
 * SetAction in turn, and may bind the same cell again later, so each call replaces what the
 * earlier binding left.
 */
#include "game/admiral/EmblemCell.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

void EmblemCell::Reflect(TypeBuilder<EmblemCell>& type) {
    type.Field("_icon", &EmblemCell::_icon)
        .Field("_showState", &EmblemCell::_showState)
        .Field("_clickEvent", &EmblemCell::_clickEvent);
}

void EmblemCell::SetIcon(int32_t itemId) {
    Log::Info("[Emblem] SetIcon {}", itemId);
    Image* icon = _icon.Get();
    if (!icon) {
        return;
    }
    // Zero alpha hides the previous emblem's picture until the new one arrives, so a rebound cell
    // does not show the wrong emblem meanwhile.
    icon->color = Color{1, 1, 1, 0};
    Ref<Image> target(icon);
    // A picture that does not load leaves the cell empty.
    _disposable.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, itemId))
                        .Subscribe(
                            [target](const std::shared_ptr<SpriteAsset>& sprite) {
                                if (Image* image = target.Get()) {
                                    image->sprite = sprite;
                                    image->color = Color{1, 1, 1, 1};
                                }
                            },
                            [](std::exception_ptr) {}));
}

void EmblemCell::SetShowState(bool chosen) {
    if (Object* marker = _showState.Get()) {
        marker->SetActive(chosen);
    }
}

void EmblemCell::SetAction(std::function<void()> action) {
    if (Button* button = _clickEvent.Get()) {
        // Without this, a cell bound to three emblems in turn would run three actions on one tap.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

} // namespace zorvan
