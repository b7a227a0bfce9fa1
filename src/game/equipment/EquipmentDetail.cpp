/*
 * Fills the detail panel of one equipment piece. `SetData` is the way in: it keeps the piece in
 * `data`, writes the labels and pictures, and starts loads for the wearer's face and the skill
 * text. Those arrive later and are dropped when `data` has moved on to another piece. The lock
 * toggle changes only `lockOn`; `OnClose` compares it with the piece, sends a difference to the
 * server and calls back after the answer.
 */
#include "game/equipment/EquipmentDetail.h"

#include "battle/units/SkillLogic.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ShipTypeClass.h"
#include "data/model/ZorvanUtility.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "data/state/ships/EquipmentUpgradeChoice.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/equipment/EquipIcon.h"
#include "game/ships/SkillLogicAssets.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "ui/items/ItemSprites.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/RarityController.h"
#include "ui/widgets/SingleToggle.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

// From this level on the bar is full and no next threshold is looked up.
constexpr int MaxLevel = 10;
/// The face shows a second before the turns begin; each fade of the face or the kind's icon is 1.5 s.
constexpr float FaceHold = 1.0f;
constexpr float FaceFade = 1.5f;

// A label the template doesn't hold is skipped, so callers needn't check.
void Set(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

/// "{0}%" of a figure in tenths of a percent, in its shortest decimal form (1250 is 125%, 125 is 12.5%).
std::string Percent(int32_t tenths) {
    return fmt::format("{}%", static_cast<double>(tenths) / 10.0);
}

constexpr Color UsedFrame{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color EmptyFrame{0.5f, 0.5f, 0.5f, 1.0f};

// The default `UnitAttr` value stands for no bonus: both texts are emptied and the frame is
// greyed, which also clears what the piece shown before had there.
void SetBonus(const Ref<Label>& type, const Ref<Label>& value, const Ref<Image>& frame, UnitAttr attr, int amount,
              bool aircraft) {
    const bool used = attr != UnitAttr{};
    Set(type, used ? ZorvanUtility::GetString(attr, aircraft) : std::string());
    Set(value, used ? ZorvanUtility::GetValueString(attr, amount) : std::string());
    if (Image* shown = frame.Get()) {
        shown->color = used ? UsedFrame : EmptyFrame;
    }
}

} // namespace

void EquipmentDetail::Reflect(TypeBuilder<EquipmentDetail>& type) {
    type.Field("equipTypeIcon", &EquipmentDetail::equipTypeIcon)
        .Field("equipTypeSprites", &EquipmentDetail::equipTypeSprites)
        .Field("charaIcon", &EquipmentDetail::charaIcon)
        .Field("rarityFrame", &EquipmentDetail::rarityFrame)
        .Field("charaRarity", &EquipmentDetail::charaRarity)
        .Field("charaGroup", &EquipmentDetail::charaGroup)
        .Field("equipTypeGroup", &EquipmentDetail::equipTypeGroup)
        .Field("damageTypeLabel", &EquipmentDetail::damageTypeLabel)
        .Field("equipName", &EquipmentDetail::equipName)
        .Field("expBar", &EquipmentDetail::expBar)
        .Field("expLabel", &EquipmentDetail::expLabel)
        .Field("costLabel", &EquipmentDetail::costLabel)
        .Field("equipRarityFrame", &EquipmentDetail::equipRarityFrame)
        .Field("equipIconFrame", &EquipmentDetail::equipIconFrame)
        .Field("equipIcon", &EquipmentDetail::equipIcon)
        .Field("equipLevelFrame", &EquipmentDetail::equipLevelFrame)
        .Field("equipLevelLabel", &EquipmentDetail::equipLevelLabel)
        .Field("equipRarity", &EquipmentDetail::equipRarity)
        .Field("growthType1", &EquipmentDetail::growthType1)
        .Field("growthValue1", &EquipmentDetail::growthValue1)
        .Field("growthType1Frame", &EquipmentDetail::growthType1Frame)
        .Field("growthType2", &EquipmentDetail::growthType2)
        .Field("growthValue2", &EquipmentDetail::growthValue2)
        .Field("growthType2Frame", &EquipmentDetail::growthType2Frame)
        .Field("additionalStatusType1", &EquipmentDetail::additionalStatusType1)
        .Field("additionalStatusValue1", &EquipmentDetail::additionalStatusValue1)
        .Field("additionalStatusType1Frame", &EquipmentDetail::additionalStatusType1Frame)
        .Field("additionalStatusType2", &EquipmentDetail::additionalStatusType2)
        .Field("additionalStatusValue2", &EquipmentDetail::additionalStatusValue2)
        .Field("additionalStatusType2Frame", &EquipmentDetail::additionalStatusType2Frame)
        .Field("propertyFrame", &EquipmentDetail::propertyFrame)
        .Field("attackMultiplier", &EquipmentDetail::attackMultiplier)
        .Field("reloadTimeLabel", &EquipmentDetail::reloadTimeLabel)
        .Field("reloadTime", &EquipmentDetail::reloadTime)
        .Field("hitRate", &EquipmentDetail::hitRate)
        .Field("criticalRate", &EquipmentDetail::criticalRate)
        .Field("skillFrame", &EquipmentDetail::skillFrame)
        .Field("skillDescription", &EquipmentDetail::skillDescription)
        .Field("slotType1", &EquipmentDetail::slotType1)
        .Field("slotType2Go", &EquipmentDetail::slotType2Go)
        .Field("slotType2", &EquipmentDetail::slotType2)
        .Field("shipType1GOs", &EquipmentDetail::shipType1GOs)
        .Field("shipType2GOs", &EquipmentDetail::shipType2GOs)
        .Field("shipLabel", &EquipmentDetail::shipLabel)
        .Field("lockButton", &EquipmentDetail::lockButton)
        .Field("lockOnMark", &EquipmentDetail::lockOnMark)
        .Field("lockLabel", &EquipmentDetail::lockLabel);
}

// Links the toggle to `lockOn` for the lifetime of the panel. The piece's own `isLocked` stays as
// it is until `OnClose` has the server's answer.
void EquipmentDetail::Start() {
    Kerzo::SingleToggle* lock = lockButton.Get();
    if (!lock) {
        return;
    }
    Ref<EquipmentDetail> self(this);
    lock->onValueChanged
        .Subscribe([self](bool on) {
            if (EquipmentDetail* detail = self.Get()) {
                detail->lockOn = on;
                detail->ShowLock();
            }
        })
        .AddTo(Lifetime());
}

void EquipmentDetail::StopSequence() {
    if (sequence) {
        sequence.Kill();
        // The handle is emptied after the kill, so another call finds nothing to stop.
        sequence = Sequence();
    }
}

// Shows the kind's icon alone, or the wearer's face taking turns with it. `data` must be set,
// which `SetData` has checked before it calls this.
void EquipmentDetail::ShowWearer(const Equipment& row) {
    StopSequence();
    size_t kind = static_cast<size_t>(row.Type);
    if (Image* icon = equipTypeIcon.Get()) {
        // The kind's number is the index into the sprites. One past their end is logged and leaves
        // the icon's sprite alone.
        if (kind < equipTypeSprites.size()) {
            icon->sprite = equipTypeSprites[kind];
        } else {
            Log::Warning("[EquipmentDetail] no icon for the kind {}", static_cast<int>(row.Type));
        }
    }
    CanvasGroup* face = charaGroup.Get();
    CanvasGroup* type = equipTypeGroup.Get();
    // The state without a wearer is set first. A piece no ship wears, or whose ship isn't in the
    // master data, returns below with it, whatever alpha the last piece's turns had reached.
    if (type) {
        type->SetAlpha(1);
    }
    if (face) {
        face->SetAlpha(0);
    }
    auto ship = data->ShipId > 0 ? MasterDataManager::instance().masterShipData.Get(data->ShipId) : nullptr;
    if (!ship) {
        return;
    }
    if (face) {
        face->SetAlpha(1);
    }
    if (type) {
        type->SetAlpha(0);
    }
    if (RarityController* stars = charaRarity.Get()) {
        stars->SetRarity(ship->Rarity);
    }
    if (Image* frame = rarityFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, ship->Rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    Image* icon = charaIcon.Get();
    if (!icon || !face || !type) {
        return;
    }
    // The group is visible already, so the picture itself is made transparent; otherwise the face
    // of an earlier wearer would show until the new one arrives.
    icon->color = {1, 1, 1, 0};
    Ref<EquipmentDetail> self(this);
    auto shown = data;
    // Ship 12 gives "Ship/12/Face00": the face number is padded to two digits.
    J::AssetLoader::Load<SpriteAsset>(fmt::format("Ship/{}/Face{:02}", data->ShipId, 0))
        .Subscribe(
            [self, shown](const std::shared_ptr<SpriteAsset>& sprite) {
                EquipmentDetail* detail = self.Get();
                // `shown` is the piece the load was started for. If the panel has been given
                // another piece meanwhile, this face belongs to the wrong wearer and is dropped.
                if (!detail || !sprite || detail->data != shown) {
                    return;
                }
                Image* picture = detail->charaIcon.Get();
                CanvasGroup* faceGroup = detail->charaGroup.Get();
                CanvasGroup* typeGroup = detail->equipTypeGroup.Get();
                if (!picture || !faceGroup || !typeGroup) {
                    return;
                }
                picture->sprite = sprite;
                picture->color = {1, 1, 1, 1};
                // Two loads for the same piece both pass the check above, so a sequence may be
                // running already. Without the stop, both would drive the same two alphas.
                detail->StopSequence();
                detail->sequence = FaceTurns(*faceGroup, *typeGroup);
                detail->sequence.SetOwner(*detail);
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

// The fades follow one another and don't overlap: the face goes out before the icon comes in, and
// the other way round. One turn lasts 1 + 4 × 1.5 = 7 s and ends as it began, with the face at 1
// and the icon at 0, so it repeats without a jump.
Sequence EquipmentDetail::FaceTurns(CanvasGroup& face, CanvasGroup& type) {
    Sequence turns = Tweens::NewSequence(face.GetWorld());
    turns.AppendWait(FaceHold)
        .Append(Tweens::Fade(face, 0, FaceFade).SetEase(Ease::Linear))
        .Append(Tweens::Fade(type, 1, FaceFade).SetEase(Ease::Linear))
        .Append(Tweens::Fade(type, 0, FaceFade).SetEase(Ease::Linear))
        .Append(Tweens::Fade(face, 1, FaceFade).SetEase(Ease::Linear));
    turns.SetLoops(-1);
    return turns;
}

// The last mark stands for all types together, the ones before it for single types in the order of
// `ShipTypeClass::All()`. With five marks, 0 to 3 are single types and 4 means all; for
// `ShipTypeFlag::All` only mark 4 is on. Flags without any bit leave every single mark off.
void EquipmentDetail::ShowShipTypes(const std::vector<Ref<Object>>& marks, ShipTypeFlag types) {
    if (marks.empty()) {
        return;
    }
    const bool every = types == ShipTypeFlag::All;
    const auto& all = ShipTypeClass::All();
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        // A mark with no type at its index counts as not held and goes off.
        const bool held = i < all.size() &&
                          (static_cast<uint32_t>(types) & static_cast<uint32_t>(ShipTypeClass::ToFlag(all[i]))) != 0;
        if (Object* mark = marks[i].Get()) {
            mark->SetActive(!every && held);
        }
    }
    if (Object* last = marks.back().Get()) {
        last->SetActive(every);
    }
}

void EquipmentDetail::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> piece) {
    data = std::move(piece);
    StopSequence();
    // The labels keep their content for a missing piece or one without master data. The turns have
    // stopped by then, and loads for an earlier piece no longer match `data`.
    if (!data || !data->masterdata) {
        return;
    }
    const Equipment& row = *data->masterdata;
    ShowWearer(row);
    using Kind = GameDefine::eEquipType;
    // Only these three kinds have weapon figures. They are captioned by their weapon type, other
    // kinds by the kind itself.
    bool weapon = row.Type == Kind::Gun || row.Type == Kind::Torpedo || row.Type == Kind::AirCraft;
    Set(damageTypeLabel, weapon ? ZorvanUtility::GetString(row.WeaponType) : ZorvanUtility::GetString(row.Type));
    Set(equipName, row.Name);
    // Must come before `SetExp` below, which reads the level thresholds of this rarity from the
    // table.
    equipExpTabel = ZorvanUtility::GetEquipExp(row.Rarity);
    if (RarityController* stars = equipRarity.Get()) {
        stars->SetRarity(row.Rarity);
    }
    if (Image* frame = equipRarityFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, row.Rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    if (Image* frame = equipIconFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, row.Rarity, ZorvanUtility::eRaritySpriteType::Background);
    }
    if (Image* icon = equipIcon.Get()) {
        iconLoad.Set(EquipIcon::Load(*icon, row.ImageId));
    }
    SetExp(data->Exp);
    // Starting from the piece's own state means `OnClose` finds no difference unless the toggle is
    // used.
    lockOn = data->isLocked;
    ShowLock();
    Set(costLabel, Format("Cost:<br>{0}", row.Weight));
    bool aircraft = row.Type == Kind::AirCraft;
    SetBonus(additionalStatusType1, additionalStatusValue1, additionalStatusType1Frame, row.AddStatus1,
             row.AddStatusValue1, aircraft);
    SetBonus(additionalStatusType2, additionalStatusValue2, additionalStatusType2Frame, row.AddStatus2,
             row.AddStatusValue2, aircraft);
    Set(slotType1, EquipSlotClass::GetStringJP(row.SlotType1));
    if (Object* second = slotType2Go.Get()) {
        second->SetActive(row.SlotType2 != EquipSlot::None);
    }
    Set(slotType2, EquipSlotClass::GetStringJP(row.SlotType2));
    ShowShipTypes(shipType1GOs, row.ShipType1);
    // Without a second slot the flags are passed empty, so marks left by the piece before go off.
    ShowShipTypes(shipType2GOs, row.SlotType2 != EquipSlot::None ? row.ShipType2 : ShipTypeFlag{});
    std::string wearer;
    if (data->ShipId > 0) {
        auto ship = MasterDataManager::instance().masterShipData.Get(data->ShipId);
        // A ship id the master data doesn't know gives an empty name, which ends in the same text
        // as a piece nobody wears.
        wearer = ship ? ship->ShipName : std::string();
    }
    Set(shipLabel, wearer.empty() ? std::string("未装備") : wearer);
    // A module carries a skill in place of weapon figures.
    const bool module = row.Type == Kind::Module;
    if (Object* frame = skillFrame.Get()) {
        frame->SetActive(module);
    }
    if (Object* figures = propertyFrame.Get()) {
        figures->SetActive(!module);
    }
    ShowSkill(row);
    if (weapon) {
        Set(attackMultiplier, Percent(row.WeaponPowerFactor));
        Set(reloadTimeLabel, TextLookup::Get(aircraft ? "property0055" : "property0009"));
        // The stored figure is divided by 1000 and keeps its fraction: 12500 shows as "12.5".
        Set(reloadTime, fmt::format("{}", static_cast<double>(row.WeaponCooldown) / 1000.0));
        Set(hitRate, Percent(row.WeaponHitRate));
        Set(criticalRate, Percent(row.WeaponCritRate));
    } else if (row.Type == Kind::AAGun || row.Type == Kind::Module) {
        Set(reloadTimeLabel, TextLookup::Get("property0009"));
        Set(attackMultiplier, "");
        Set(reloadTime, "");
        Set(hitRate, "");
        Set(criticalRate, "");
    }
}

// Writes the skill text once its script has loaded. The label is emptied first, so the text of an
// earlier piece doesn't stand there during the load, nor for a piece with no skill, whose script
// id is zero or less.
void EquipmentDetail::ShowSkill(const Equipment& row) {
    Set(skillDescription, "");
    if (row.WeaponSkill <= 0) {
        return;
    }
    Ref<EquipmentDetail> self(this);
    auto shown = data;
    const int32_t script = row.WeaponSkill;
    SkillLogicAssets::LoadScripts({script})
        .Subscribe(
            [self, shown, script](const std::map<int32_t, std::shared_ptr<SkillLogic>>& found) {
                EquipmentDetail* detail = self.Get();
                auto logic = found.find(script);
                // The text is written only if the panel still shows the same piece and the load
                // brought this very script; the map may lack the id or hold null for it.
                if (!detail || detail->data != shown || logic == found.end() || !logic->second) {
                    return;
                }
                if (Label* label = detail->skillDescription.Get()) {
                    label->SetText(logic->second->GetDescription(shown->Lv));
                }
            },
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

// Shows the level, bar and growth values that belong to `exp`. The piece isn't changed, so a
// figure other than its own `Exp` can be shown too.
void EquipmentDetail::SetExp(int exp) {
    if (!data || !data->masterdata) {
        return;
    }
    int lv = EquipmentUpgradeChoice::LevelOf(equipExpTabel, exp);
    if (Object* frame = equipLevelFrame.Get()) {
        frame->SetActive(lv > 0);
    }
    Set(equipLevelLabel, std::to_string(lv));
    float bar = 1;
    // Both thresholds are needed for a bar. With 300 for level 3 and 500 for level 4, an `exp` of
    // 350 at level 3 shows "Next:150" and a bar of 50 / 200 = 0.25.
    if (lv < MaxLevel && equipExpTabel.contains(lv) && equipExpTabel.contains(lv + 1)) {
        int low = equipExpTabel.at(lv);
        int high = equipExpTabel.at(lv + 1);
        Set(expLabel, fmt::format("Next:{}", high - exp));
        // Equal thresholds would divide by zero; they count as a full bar.
        bar = high > low ? static_cast<float>(exp - low) / static_cast<float>(high - low) : 1.0f;
    } else {
        // At the top level, or where the table lacks a threshold, there is no next figure; `bar`
        // keeps its starting value of 1.
        Set(expLabel, TextLookup::Get("equip0010"));
    }
    if (FilledBarHelper* helper = expBar.Get()) {
        helper->SetValue(bar);
    }
    const Equipment& row = *data->masterdata;
    bool aircraft = row.Type == GameDefine::eEquipType::AirCraft;
    // Growth is taken at the level worked out from `exp`, not at the piece's stored level, so it
    // agrees with the level label.
    SetBonus(growthType1, growthValue1, growthType1Frame, row.GrowthType1, data->GetGrowthValue1(lv), aircraft);
    SetBonus(growthType2, growthValue2, growthType2Frame, row.GrowthType2, data->GetGrowthValue2(lv), aircraft);
}

// Brings toggle, mark and caption in line with `lockOn`, both for a new piece and after a tap.
void EquipmentDetail::ShowLock() {
    if (Kerzo::SingleToggle* lock = lockButton.Get()) {
        lock->isOn(lockOn);
    }
    if (Object* mark = lockOnMark.Get()) {
        mark->SetActive(lockOn);
    }
    Set(lockLabel, lockOn ? "ロック中" : "ロック");
}

// With no piece or an unchanged lock, `callback` runs before this returns. Otherwise it waits for
// the server's answer, so the caller mustn't count on it having run. An empty `callback` is
// allowed.
void EquipmentDetail::OnClose(std::function<void()> callback) {
    StopSequence();
    if (!data || lockOn == data->isLocked) {
        if (callback) {
            callback();
        }
        return;
    }
    proto::LockEquipmentReq request;
    request.set_uuid(data->Uuid);
    request.set_islocked(lockOn);
    // Piece and lock state are captured by value, so the answer is written to the piece it was
    // asked for even if the panel shows another by then.
    auto piece = data;
    bool locked = lockOn;
    RpcManager::Send(RpcManager::Factory(&proto::Equipment::Stub::PrepareAsyncLockEquipment, request), true)
        .Subscribe([piece, locked, callback](const proto::EmptyMessage&) {
            // Set before `callback`, so that whatever it redraws already finds the new lock state.
            piece->isLocked = locked;
            if (callback) {
                callback();
            }
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
