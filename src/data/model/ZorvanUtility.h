#pragma once

#include "data/BattleEnums.h"
#include "data/master/Build.h"
#include "data/master/Point.h"
#include "data/model/ShipData.h"
#include "framework/GameDefine.h"
#include "protocol/common/common.pb.h"

#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game data put on screen the same way everywhere: names of enumerations, ship picture layouts, fleet sums,
/// the attribute summary sent to the server, reward order and music choice.
namespace zorvan::ZorvanUtility {

enum class eRaritySpriteType : int32_t { ItemFrame = 0, Background = 1, ShipFrame = 2 };

/// Which of a ship's four picture layouts to use.
enum class eShipImagePosType : int32_t { Normal = 0, AdmiralSupport = 1, Zazudav = 2, Gacha = 3 };

/// Where and how large a ship picture sits, by its `ShipExtra` layout.
struct ShipImagePos {
    /// The anchored position, or none to leave the position alone.
    std::optional<glm::vec2> position;
    float scale = 1.0f;
};

/// The layout of `type` from the `ShipExtra` row of `shipId` (a ship or a skin) for a picture of `height` whose
/// vertical pivot is `pivotY`. None for a type outside the four or a missing row. `Normal` places the picture only
/// for a pivot of 0.5 or 0 (lifted by half its height).
std::optional<ShipImagePos> GetShipImagePos(int shipId, eShipImagePosType type, float pivotY, float height);

/// The first `num` characters and "..." when `input` is longer; `input` otherwise. Characters, not bytes.
std::string GetCutString(std::string_view input, int num);

/// The love icon: below 25 is 0, then one step per 25 points up to 3; exactly 100 is 4, above 100 is 5.
int GetLoveIconIndex(int love);

/// Level to the experience at which equipment of `rarity` reaches it; level 0 is 0.
std::map<int, int> GetEquipExp(int rarity);

/// The order of mission categories.
int GetRank(GameDefine::eQuestType type);

std::string GetString(GameDefine::eEquipType type);
std::string GetEnString(GameDefine::eEquipType type);
std::string GetString(DamageType type);
std::string GetStringShort(DamageType type);
/// "-" for `None`, `Aircraft`, `Boss7x3` and any other value without a range name.
std::string GetString(ShootRangeType type);
std::string GetString(Build::eGachaType type);
std::string GetStringEN(Build::eGachaType type);
std::string GetString(Point::ePointType type);
std::string GetString(FleetType type);

/// Reward order: the higher `Type` first (ships before skins, packages, items, equipment), then the higher rarity.
int SortItem(const proto::ItemEntity& a, const proto::ItemEntity& b);

/// The summary of a ship that battle and expedition requests carry; an empty message for no ship. A carrier's
/// gun and torpedo power go into the aircraft fields.
proto::ShipAttribute GetShipAttribute(const std::shared_ptr<ShipWorkData::ShipData>& shipData);

/// The attack figures of a fleet's members (null entries are empty positions): [0] gun and [1] torpedo power of
/// ships other than carriers, [2] gun and [3] torpedo power of carriers, [4] anti-air, [5] scouting, [6] air
/// supremacy.
std::array<int, 7> CalculateTeamAttrSum(const std::vector<std::shared_ptr<ShipWorkData::ShipData>>& members);

/// The music cue for a scene kind at `mainStoryProgress`: of the `BGM` rows of that kind, the one with the highest
/// `Condition` not above the progress (the first of equals); empty when none applies; "BGM01" in a store-review
/// build.
std::string GetBGMFileName(int32_t type, int mainStoryProgress);
/// The music cue of the first `BGM` row of that kind in table order, whatever its `Condition`; empty when none.
std::string GetFirstBGMFileName(int32_t type);

} // namespace zorvan::ZorvanUtility
