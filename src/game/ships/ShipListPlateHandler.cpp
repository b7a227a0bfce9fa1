/*
 * Fills one cell of the ship list with a ship and answers a tap on it. SetUI draws the plate,
 * writes the attribute values and then sets whether their group is visible; an empty cell stops
 * after clearing the plate. The shared CommonTempData steers both halves: isShowAttr decides
 * whether attributes show, and isSelectSupport decides whether a tap sends a support ship request
 * or opens the detail screen. The tapped ship's id and the list's scroll position are left in that
 * same object.
 */
#include "game/ships/ShipListPlateHandler.h"

#include "data/ShipType.h"
#include "data/UnitAttr.h"
#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/TextLookup.h"
#include "framework/rpc/RpcManager.h"
#include "game/ships/ShipListGridAdapter.h"
#include "protocol/player/ship.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"

namespace zorvan {

namespace {

// Reads as false while the manager or its common data does not exist, so a tap then takes the
// ordinary detail path.
bool IsSelectSupport() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->commonTempData && temp->commonTempData->isSelectSupport;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

} // namespace

void ShipListPlateHandler::Reflect(TypeBuilder<ShipListPlateHandler>& type) {
    type.Base<ShipPlateBase>()
        .Field("_attrGroup", &ShipListPlateHandler::_attrGroup)
        .Field("_gunPowerLabel", &ShipListPlateHandler::_gunPowerLabel)
        .Field("_torpedoLabel", &ShipListPlateHandler::_torpedoLabel)
        .Field("_armorValue", &ShipListPlateHandler::_armorValue)
        .Field("_gunPowerValue", &ShipListPlateHandler::_gunPowerValue)
        .Field("_torpedoValue", &ShipListPlateHandler::_torpedoValue)
        .Field("_antiAirValue", &ShipListPlateHandler::_antiAirValue);
}

void ShipListPlateHandler::OnDestroy() {
    // The plate's own pending load is dropped before the base tears down its part.
    disposable.Dispose();
    ShipPlateBase::OnDestroy();
}

void ShipListPlateHandler::SetUI() {
    if (!data) {
        // An empty cell shows nothing of the ship it showed before.
        DrawShip(disposable, cachedIcon, false);
        // The early return skips SwitchShowType, so the group has to be hidden here or the last
        // ship's values would stay on an empty cell.
        if (Object* group = _attrGroup.Get()) {
            group->SetActive(false);
        }
        return;
    }
    // No busy marks while the player picks the ship that friends borrow.
    DrawShip(disposable, cachedIcon, !IsSelectSupport());
    // The values are written even while the group is hidden, so a later switch only has to toggle
    // visibility through SwitchShowType.
    SetAttrInfo();
    SwitchShowType();
}

void ShipListPlateHandler::SetAttrInfo() {
    if (!data) {
        return;
    }
    // A ship without master data counts as no carrier. The flag changes only the two captions; the
    // values below are read from the same attributes for either kind.
    bool carrier = data->masterData && data->masterData->ShipType == ShipType::CV;
    if (Label* label = _gunPowerLabel.Get()) {
        label->text = TextLookup::Get(carrier ? "property0003" : "property0002");
    }
    if (Label* label = _torpedoLabel.Get()) {
        label->text = TextLookup::Get(carrier ? "property0006" : "property0005");
    }
    // Each value shown is the sum that ShipWorkDataExtension::Sum makes of the attribute, not one
    // of its parts.
    auto show = [this](Ref<Label>& label, UnitAttr attr) {
        if (Label* value = label.Get()) {
            value->text = std::to_string(ShipWorkDataExtension::Sum(data->GetAttr(attr)));
        }
    };
    show(_armorValue, UnitAttr::MaxHp);
    show(_gunPowerValue, UnitAttr::GunPower);
    show(_torpedoValue, UnitAttr::TorpedoPower);
    show(_antiAirValue, UnitAttr::AntiAir);
}

void ShipListPlateHandler::SwitchShowType() {
    TempDataManager* temp = TempDataManager::instance();
    bool show = temp && temp->commonTempData && temp->commonTempData->isShowAttr;
    if (Object* group = _attrGroup.Get()) {
        group->SetActive(show);
    }
}

void ShipListPlateHandler::OnPointerClick(PointerEvent&) {
    if (!data || !BaseUI::IsInteractable()) {
        return;
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    TutorialPersistentData* tutorial = persistent ? persistent->tutorialPersistentData.get() : nullptr;
    // This check comes before anything is written, so a refused tap leaves the selected ship and
    // the screen as they were. With the tutorial unfinished, a tap on shipId 2 gets the message
    // and a tap on shipId 1 goes on.
    if (tutorial && !tutorial->isTutorialFinished() && data->shipId != 1) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowMessageBox("zuを選択してください");
        }
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    if (common) {
        common->shipIdSelected = data->shipId;
    }
    if (IsSelectSupport()) {
        SetSupport();
    } else {
        if (common) {
            if (ShipListGridAdapter* grid = _adapter.Get()) {
                // The position has to be read before the screen changes, because the list screen
                // empties its grid when it ends.
                common->shipListCachedPosition = grid->NormalizedPosition();
            }
        }
        if (SceneManager* manager = SceneManager::instance()) {
            manager->ChangeScreen(ScreenDefine::eScreenId::ShipDetail, true);
        }
    }
    // Sounds for both paths right after the tap; a support request does not wait for its answer
    // here.
    PlaySE(SoundDefine::eSE::UIClose);
}

void ShipListPlateHandler::SetSupport() {
    if (!data) {
        return;
    }
    // Copied out so that the answer's callback needs neither the plate nor its data, which may
    // belong to another ship by then.
    int32_t shipId = data->shipId;
    proto::ShipReq request;
    request.set_shipid(shipId);
    // A failure has its popup from the call layer; the support ship and the screen stay as they were.
    RpcManager::Send(RpcManager::Factory(&proto::Ship::Stub::PrepareAsyncSetSupportShip, request), true)
        .Subscribe(
            [shipId](const proto::EmptyMessage&) {
                WorkDataManager* work = WorkDataManager::instance();
                if (work && work->playerWorkData) {
                    // The local profile card follows only on success, which keeps it in step with
                    // the server, and it is set before the admiral room opens.
                    work->playerWorkData->profileCard.supportShipId = shipId;
                }
                if (SceneManager* manager = SceneManager::instance()) {
                    manager->ChangeScreen(ScreenDefine::eScreenId::AdmiralRoom);
                }
            },
            [](std::exception_ptr) {});
}

} // namespace zorvan
