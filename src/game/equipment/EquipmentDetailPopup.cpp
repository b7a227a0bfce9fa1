/*
 * Binds one owned piece to the popup's attribute side, collects experience items for it, and turns
 * the player's clicks into server calls for upgrading it or taking it off its ship. The bound
 * piece and the item choice are the shared state: clicks change the choice, and one redraw method
 * turns it into the numbers on screen. Local work data change only when a server reply arrives,
 * after which the popup binds the piece again. Init runs once, and SetData has to come before
 * Open, because the opening layout depends on the bound piece's level. Closing can be refused or
 * delayed.
 */
#include "game/equipment/EquipmentDetailPopup.h"

#include "core/Log.h"
#include "data/model/ShipData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/equipment/EquipmentDetail.h"
#include "game/equipment/EquipmentDetailShipPlate.h"
#include "game/equipment/EquipmentEditScreen.h"
#include "game/equipment/EquipmentItemButton.h"
#include "game/ships/ShipDetailScreen.h"
#include "game/story/TutorialPlayer.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "ui/BaseUI.h"

namespace zorvan {

namespace {

constexpr int MaxLevel = GameDefine::EQUIPMENT_MAX_LV;

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

using StateAccess::Tutorial;

ItemWorkData* Items() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->itemWorkData.get() : nullptr;
}

// A free piece has ShipId 0 and so does not count as busy; the same answer comes back when there
// is no work data manager to ask.
bool IsBusy(int32_t shipId) {
    WorkDataManager* work = WorkDataManager::instance();
    return shipId > 0 && work && work->GetShipState(shipId) != WorkDataManager::eShipState::Idle;
}

void ShowMessage(const std::string& text) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(text);
    }
}

} // namespace

void EquipmentDetailPopup::Reflect(TypeBuilder<EquipmentDetailPopup>& type) {
    type.Base<UIPopupWithAnimationSeq>()
        .Field("equipDetail", &EquipmentDetailPopup::equipDetail)
        .Field("expItemButtons", &EquipmentDetailPopup::expItemButtons)
        .Field("costNum", &EquipmentDetailPopup::costNum)
        .Field("gainExpNum", &EquipmentDetailPopup::gainExpNum)
        .Field("leftSide", &EquipmentDetailPopup::leftSide)
        .Field("rightSide", &EquipmentDetailPopup::rightSide)
        .Field("upgradeEffect", &EquipmentDetailPopup::upgradeEffect)
        .Field("shipPlate", &EquipmentDetailPopup::shipPlate)
        .Method("OnClickReset", &EquipmentDetailPopup::OnClickReset)
        .Method("OnClickUpgrade", &EquipmentDetailPopup::OnClickUpgrade)
        .Method("OnClickShipPlate", &EquipmentDetailPopup::OnClickShipPlate);
}

UIPopup* EquipmentDetailPopup::MakeForShipDetail(const ItemTemplate& from, Object& parent, UIPopup* made,
                                                 const std::shared_ptr<EquipmentWorkData::EquipmentData>& piece) {
    // The cast gives null both for a missing popup and for one of another type, and either way a
    // new one is built. Init runs only on that path, so a reused popup keeps its loaded effect
    // graph and is merely bound to the new piece. Opening is left to the caller.
    auto* popup = dynamic_cast<EquipmentDetailPopup*>(made);
    if (!popup) {
        Object* built = from.Instantiate(parent);
        popup = built ? built->GetComponent<EquipmentDetailPopup>() : nullptr;
        if (!popup) {
            Log::Warning("EquipmentDetailPopup: the ship detail names no equipment detail popup");
            return nullptr;
        }
        popup->Init();
    }
    popup->SetData(piece);
    return popup;
}

void EquipmentDetailPopup::Init() {
    UIPopupWithAnimationSeq::Init();
    playHash = Animator::StringToHash("Play");
    // The screen that opens the popup plays its sound, where there is one.
    playOpenSound = false;
    // The popup stays hidden until Open activates it.
    GetObject().SetActive(false);
    // The callback holds a Ref to the animator and asks it again when the graph arrives, since the
    // load may finish after the animator has gone.
    Ref<Animator> effect = upgradeEffect;
    J::AssetLoader::Load<AnimatorGraph>(UpgradeEffectGraph)
        .Subscribe(
            [effect](const std::shared_ptr<AnimatorGraph>& graph) {
                if (Animator* animator = effect.Get()) {
                    animator->graph = graph;
                }
            },
            [](std::exception_ptr) { Log::Warning("EquipmentDetailPopup: no upgrade effect {}", UpgradeEffectGraph); })
        .AddTo(Lifetime());
}

// A null piece, or one without master data, is still stored, but nothing is redrawn, so the labels
// keep their last values.
void EquipmentDetailPopup::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> piece) {
    equipData = std::move(piece);
    if (!equipData || !equipData->masterdata) {
        return;
    }
    if (EquipmentDetail* detail = equipDetail.Get()) {
        detail->SetData(equipData);
    }
    // The choice must be reset before the redraw below, which reads its preview and cost.
    // Resetting also drops the items chosen for the piece shown before.
    choice.Reset(equipData->Exp, equipData->Lv, ZorvanUtility::GetEquipExp(equipData->masterdata->Rarity));
    SetGrowthNumInMiddle();
    ShowShipPlate();
}

void EquipmentDetailPopup::ShowShipPlate() {
    EquipmentDetailShipPlate* plate = shipPlate.Get();
    if (!plate) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    auto ship = equipData && equipData->ShipId > 0 && work && work->shipWorkData
                    ? work->shipWorkData->GetShipData(equipData->ShipId)
                    : nullptr;
    if (ship) {
        plate->SetData(std::move(ship), true);
    } else {
        // Reached for a free piece, and also when the ship's data cannot be found. The plate is
        // first unbound from its earlier ship and then switched to its empty look.
        plate->SetData(nullptr, false);
        plate->SetEmpty();
    }
}

void EquipmentDetailPopup::Rebind(std::shared_ptr<EquipmentWorkData::EquipmentData> piece, bool keepItems) {
    EquipmentDetail* detail = equipDetail.Get();
    // The switch is read before the piece is bound again and put back afterwards, so a lock change
    // not yet sent survives for OnClose to compare. Without an attribute side there is nothing to
    // keep.
    std::optional<bool> lock = detail ? std::optional<bool>(detail->lockOn) : std::nullopt;
    if (!keepItems) {
        // This path resets the choice through SetData, which suits an upgrade whose items are
        // spent. The other path leaves the choice alone and skips a null piece.
        SetData(std::move(piece));
    } else if (piece) {
        equipData = std::move(piece);
        if (detail) {
            detail->SetData(equipData);
        }
        ShowShipPlate();
    }
    if (detail && lock) {
        detail->lockOn = *lock;
        detail->ShowLock();
    }
    if (keepItems) {
        // The panel shows the piece as the chosen items would make it again.
        SetGrowthNumInMiddle();
    }
}

// Redraws everything that depends on the choice and has to be called after each change to it. The
// preview is a total, not a gain: with 300 experience on the piece and a preview of 450, the
// attribute side is given 450 and the gain label shows 150.
void EquipmentDetailPopup::SetGrowthNumInMiddle() {
    int32_t exp = choice.PreviewExp();
    if (EquipmentDetail* detail = equipDetail.Get()) {
        detail->SetExp(exp);
    }
    if (Label* gain = gainExpNum.Get()) {
        gain->SetText(std::to_string(exp - (equipData ? equipData->Exp : 0)));
    }
    if (Label* cost = costNum.Get()) {
        cost->SetText(std::to_string(choice.Cost()));
    }
    ItemWorkData* items = Items();
    size_t i = 0;
    for (const auto& [id, count] : choice.useItemNum) {
        // Buttons are paired with items by position: the first button shows the first entry of
        // useItemNum, and so on. The index moves on before the null check, so a missing button
        // does not shift the later pairs.
        EquipmentItemButton* button = i < expItemButtons.size() ? expItemButtons[i].Get() : nullptr;
        ++i;
        if (!button) {
            continue;
        }
        if (Label* owned = button->itemNumLabel.Get()) {
            owned->SetText(std::to_string(items ? items->GetItemAmount(id) : 0));
        }
        if (Object* frame = button->itemSelectNumFrame.Get()) {
            frame->SetActive(count > 0);
        }
        if (Label* chosen = button->itemSelectNumLabel.Get()) {
            chosen->SetText(std::to_string(count));
        }
    }
}

void EquipmentDetailPopup::OnClickItem(int32_t itemId) {
    ItemWorkData* items = Items();
    int64_t coins = items ? items->GetItemAmount(GameDefine::GOLD_ID) : 0;
    int32_t owned = items ? items->GetItemAmount(itemId) : 0;
    // TryAdd judges the tap from the coin balance and the owned amount, both 0 when there is no
    // item data. A refused tap only plays the error sound, with no redraw.
    if (!choice.TryAdd(itemId, coins, owned)) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    SetGrowthNumInMiddle();
    PlaySE(SoundDefine::eSE::ClickOK);
}

void EquipmentDetailPopup::OnClickReset() {
    choice.Clear();
    SetGrowthNumInMiddle();
}

void EquipmentDetailPopup::OnClickUpgrade() {
    if (!equipData || choice.Total() == 0) {
        return;
    }
    // The ship's state is checked before the tutorial phase is touched, so a refused upgrade
    // leaves the tutorial where it was.
    if (IsBusy(equipData->ShipId)) {
        ShowMessage(TextLookup::Get("equip0011"));
        return;
    }
    proto::EquipmentUpgradeReq request;
    request.set_equipuuid(equipData->Uuid);
    for (const auto& [id, count] : choice.useItemNum) {
        (*request.mutable_materialmap())[id] = count;
    }
    std::optional<int> step;
    if (TutorialPersistentData* tutorial = Tutorial()) {
        // Decided before the phase moves on; saved before the call, so that the phase holds even when it fails.
        step = tutorial->GetTutorialStep(eTutorialCall::EquipmentUpgrade);
        if (step) {
            tutorial->currentPhase = eTutorialPhase::phase13;
            tutorial->Save();
        }
    }
    // Items, cost and uuid are copied because the choice can still change while the call is under
    // way; the reply must deduct what was sent, not what is chosen by then.
    auto used = choice.useItemNum;
    int32_t coins = choice.Cost();
    std::string uuid = equipData->Uuid;
    Ref<EquipmentDetailPopup> self(this);
    PurchaseCall(&proto::Equipment::Stub::PrepareAsyncUpgrade, request, step)
        .Subscribe([self, used, coins, uuid](const proto::EquipmentStatus& reply) {
            WorkDataManager* work = WorkDataManager::instance();
            if (!work || !work->itemWorkData || !work->equipmentWorkData) {
                return;
            }
            // Stock and piece are updated before the popup is bound again, since the redraw reads
            // the owned amounts from here. An item used twice is booked as a change of -2.
            for (const auto& [id, count] : used) {
                work->itemWorkData->ChangeItemAmount(id, -count);
            }
            work->itemWorkData->ChangeItemAmount(GameDefine::GOLD_ID, -coins);
            work->equipmentWorkData->UpdateEquipData(reply);
            EquipmentDetailPopup* popup = self.Get();
            if (!popup) {
                return;
            }
            popup->Rebind(work->equipmentWorkData->GetEquipmentData(uuid), false);
            if (Animator* effect = popup->upgradeEffect.Get()) {
                // Open hides the effect's object, so it is activated here before the trigger is
                // set.
                effect->GetObject().SetActive(true);
                effect->SetTrigger(popup->playHash);
            }
            PlaySE(SoundDefine::eSE::GradeUp);
        })
        .AddTo(Lifetime());
}

void EquipmentDetailPopup::OnClickShipPlate() {
    if (!equipData || equipData->ShipId == 0) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    if (IsBusy(equipData->ShipId)) {
        PlaySE(SoundDefine::eSE::ClickError);
        ShowMessage(TextLookup::Get("equip0011"));
        return;
    }
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        return;
    }
    Ref<EquipmentDetailPopup> self(this);
    // The piece is taken off only from the confirm callback, which looks the popup up again
    // because it may be gone by the time the player answers.
    layer->ShowConfirmationPopup(
        TextLookup::Get("equip0012"),
        [self] {
            if (EquipmentDetailPopup* popup = self.Get()) {
                popup->RemoveEquip();
            }
        },
        nullptr, false);
}

void EquipmentDetailPopup::RemoveEquip() {
    if (!equipData) {
        return;
    }
    proto::ChangeShipEquipmentReq request;
    request.set_targetship(equipData->ShipId);
    (*request.mutable_equipmentchange())[equipData->Uuid] = -1;
    // The reply handler shares ownership of the piece, so it stays valid until the answer comes.
    auto piece = equipData;
    Ref<EquipmentDetailPopup> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Equipment::Stub::PrepareAsyncChangeEquipment, request), true)
        .Subscribe([self, piece](const proto::EmptyMessage&) {
            WorkDataManager* work = WorkDataManager::instance();
            // The ship has to be looked up while ShipId still names it; the field is zeroed
            // further down. The slot's entry stays in equipDict with an empty uuid, and the search
            // ends at the first match.
            if (auto ship = work && work->shipWorkData ? work->shipWorkData->GetShipData(piece->ShipId) : nullptr) {
                for (auto& [slot, held] : ship->equipDict) {
                    if (held == piece->Uuid) {
                        held.clear();
                        break;
                    }
                }
            }
            // Zeroed before the popup is bound again, so that ShowShipPlate finds a free piece and
            // empties the plate.
            piece->ShipId = 0;
            EquipmentDetailPopup* popup = self.Get();
            if (!popup) {
                return;
            }
            // Only the attribute side learns that the piece is free; the items chosen for an upgrade stay.
            popup->Rebind(piece, true);
            if (EquipmentEditScreen* edit = popup->GetWorld().FindObjectOfType<EquipmentEditScreen>()) {
                edit->OnRemoveFromShip(piece->Uuid);
            }
        })
        .AddTo(Lifetime());
}

void EquipmentDetailPopup::Open() {
    if (Animator* effect = upgradeEffect.Get()) {
        effect->GetObject().SetActive(false);
    }
    GetObject().SetActive(true);
    // At the level cap there is nothing to upgrade: the right side is hidden and the left side
    // moves from x -330 to -50, towards the middle.
    bool top = equipData && equipData->Lv >= MaxLevel;
    if (RectTransform* left = leftSide.Get()) {
        left->SetAnchoredPosition(top ? glm::vec2(-50, 49) : glm::vec2(-330, 49));
    }
    if (Object* right = rightSide.Get()) {
        right->SetActive(!top);
    }
    UIPopupWithAnimationSeq::Open();
}

void EquipmentDetailPopup::Close() {
    TutorialPersistentData* tutorial = Tutorial();
    // In this phase a piece at level 1 keeps the popup open with a message, while one at level 2
    // lets it close. A successful call to OnClickUpgrade is not what ends the phase; the phase
    // moves on when the request is made.
    if (tutorial && tutorial->currentPhase == eTutorialPhase::phase12 && equipData && equipData->Lv <= 1) {
        ShowMessage("装備を強化してください");
        return;
    }
    if (tutorial && tutorial->currentPhase == eTutorialPhase::phase13) {
        // The ship detail's guidance goes on from here; without that screen there is nothing to play.
        TutorialPlayer* guide = nullptr;
        if (ShipDetailScreen* screen = GetWorld().FindObjectOfType<ShipDetailScreen>()) {
            auto found = screen->tutorialPlayers.find(2);
            guide = found != screen->tutorialPlayers.end() ? found->second.Get() : nullptr;
        }
        if (guide) {
            guide->PlayList();
        } else {
            Log::Warning("EquipmentDetailPopup: no ship detail screen to guide the tutorial");
        }
    }
    EquipmentDetail* detail = equipDetail.Get();
    Ref<EquipmentDetailPopup> self(this);
    // OnClose may run this only after the server has taken the lock change, hence the fresh look
    // at the popup. The qualified call goes straight to the base class; a plain Close would enter
    // this override again and repeat the tutorial checks.
    auto close = [self] {
        if (EquipmentDetailPopup* popup = self.Get()) {
            popup->UIPopupWithAnimationSeq::Close();
        }
    };
    if (detail) {
        detail->OnClose(close);
    } else {
        close();
    }
}

} // namespace zorvan
