/*
 * Turns game data into what screens and requests need, without keeping state of its own. One group
 * of functions maps enumeration values to texts, passing text ids through `Text`; another reads
 * master tables for picture layouts, experience, rarity and music. `GetShipAttribute` and
 * `CalculateTeamAttrSum` both add up ship values through `Total`, so a summary and a fleet sum
 * agree on base plus equipment. Missing rows and unnamed values mostly end in a neutral result
 * such as zero, an empty string or no layout.
 */
#include "data/model/ZorvanUtility.h"

#include "core/Format.h"
#include "core/Utf8.h"
#include "data/ShipType.h"
#include "data/UILanguage.h"
#include "data/master/MasterDataManager.h"

namespace zorvan {

namespace {

std::string Text(TextId id) {
    return ZorvanUtility::GetUILanuage(id);
}

// Looks the rarity up in the table that belongs to the entry's type, since ids are only read
// against that table. A missing row and a type without a case both give 0, so such entries tie
// with each other in `SortItem`.
int Rarity(const proto::ItemEntity& entry) {
    auto& master = MasterDataManager::instance();
    switch (static_cast<GameDefine::eAwardType>(entry.type())) {
    case GameDefine::eAwardType::Equipment: {
        auto row = master.masterEquipmentData.Get(entry.id());
        return row ? row->Rarity : 0;
    }
    case GameDefine::eAwardType::Item: {
        auto row = master.masterItemData.Get(entry.id());
        return row ? row->Rarity : 0;
    }
    // A package is looked up by its first row, whose rarity stands for the whole package.
    case GameDefine::eAwardType::Package: {
        auto row = master.FirstPackageRow(entry.id());
        return row ? row->Rarity : 0;
    }
    case GameDefine::eAwardType::Ship: {
        auto row = master.masterShipData.Get(entry.id());
        return row ? row->Rarity : 0;
    }
    default:
        return 0;
    }
}

// Base value plus equipment share, the figure that both the summary and the fleet sum use.
int Total(const ShipWorkData::ShipData& ship, UnitAttr attr) {
    return ShipWorkDataExtension::Sum(ship.GetAttr(attr));
}

} // namespace

std::optional<ZorvanUtility::ShipImagePos> ZorvanUtility::GetShipImagePos(int shipId, eShipImagePosType type,
                                                                          float pivotY, float height) {
    auto row = MasterDataManager::instance().masterShipExtraData.Get(shipId);
    if (!row) {
        return std::nullopt;
    }
    ShipImagePos pos;
    float scale = 0.0f;
    switch (type) {
    case eShipImagePosType::Normal:
        // The exact comparison works because 0.5 and 0 have exact float values. Any other pivot
        // leaves `position` empty, while the scale below still applies.
        if (pivotY == 0.5f) {
            pos.position = glm::vec2(row->PosX, row->PosY);
        } else if (pivotY == 0.0f) {
            // The stored position is meant for a centred pivot, so a pivot at 0 is moved by half
            // the height. With `PosY` 100 and a height of 400, the result is -100.
            pos.position = glm::vec2(row->PosX, row->PosY - height / 2.0f);
        }
        scale = row->Scale;
        break;
    // This layout and the two after it use their stored position as it is and ignore `pivotY` and
    // `height`.
    case eShipImagePosType::AdmiralSupport:
        pos.position = glm::vec2(row->PosX1, row->PosY1);
        scale = row->Scale1;
        break;
    case eShipImagePosType::Zazudav:
        pos.position = glm::vec2(row->PosX2, row->PosY2);
        scale = row->Scale2;
        break;
    case eShipImagePosType::Gacha:
        pos.position = glm::vec2(row->PosX3, row->PosY3);
        scale = row->Scale3;
        break;
    default:
        return std::nullopt;
    }
    // A row with a scale of zero or below shows the picture at its natural size instead of making
    // it vanish or flip.
    pos.scale = scale > 0.0f ? scale : 1.0f;
    return pos;
}

std::string ZorvanUtility::GetCutString(std::string_view input, int num) {
    // A negative `num` means no limit, and a text of exactly `num` characters stays whole. The
    // dots come on top of the limit: "abcdef" cut at 4 gives "abcd...", which is 7 characters.
    if (num < 0 || Utf8::Length(input) <= static_cast<size_t>(num)) {
        return std::string(input);
    }
    return Format("{0}{1}", Utf8::Prefix(input, static_cast<size_t>(num)), "...");
}

// The tests rely on their rising order, each one seeing only what the earlier ones let through. So
// 74 gives 2, 75 and 99 give 3, and a negative love gives 0.
int ZorvanUtility::GetLoveIconIndex(int love) {
    if (love < 25) {
        return 0;
    }
    if (love < 50) {
        return 1;
    }
    if (love < 75) {
        return 2;
    }
    if (love < 100) {
        return 3;
    }
    return love == 100 ? 4 : 5;
}

std::map<int, int> ZorvanUtility::GetEquipExp(int rarity) {
    std::map<int, int> exp{{0, 0}};
    auto& table = MasterDataManager::instance().masterEquipmentExp;
    for (int level = 1; level <= GameDefine::EQUIPMENT_MAX_LV; ++level) {
        // The row key joins rarity and level, so rarity 3 at level 12 reads row 3012. This needs
        // levels below 1000, or a key would run into the next rarity.
        auto row = table.Get(rarity * 1000 + level);
        // A missing row still gets an entry of 0, so the map has a key for each level from 0 to
        // `EQUIPMENT_MAX_LV`.
        exp[level] = row ? row->Exp : 0;
    }
    return exp;
}

int ZorvanUtility::GetRank(GameDefine::eQuestType type) {
    switch (type) {
    case GameDefine::eQuestType::Daily:
        return 1;
    case GameDefine::eQuestType::Weekly:
        return 2;
    case GameDefine::eQuestType::Limit:
        return 3;
    case GameDefine::eQuestType::Main:
        return 4;
    case GameDefine::eQuestType::Sub:
        return 5;
    }
    // A value without a case ranks behind the five named categories.
    return 6;
}

std::string ZorvanUtility::GetString(GameDefine::eEquipType type) {
    switch (type) {
    case GameDefine::eEquipType::Gun:
        return Text(TextId::property0014);
    case GameDefine::eEquipType::Torpedo:
        return Text(TextId::property0015);
    case GameDefine::eEquipType::AirCraft:
        return Text(TextId::property0016);
    case GameDefine::eEquipType::AAGun:
        return Text(TextId::property0017);
    case GameDefine::eEquipType::Module:
        return Text(TextId::property0018);
    default:
        return {};
    }
}

std::string ZorvanUtility::GetEnString(GameDefine::eEquipType type) {
    switch (type) {
    case GameDefine::eEquipType::Gun:
        return Text(TextId::property0019);
    case GameDefine::eEquipType::Torpedo:
        return Text(TextId::property0020);
    case GameDefine::eEquipType::AirCraft:
        return Text(TextId::property0021);
    case GameDefine::eEquipType::AAGun:
        return Text(TextId::property0022);
    case GameDefine::eEquipType::Module:
        return Text(TextId::property0023);
    default:
        return {};
    }
}

std::string ZorvanUtility::GetString(DamageType type) {
    switch (type) {
    case DamageType::SmallAP:
        return Text(TextId::property0024);
    case DamageType::SmallHE:
        return Text(TextId::property0025);
    case DamageType::MediumAP:
        return Text(TextId::property0026);
    case DamageType::MediumHE:
        return Text(TextId::property0027);
    case DamageType::LargeAP:
        return Text(TextId::property0028);
    case DamageType::LargeHE:
        return Text(TextId::property0029);
    case DamageType::ExLargeAP:
        return Text(TextId::property0030);
    case DamageType::ExLargeHE:
        return Text(TextId::property0031);
    case DamageType::TorpedoBomber:
        return Text(TextId::property0032);
    case DamageType::DiveBomber:
        return Text(TextId::property0033);
    case DamageType::Torpedo:
        return Text(TextId::property0034);
    case DamageType::Special:
        return Text(TextId::property0035);
    default:
        return {};
    }
}

// Drops the shell size: the four AP kinds share one text and the four HE kinds another. Other
// kinds have no shorter form and get their full name, or an empty string when `GetString` has
// none.
std::string ZorvanUtility::GetStringShort(DamageType type) {
    switch (type) {
    case DamageType::SmallAP:
    case DamageType::MediumAP:
    case DamageType::LargeAP:
    case DamageType::ExLargeAP:
        return Text(TextId::property0036);
    case DamageType::SmallHE:
    case DamageType::MediumHE:
    case DamageType::LargeHE:
    case DamageType::ExLargeHE:
        return Text(TextId::property0037);
    default:
        return GetString(type);
    }
}

std::string ZorvanUtility::GetString(ShootRangeType type) {
    switch (type) {
    case ShootRangeType::VeryShort:
        return Text(TextId::property0040);
    case ShootRangeType::Short:
        return Text(TextId::property0041);
    case ShootRangeType::Medium:
        return Text(TextId::property0042);
    case ShootRangeType::Long:
        return Text(TextId::property0043);
    case ShootRangeType::VeryLong:
        return Text(TextId::property0044);
    default:
        return "-";
    }
}

// The number of distinct texts is smaller than the number of types, so the result can't be used to
// tell types apart: `Chara2` to `Chara4` read the same, as do `Equip3` and `Equip4`.
std::string ZorvanUtility::GetString(Build::eGachaType type) {
    switch (type) {
    case Build::eGachaType::Chara1:
        return Text(TextId::gacha0001);
    case Build::eGachaType::Chara2:
    case Build::eGachaType::Chara3:
    case Build::eGachaType::Chara4:
        return Text(TextId::gacha0002);
    case Build::eGachaType::Equip1:
        return Text(TextId::gacha0003);
    case Build::eGachaType::Equip2:
        return Text(TextId::gacha0004);
    case Build::eGachaType::Equip3:
    case Build::eGachaType::Equip4:
        return Text(TextId::gacha0005);
    }
    return {};
}

// Groups the types differently from `GetString`: here `Equip3` and `Equip4` share the text of
// `Chara2` to `Chara4`. A new type needs a case in both functions, or it comes out empty.
std::string ZorvanUtility::GetStringEN(Build::eGachaType type) {
    switch (type) {
    case Build::eGachaType::Chara1:
        return Text(TextId::gacha0006);
    case Build::eGachaType::Chara2:
    case Build::eGachaType::Chara3:
    case Build::eGachaType::Chara4:
    case Build::eGachaType::Equip3:
    case Build::eGachaType::Equip4:
        return Text(TextId::gacha0007);
    case Build::eGachaType::Equip1:
        return Text(TextId::gacha0008);
    case Build::eGachaType::Equip2:
        return Text(TextId::gacha0009);
    }
    return {};
}

std::string ZorvanUtility::GetString(Point::ePointType type) {
    switch (type) {
    case Point::ePointType::Blue:
        return Text(TextId::map0003);
    case Point::ePointType::Yellow:
        return Text(TextId::map0004);
    case Point::ePointType::Red:
        return Text(TextId::map0005);
    case Point::ePointType::Start:
        return Text(TextId::map0006);
    case Point::ePointType::Boss:
        return Text(TextId::map0007);
    default:
        return {};
    }
}

std::string ZorvanUtility::GetString(FleetType type) {
    switch (type) {
    case FleetType::NoFleet:
        return Text(TextId::property0045);
    case FleetType::Fleet1:
        return Text(TextId::property0046);
    case FleetType::Fleet2:
        return Text(TextId::property0047);
    case FleetType::Fleet3:
        return Text(TextId::property0048);
    case FleetType::Fleet4:
        return Text(TextId::property0049);
    }
    return {};
}

// A three-way result, not a yes or no: negative puts `a` first, positive puts `b` first and 0 is a
// tie. With equal types, a rarity of 5 for `a` against 3 for `b` gives -2, so `a` leads. A sort
// that expects a boolean has to test for below zero.
int ZorvanUtility::SortItem(const proto::ItemEntity& a, const proto::ItemEntity& b) {
    if (a.type() == b.type()) {
        return Rarity(b) - Rarity(a);
    }
    return b.type() - a.type();
}

proto::ShipAttribute ZorvanUtility::GetShipAttribute(const std::shared_ptr<ShipWorkData::ShipData>& shipData) {
    proto::ShipAttribute attribute;
    if (!shipData) {
        return attribute;
    }
    const auto& ship = *shipData;
    attribute.set_shipid(ship.shipId);
    attribute.set_lv(ship.level);
    // A ship without a master row reports cost 0 and, in the next test, counts as no carrier.
    attribute.set_cost(ship.masterData ? ship.masterData->Cost : 0);
    // Just one pair of power fields is filled; the other keeps its default of 0.
    // `CalculateTeamAttrSum` splits carriers from other ships by the same test, so the two must
    // change together.
    if (ship.masterData && ship.masterData->ShipType == ShipType::CV) {
        attribute.set_airgunpower(Total(ship, UnitAttr::GunPower));
        attribute.set_airtorpedopower(Total(ship, UnitAttr::TorpedoPower));
    } else {
        attribute.set_gunpower(Total(ship, UnitAttr::GunPower));
        attribute.set_torpedopower(Total(ship, UnitAttr::TorpedoPower));
    }
    attribute.set_aa(Total(ship, UnitAttr::AntiAir));
    attribute.set_dodgerate(Total(ship, UnitAttr::DodgeRate));
    attribute.set_speed(Total(ship, UnitAttr::MoveSpeed));
    attribute.set_airsupremacy(Total(ship, UnitAttr::AirSupremacy));
    attribute.set_radar(Total(ship, UnitAttr::Scouting));
    return attribute;
}

std::array<int, 7>
ZorvanUtility::CalculateTeamAttrSum(const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& members) {
    // Starts at zero in each place, so an empty fleet or one of null entries gives seven zeros.
    std::array<int, 7> sum{};
    for (const auto& member : members) {
        if (!member) {
            continue;
        }
        bool carrier = member->masterData && member->masterData->ShipType == ShipType::CV;
        // Carriers shift the two power figures by two places. A carrier with 10 gun and 80 torpedo
        // power beside a destroyer with 30 and 50 gives 30, 50, 10, 80 in the first four places.
        sum[carrier ? 2 : 0] += Total(*member, UnitAttr::GunPower);
        sum[carrier ? 3 : 1] += Total(*member, UnitAttr::TorpedoPower);
        // The remaining three figures are summed over carriers and other ships alike.
        sum[4] += Total(*member, UnitAttr::AntiAir);
        sum[5] += Total(*member, UnitAttr::Scouting);
        sum[6] += Total(*member, UnitAttr::AirSupremacy);
    }
    return sum;
}

std::string ZorvanUtility::GetBGMFileName(int32_t type, int mainStoryProgress) {
    // Comes before the table is read, so in such a build neither `type` nor the progress has an
    // effect.
    if (GameDefine::IsIOSReview()) {
        return "BGM01";
    }
    std::shared_ptr<const BGM> chosen;
    for (const auto& row : MasterDataManager::instance().masterBGMData.Table().ToList()) {
        // The table needs no particular order, since the best row so far is kept and compared.
        // With conditions 0, 5 and 10 at progress 7, row 10 is left out and 5 wins over 0. The
        // strict comparison keeps the earlier row when two conditions are equal.
        if (static_cast<int32_t>(row->Type) == type && row->Condition <= mainStoryProgress &&
            (!chosen || row->Condition > chosen->Condition)) {
            chosen = row;
        }
    }
    return chosen ? chosen->FileName : std::string();
}

// Unlike `GetBGMFileName`, this depends on table order, takes no account of progress and has no
// special case for a store-review build.
std::string ZorvanUtility::GetFirstBGMFileName(int32_t type) {
    for (const auto& row : MasterDataManager::instance().masterBGMData.Table().ToList()) {
        if (static_cast<int32_t>(row->Type) == type) {
            return row->FileName;
        }
    }
    return {};
}

} // namespace zorvan
