#pragma once

#include "battle/units/GameData.h"
#include "battle/units/UnitData.h"
#include "data/model/ShipData.h"

#include <map>
#include <memory>
#include <optional>

namespace zorvan {

/// What the battle reads of the map in progress when it builds a sortie's input. The map's work data fills it.
class SortieSource {
public:
    /// The server's settings of one stage of the map.
    struct StageSettings {
        int radarLv = 0;
        int hitIncrease = 0;
        bool buffBonus = false;
        int buffBonusChance = 0;
        int airSupreMacy = 50;
    };

    virtual ~SortieSource() = default;
    /// The ship id in fleet slot `slot` (1 to 8): 0 when empty, -1 the support ship.
    virtual int Member(int slot) const = 0;
    /// The map's model of an owned ship, carrying its hit points on the map; null when it has none.
    virtual std::shared_ptr<const ShipWorkData::ShipData> BattleShip(int shipId) const = 0;
    /// The borrowed support ship, or null.
    virtual std::shared_ptr<const ShipWorkData::ShipData> SupportShip() const = 0;
    virtual std::optional<StageSettings> Stage(int stageId) const = 0;
};

/// The conversions that build a battle's input; each fills the record it is given, or a new one, and returns it.
class BattleInput {
public:
    static constexpr int StartingMemberCnt = 5;
    static constexpr int FriendKey = -1;

    static std::shared_ptr<GameData> ToGameData(const SortieSource& map, int stageId, std::shared_ptr<GameData> game,
                                                bool multiPlayer);
    /// An owned ship of the map, or the friend's support ship.
    static std::shared_ptr<UnitData> ToUnitData(const ShipWorkData::ShipData& ship, std::shared_ptr<UnitData> unit);
    /// A ship without an owner's state (scripted ships, development data).
    static std::shared_ptr<UnitData> ToUnitData(const std::shared_ptr<const Ship>& master, int level,
                                                std::shared_ptr<UnitData> unit, bool defaultWeapons);
    static std::shared_ptr<UnitData> ToUnitData(const std::shared_ptr<const Enemy>& master, FixedPoint hpFactor,
                                                FixedPoint powerFactor, std::shared_ptr<UnitData> unit);

    static void Fill(const ShipWorkData::ShipData& ship, UnitData& unit);
    static void Fill(const std::shared_ptr<const Ship>& master, int level, UnitData& unit, bool defaultWeapons);
    static void Fill(const std::shared_ptr<const Enemy>& master, FixedPoint hpFactor, FixedPoint powerFactor,
                     UnitData& unit);
};

} // namespace zorvan
