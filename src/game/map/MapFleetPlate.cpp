/*
 * Draws one ship of the fleet panel from a shared ship record and turns a tap on a badly damaged
 * ship into a request to revive it. SetData stores the record and redraws; SetUI can also run
 * alone, since it reads the record afresh. A tap passes checks on the ship and on the held revival
 * items before it reaches the opener given through SetAction, which also receives a callback that
 * redraws the plate. The icon arrives later than the rest, through a load kept in iconLoad.
 */
#include "game/map/MapFleetPlate.h"

#include "core/Format.h"
#include "data/master/Ship.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "game/map/LaneMapRules.h"
#include "game/map/MapDialogs.h"
#include "ui/widgets/InputGate.h"

#include <algorithm>

namespace zorvan {

void MapFleetPlate::Reflect(TypeBuilder<MapFleetPlate>& type) {
    type.Field("_icon", &MapFleetPlate::_icon)
        .Field("_level", &MapFleetPlate::_level)
        .Field("_name", &MapFleetPlate::_name)
        .Field("_hpBar", &MapFleetPlate::_hpBar)
        .Field("_hpLabel", &MapFleetPlate::_hpLabel)
        .Field("_lowHpMark", &MapFleetPlate::_lowHpMark)
        .Field("_sunkMark", &MapFleetPlate::_sunkMark)
        .Field("_supportMark", &MapFleetPlate::_supportMark)
        .Field("_content", &MapFleetPlate::_content)
        .Field("_empty", &MapFleetPlate::_empty);
}

namespace {

int64_t MaxHp(const ShipWorkData::ShipData& ship) {
    return ShipWorkDataExtension::Sum(ship.GetAttr(UnitAttr::MaxHp));
}

} // namespace

void MapFleetPlate::SetData(std::shared_ptr<ShipWorkData::ShipData> ship) {
    data = std::move(ship);
    SetUI();
}

void MapFleetPlate::SetUI() {
    if (Object* content = _content.Get()) {
        content->SetActive(data != nullptr);
    }
    if (Object* empty = _empty.Get()) {
        empty->SetActive(data == nullptr);
    }
    if (Object* mark = _supportMark.Get()) {
        mark->SetActive(data && isSupport);
    }
    // An empty slot ends here: its labels and icon keep their last values under the hidden
    // content.
    if (!data) {
        return;
    }
    int64_t maxHp = MaxHp(*data);
    if (Label* level = _level.Get()) {
        level->SetText(Format("Lv.{0}", data->level));
    }
    if (Label* name = _name.Get()) {
        auto master = data->GetMasterData();
        name->SetText(master ? master->ShipName : std::string());
    }
    // Hit points of 30 out of 120 fill 0.25 of the bar. A maximum of 0 gives an empty bar instead
    // of a division by zero.
    if (Image* bar = _hpBar.Get()) {
        bar->fillAmount =
            maxHp > 0 ? std::clamp(static_cast<float>(data->hp) / static_cast<float>(maxHp), 0.0f, 1.0f) : 0;
    }
    if (Label* hp = _hpLabel.Get()) {
        hp->SetText(Format("{0}/{1}", data->hp, maxHp));
    }
    if (Object* sunk = _sunkMark.Get()) {
        sunk->SetActive(data->hp <= 0);
    }
    // The two marks exclude each other: at 0 hit points only the sunk mark shows, whatever
    // CanRevive says.
    if (Object* low = _lowHpMark.Get()) {
        low->SetActive(data->hp > 0 && LaneMapRules::CanRevive(data->hp, maxHp));
    }
    // A skin id of 0 stands for no skin, so the ship's own id picks the picture.
    int32_t skin = data->currentSkinId != 0 ? data->currentSkinId : data->shipId;
    if (skin != shownIcon) {
        // Remembered before the picture arrives, so that redraws with the same skin start no
        // second load.
        shownIcon = skin;
        Ref<MapFleetPlate> self(this);
        iconLoad.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_ICON_S_PATH, skin))
                         .CatchToEmpty()
                         .Subscribe([self](const std::shared_ptr<SpriteAsset>& sprite) {
                             if (self) {
                                 if (Image* icon = self->_icon.Get()) {
                                     icon->sprite = sprite;
                                 }
                             }
                         }));
    }
}

void MapFleetPlate::OnPointerClick(PointerEvent& event) {
    event.used = true;
    if (!data || !InputGate::IsInteractable()) {
        return;
    }
    if (!LaneMapRules::CanRevive(data->hp, MaxHp(*data))) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // A missing manager or item store counts as holding none, which leads to the error popup.
    int32_t held = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(GameDefine::REVIVAL_ITEM_ID) : 0;
    if (held <= 0) {
        MapDialogs::Error(TextLookup::Get("error0010"), TextLookup::Get("map0014"));
        return;
    }
    if (!reviveOpener) {
        return;
    }
    // The redraw may be called long after the tap, so it goes through a reference that is tested
    // first.
    Ref<MapFleetPlate> self(this);
    reviveOpener(isSupport ? -1 : data->shipId, [self] {
        if (self) {
            self->SetUI();
        }
    });
}

} // namespace zorvan
