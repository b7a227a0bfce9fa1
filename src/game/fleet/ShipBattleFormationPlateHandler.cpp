/*
 * Sorts a fleet member into one of three looks by comparing its hit points with a fifth of its
 * maximum: a sunk mask, a pulsing low-hit-point mask, or neither. The tap handler uses the same
 * threshold and, if a revival item is in stock, hands the ship's id and a redraw callback to the
 * function stored through SetAction. The flagship mark depends on the slot number, so it is
 * refreshed both by SetUI and whenever a slot announces a new number.
 */
#include "game/fleet/ShipBattleFormationPlateHandler.h"

#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/util/UtilityGraphics.h"
#include "game/fleet/FleetPlateCommon.h"
#include "game/fleet/FleetShipParts.h"
#include "ui/BaseUI.h"

namespace zorvan {

using namespace FleetPlateCommon;

void ShipBattleFormationPlateHandler::Reflect(TypeBuilder<ShipBattleFormationPlateHandler>& type) {
    type.Base<ShipDeckPlateControlBase>()
        .Field("parts", &ShipBattleFormationPlateHandler::parts)
        .Field("_supportMark", &ShipBattleFormationPlateHandler::_supportMark)
        .Field("_lowHpMask", &ShipBattleFormationPlateHandler::_lowHpMask)
        .Field("_sinkMask", &ShipBattleFormationPlateHandler::_sinkMask)
        .Field("_flagShipMark", &ShipBattleFormationPlateHandler::_flagShipMark);
}

// With a maximum of 48 the product is 9.6 and the result 9, so a ship at 8 hit points is below it
// and one at 9 is not.
int32_t ShipBattleFormationPlateHandler::Threshold(const ShipWorkData::ShipData& ship) {
    float total = static_cast<float>(ShipWorkDataExtension::Sum(ship.GetAttr(UnitAttr::MaxHp)));
    return static_cast<int32_t>(total * 0.2f);
}

// The base Start must run as well, because it finds the container plates are dragged in. A swap
// changes the slot number without calling SetUI, and the subscription moves the flagship mark
// then.
void ShipBattleFormationPlateHandler::Start() {
    ShipDeckPlateControlBase::Start();
    Ref<ShipBattleFormationPlateHandler> self(this);
    indexSubject
        .Subscribe([self](int32_t slot) {
            if (ShipBattleFormationPlateHandler* plate = self.Get()) {
                Shown(plate->_flagShipMark, plate->data && slot == 1);
            }
        })
        .AddTo(Lifetime());
}

void ShipBattleFormationPlateHandler::SetAction(std::function<void(int32_t, std::function<void()>)> openRevivePopup) {
    _openRevivePopup = std::move(openRevivePopup);
}

void ShipBattleFormationPlateHandler::SetUI() {
    if (FleetShipParts* shown = parts.Get()) {
        shown->Show(data, true, isSupport);
        shown->LoadPicture(data);
    }
    CanvasGroup* group = _canvasGroup.Get();
    if (group) {
        group->SetAlpha(data ? 1.0f : 0.0f);
        group->blocksRaycasts = data != nullptr;
    }
    Image* lowHp = _lowHpMask.Get();
    if (data) {
        const int32_t threshold = Threshold(*data);
        // Sunk is tested first, since zero hit points would normally pass the next test too. With
        // a maximum of 100, 0 shows the sunk mask, 1 to 19 the pulsing one, and 20 or more
        // neither.
        if (data->hp < 1) {
            Shown(_sinkMask, true);
            if (lowHp) {
                lowHp->GetObject().SetActive(false);
            }
        } else if (data->hp < threshold) {
            if (lowHp) {
                // SetUI can run again while the mask is pulsing. The old loop is killed so that
                // two animations don't drive one image, and the colour is reset because the old
                // loop may have stopped half faded.
                if (_loopSeq) {
                    _loopSeq.Kill();
                }
                lowHp->color = {1, 1, 1, 1};
                lowHp->GetObject().SetActive(true);
                _loopSeq = Utility::FadeLoopAnimation(*lowHp, 1.0f);
                _loopSeq.SetOwner(*this);
            }
            Shown(_sinkMask, false);
        } else {
            if (lowHp) {
                lowHp->GetObject().SetActive(false);
            }
            Shown(_sinkMask, false);
        }
        Shown(_flagShipMark, index == 1);
    }
    Shown(_supportMark, isSupport);
}

void ShipBattleFormationPlateHandler::OnPointerClick(PointerEvent&) {
    if (!data || data->hp >= Threshold(*data)) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->itemWorkData || work->itemWorkData->GetItemAmount(GameDefine::REVIVAL_ITEM_ID) < 1) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowErrorPopup(TextLookup::Get("error0010"), TextLookup::Get("map0014"));
        }
        return;
    }
    if (_openRevivePopup) {
        Ref<ShipBattleFormationPlateHandler> self(this);
        // The support ship goes by the friend key instead of its ship id. The redraw callback
        // holds a Ref, so it does nothing if the plate is gone by the time the popup calls it.
        _openRevivePopup(isSupport ? DeckDefine::FriendKey : data->shipId, [self] {
            if (ShipBattleFormationPlateHandler* plate = self.Get()) {
                plate->SetUI();
            }
        });
    }
}

} // namespace zorvan
