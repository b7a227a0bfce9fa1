#pragma once

#include "core/OrderedMap.h"
#include "data/EquipSlot.h"
#include "data/UnitAttr.h"
#include "data/master/Ship.h"
#include "data/master/ShipSkill.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipWorkData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// One ship as the client knows it: an owned ship, a friend's support ship (with that friend's equipment) or a
/// picture-book entry. Its attribute values come from `GetAttr`, the one computation that screens, fleet sums, the
/// battle's input and the summaries sent to the server share.
class ShipWorkData::ShipData {
public:
    /// One equipment slot of the ship and the kinds it takes.
    class SlotInfo {
    public:
        SlotInfo(int index, EquipSlotFlag slotFlag);

        const int index;
        const EquipSlotFlag slotFlag;
        const std::vector<EquipSlot> slotList;
    };

    /// One attribute: `baseValue` from growth, love and reinforcement, `additionalValue` from equipment.
    class AttrValue {
    public:
        int32_t baseValue = 0;
        int32_t additionalValue = 0;
    };

    using FriendEquipment = OrderedMap<std::string, std::shared_ptr<EquipmentWorkData::EquipmentData>>;

    /// A picture-book entry: no level, no equipment, the default look.
    explicit ShipData(int shipId);
    /// An owned ship (`friendEquipmentDic` empty, fitted pieces looked up in `ownedEquipment`) or a friend's.
    ShipData(const proto::ShipStatus& shipStatus, std::optional<FriendEquipment> friendEquipmentDic,
             std::weak_ptr<const EquipmentWorkData> ownedEquipment = {});
    ShipData(const ShipData&) = delete;
    ShipData& operator=(const ShipData&) = delete;

    std::shared_ptr<const Ship> GetMasterData() const;
    /// The friend's piece of that uuid for a friend's ship; otherwise the player's owned piece.
    std::shared_ptr<EquipmentWorkData::EquipmentData> GetEquipmentData(const std::string& uuid) const;
    AttrValue GetAttr(UnitAttr attr) const;
    int GetWeightLimit() const;
    /// [reinforcement levels spent, reinforcement levels possible] over the nodes of the ship row.
    std::array<int, 2> GetUpgradePointSum() const;

    int32_t shipId = 0;
    int32_t hp = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t loveIndex = 0;
    /// Skill id to level; -1 marks a skill still locked.
    OrderedMap<int32_t, int32_t> skillLevel;
    /// Reinforcement node id to level, in the order the server listed the nodes.
    OrderedMap<int32_t, int32_t> attrLevel;
    bool refit = false;
    std::vector<std::shared_ptr<SlotInfo>> slotInfo;
    /// Every slot of `slotInfo` to the uuid fitted in it; empty for an empty slot.
    OrderedMap<const SlotInfo*, std::string> equipDict;
    std::optional<FriendEquipment> friendEquipmentDic;
    int64_t gainTime = 0;
    std::shared_ptr<const Ship> masterData;
    /// Active skill, passive skill 1, passive skill 2; null where the row names no skill row.
    std::array<std::shared_ptr<const ShipSkill>, 3> skillMasterDataArray;
    /// The ship's own id for its default look, else a `ShipSkin` id.
    int32_t currentSkinId = 0;
    /// Every skin row of the ship, true when owned.
    OrderedMap<int32_t, bool> skinDict;

private:
    std::weak_ptr<const EquipmentWorkData> ownedEquipment;
};

namespace ShipWorkDataExtension {

inline int32_t Sum(const ShipWorkData::ShipData::AttrValue& value) {
    return value.baseValue + value.additionalValue;
}

} // namespace ShipWorkDataExtension

} // namespace zorvan
