/*
 * Builds a ship from the server's status and its master row, then computes its attributes, weight
 * limit and upgrade points. The constructor's order matters: slots come before the friend's
 * pieces, node levels before skill levels, and HP last, because GetAttr reads the level, love
 * index, nodes and slots set earlier. Slots hold only uuids; GetEquipmentData resolves them on
 * each query, so later changes to the equipment show at once.
 */
#include "data/model/ShipData.h"

#include "core/Log.h"
#include "core/StatGrowth.h"
#include "data/master/MasterDataManager.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ExtensionMethods.h"
#include "data/model/RowText.h"
#include "data/model/ZorvanUtilityAttr.h"
#include "protocol/OrderedEntries.h"

#include <charconv>

namespace zorvan {

namespace {

using RowText::ParseInt;
using RowText::Split;

// Keeps the id before the colon and drops malformed entries: "101:1,102:2,7" gives 101 and 102.
std::vector<int32_t> AttrPositionNodes(const std::string& attrPosition) {
    std::vector<int32_t> nodes;
    for (std::string_view entry : Split(attrPosition, ',')) {
        std::vector<std::string_view> parts = Split(entry, ':');
        if (parts.size() != 2) {
            continue;
        }
        if (std::optional<int32_t> id = ParseInt(parts[0])) {
            nodes.push_back(*id);
        }
    }
    return nodes;
}

std::shared_ptr<const ShipStrength> Node(int32_t id) {
    return MasterDataManager::instance().masterShipStrengthData.Get(id);
}

} // namespace

ShipWorkData::ShipData::SlotInfo::SlotInfo(int index, EquipSlotFlag slotFlag)
    : index(index), slotFlag(slotFlag), slotList(EquipSlotClass::Split(slotFlag)) {}

// GetMasterData reads shipId, so shipId must be declared before masterData in the class. This form
// fills no slots, skills or nodes.
ShipWorkData::ShipData::ShipData(int shipId) : shipId(shipId), masterData(GetMasterData()), currentSkinId(shipId) {}

ShipWorkData::ShipData::ShipData(const proto::ShipStatus& shipStatus, std::optional<FriendEquipment> friendEquipment,
                                 std::weak_ptr<const EquipmentWorkData> ownedEquipment)
    : ownedEquipment(std::move(ownedEquipment)) {
    shipId = shipStatus.shipid();
    masterData = GetMasterData();
    // Without a master row the ship keeps an empty slotInfo, so AddEquipment holds any piece
    // naming it as unfitted.
    if (!masterData) {
        Log::Error("ship data initialize error : {}  has no masterData", shipId);
        return;
    }
    auto& skills = MasterDataManager::instance().masterShipSkillData;
    skillMasterDataArray = {skills.Get(masterData->ActiveSkill), skills.Get(masterData->PassiveSkill1),
                            skills.Get(masterData->PassiveSkill2)};
    exp = shipStatus.exp();
    loveIndex = shipStatus.loveindex();

    int index = 0;
    for (EquipSlotFlag flag : ExtensionMethods::GetEquipSlots(*masterData)) {
        auto slot = std::make_shared<SlotInfo>(index++, flag);
        // The key is the slot's address, which stays valid because slotInfo shares ownership of
        // the object. It must be taken before the move below empties the pointer. An empty uuid
        // means an empty slot.
        equipDict.insert_or_assign(slot.get(), std::string());
        slotInfo.push_back(std::move(slot));
    }

    // A protobuf map has no defined iteration order, while GetAttr counts only the first matching
    // node, so the entries are taken through OrderedEntries.
    for (const auto& [node, nodeLevel] : OrderedEntries(shipStatus.attrlevel())) {
        attrLevel.insert_or_assign(node, nodeLevel);
        if (!Node(node)) {
            Log::Error("ShipStrength[{}] not found for Ship[{}]", node, shipId);
        }
    }
    for (int32_t node : AttrPositionNodes(masterData->AttrPosition)) {
        if (!Node(node)) {
            Log::Error("ShipStrength[{}] not found for Ship[{}]", node, shipId);
        }
    }

    // The points spent so far, which needs attrLevel filled above.
    int points = GetUpgradePointSum()[0];
    for (const auto& skill : skillMasterDataArray) {
        if (!skill) {
            continue;
        }
        // A skill starts at -1 until its points are reached: with RequirePoint 10, 9 points give
        // -1 and 10 give 0.
        if (!skillLevel.try_emplace(skill->Id, points < skill->RequirePoint ? -1 : 0).second) {
            Log::Error("Ship[{}] lists skill {} twice; the first counts", shipId, skill->Id);
        }
    }
    // The server's level replaces the starting value, but only for skills the ship's row lists;
    // other ids are dropped.
    for (const auto& [skill, skillLv] : shipStatus.skilllevel()) {
        if (auto held = skillLevel.find(skill); held != skillLevel.end()) {
            held->second = skillLv;
        }
    }

    refit = shipStatus.refit();
    gainTime = shipStatus.gaintime();
    int lv = shipStatus.lv();
    // With a MaxLevel of 100, 0 becomes 1 and 120 becomes 100.
    level = lv < 1 ? 1 : (lv > masterData->MaxLevel ? masterData->MaxLevel : lv);
    currentSkinId = shipStatus.currentskinid() != 0 ? shipStatus.currentskinid() : shipId;

    auto& shipSkins = MasterDataManager::instance().masterShipSkinData;
    // Skins the player lacks are entered too, with false, so the keys cover the skins the master
    // table lists for this ship.
    for (const auto& skin : shipSkins.Table().Where("ShipId", "=", int64_t{shipId}).ToList()) {
        bool owned = std::find(shipStatus.ownskinids().begin(), shipStatus.ownskinids().end(), skin->Id) !=
                     shipStatus.ownskinids().end();
        skinDict.try_emplace(skin->Id, owned);
    }

    // Even an empty friend map counts as given and makes GetEquipmentData ignore the player's own
    // pieces.
    if (friendEquipment) {
        friendEquipmentDic = std::move(friendEquipment);
        for (const auto& [uuid, piece] : *friendEquipmentDic) {
            if (piece->SlotIndex < 0 || piece->SlotIndex >= static_cast<int>(slotInfo.size())) {
                Log::Warning("[ShipData] Friend equipment {} of Ship[{}] names slot {}, which the ship lacks", uuid,
                             shipId, piece->SlotIndex);
                continue;
            }
            equipDict.insert_or_assign(slotInfo[static_cast<size_t>(piece->SlotIndex)].get(), uuid);
        }
    }

    // The maximum known now: an owned ship's pieces are fitted only after it was built.
    int64_t maxHp = ShipWorkDataExtension::Sum(GetAttr(UnitAttr::MaxHp));
    // Multiplied in 64 bits before dividing, so the fraction is not lost early: a maximum of 250
    // with hp at exactly half of HP_SCALE gives 125.
    hp = static_cast<int32_t>(maxHp * shipStatus.hp() / Ship::HP_SCALE);
}

std::shared_ptr<const Ship> ShipWorkData::ShipData::GetMasterData() const {
    return MasterDataManager::instance().masterShipData.Get(shipId);
}

std::shared_ptr<EquipmentWorkData::EquipmentData>
ShipWorkData::ShipData::GetEquipmentData(const std::string& uuid) const {
    // A uuid missing from the friend's map gives null; the player's equipment is not tried.
    if (friendEquipmentDic) {
        auto piece = friendEquipmentDic->find(uuid);
        return piece != friendEquipmentDic->end() ? piece->second : nullptr;
    }
    auto equipment = ownedEquipment.lock();
    return equipment ? equipment->GetEquipmentData(uuid) : nullptr;
}

ShipWorkData::ShipData::AttrValue ShipWorkData::ShipData::GetAttr(UnitAttr attr) const {
    AttrValue value;
    value.baseValue = masterData ? ExtensionMethods::GetAttr(*masterData, attr, level) : 0;
    if (attr == UnitAttr::MaxHp || attr == UnitAttr::GunPower || attr == UnitAttr::TorpedoPower ||
        attr == UnitAttr::AntiAir) {
        // Applied before the node bonus below is added, so strengthening does not enter the love
        // bonus.
        value.baseValue = StatGrowth::WithLoveBonus(value.baseValue, loveIndex);
    }

    for (const auto& [slot, uuid] : equipDict) {
        if (uuid.empty()) {
            continue;
        }
        auto piece = GetEquipmentData(uuid);
        // A slot can still name a piece that DelEquipment removed; such a piece adds nothing.
        if (!piece || !piece->masterdata) {
            continue;
        }
        // One piece can match several times: a growth value of 12 and an added 5 for the same
        // attribute make 17.
        for (const auto& [pieceAttr, amount] :
             {piece->GrowthType1(), piece->GrowthType2(), piece->AddStatusValue1(), piece->AddStatusValue2()}) {
            if (pieceAttr == attr) {
                value.additionalValue += amount;
            }
        }
    }

    // Only the first node that raises the attribute counts, even at level 0.
    for (const auto& [node, nodeLevel] : attrLevel) {
        auto row = Node(node);
        if (row && ZorvanUtility::GetAttr(row->TargetAttr) == attr) {
            value.baseValue += nodeLevel * row->Value;
            break;
        }
    }
    return value;
}

// Unlike GetAttr, this adds up every Weight node at level 1 or more: a limit of 100 with nodes of
// 2 x 5 and 1 x 10 gives 120.
int ShipWorkData::ShipData::GetWeightLimit() const {
    int limit = masterData ? masterData->WeightLimit : 0;
    for (const auto& [node, nodeLevel] : attrLevel) {
        if (nodeLevel < 1) {
            continue;
        }
        auto row = Node(node);
        if (row && row->TargetAttr == ShipStrength::eTargetAttr::Weight) {
            limit += nodeLevel * row->Value;
        }
    }
    return limit;
}

// The first number is the points spent, the second the most that can be spent, both over the nodes
// in AttrPosition only. Node 101 at level 2 of 5 and node 102 unspent with a maximum of 3 give 2
// and 8.
std::array<int, 2> ShipWorkData::ShipData::GetUpgradePointSum() const {
    std::array<int, 2> sum{0, 0};
    if (!masterData) {
        return sum;
    }
    for (int32_t node : AttrPositionNodes(masterData->AttrPosition)) {
        if (auto spent = attrLevel.find(node); spent != attrLevel.end()) {
            sum[0] += spent->second;
        }
        if (auto row = Node(node)) {
            sum[1] += row->MaxLevel;
        }
    }
    return sum;
}

} // namespace zorvan
