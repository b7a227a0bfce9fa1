#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvan {

/// The master rows that the server's rules read, copied out of one version of the master database. A snapshot
/// never changes; a new database gives a new snapshot.
struct MasterSnapshot {
    struct Ship {
        int32_t id = 0;
        int32_t rarity = 0;
        int32_t shipType = 0;
        std::array<int32_t, 3> skills{};           ///< active skill, first and second passive skill; 0 for none
        std::array<int32_t, 5> defaultEquipment{}; ///< equipment ids for slots 0 to 4; 0 for none
        std::array<int32_t, 5> slotKinds{};        ///< bits of the equipment kinds each slot takes
        int32_t cost = 0;                          ///< what the ship adds to a fleet's cost
        std::array<int32_t, 3> skillCosts{};       ///< the cost group of each skill's levels
        int32_t templateId = 0;                    ///< the reinforcement layout
        std::map<int32_t, int32_t> nodes;          ///< reinforcement position to its node
        int32_t weightLimit = 0;                   ///< the weight of equipment she carries, before reinforcement
        int32_t maxLevel = 0;
        int32_t growthLine = 0;     ///< the growth rows her figures follow from level to level
        int32_t initialAntiAir = 0; ///< anti-air at level 1, before love and equipment
        int32_t maxAntiAir = 0;     ///< anti-air at the growth line's end
        int32_t airSupremacy = 0;
        int32_t scouting = 0;
    };
    /// A ship's skill: how many reinforcement levels unlock it, and its highest level.
    struct Skill {
        int32_t id = 0;
        int32_t requirePoint = 0;
        int32_t maxLevel = 0;
    };
    /// A reinforcement node.
    struct Strength {
        int32_t id = 0;
        int32_t maxLevel = 0;
        int32_t costGroup = 0;
        int32_t targetAttr = 0; ///< what each level raises; `WeightAttr` for the weight limit
        int32_t value = 0;      ///< by how much
    };
    static constexpr int32_t WeightAttr = 10;
    /// One position of a reinforcement layout: the positions that must first reach `depLevel`.
    struct StrengthPosition {
        std::vector<int32_t> depPositions;
        int32_t depLevel = 0;
    };
    /// The items that one level of a cost group takes, item id 0 left out.
    using LevelCost = std::vector<std::pair<int32_t, int32_t>>;
    struct Item {
        int32_t id = 0;
        int32_t type = 0;
        int32_t limit = 0; ///< below 1: the default holding limit
    };
    struct Level {
        int32_t level = 0;
        int32_t startExp = 0;
        int32_t endExp = 0;
        int32_t maxAp = 0;
        int32_t maxSp = 0;
        int32_t maxCost = 0; ///< the highest fleet cost at this level
    };
    struct LoginBonus {
        int32_t id = 0;
        int32_t type = 0; ///< 1 daily, 2 first, 3 special
        int32_t tableId = 0;
        int32_t itemType = 0;
        int32_t itemId = 0;
        int32_t num = 0;
        std::string startTime;
        std::string endTime;
    };
    struct Expedition {
        int32_t id = 0;
        int32_t harborId = 0;
        int32_t dependentLane = 0;
        int32_t minutes = 0;   ///< how long the task runs
        int32_t condition = 0; ///< a `Condition` group the fleet must meet; 0 for none
        int32_t coin = 0;      ///< coins paid on collection
        int32_t exp = 0;       ///< experience of every ship of the fleet
        int32_t dropId = 0;    ///< the item drops paid on collection, drawn by their first column
    };

    struct PackageLine {
        int32_t packageId = 0;
        int32_t itemType = 0; ///< the kinds of a reward: 1 equipment, 2 item, 3 package, 4 skin, 5 ship
        int32_t itemId = 0;
        int32_t num = 0;
    };

    /// One operation map.
    struct Lane {
        int32_t id = 0;
        int32_t harborId = 0;
        int32_t dependency = 0; ///< the lane whose first clear opens this one; 0 for open from the start
        std::string startTime;
        std::string endTime;
        std::string rotation; ///< weekdays in Japan time, 1 Monday to 7 Sunday, comma separated; empty for every day
        bool hasReviveLimit = false;
        int32_t reviveTimes = 0;
        int32_t type = 0; ///< 1 normal, 2 hard, 3 weekday, 5 event, 6 hard event
    };
    /// One point of a lane map.
    struct Point {
        enum Kind : int32_t { None = 0, Blue = 1, Yellow = 2, Red = 3, Start = 4, Boss = 5 };
        int32_t id = 0;
        int32_t laneId = 0;
        std::vector<int32_t> path; ///< the points the fleet may move on to
        int32_t kind = None;
        int32_t costItemId = 0;
        int32_t costItemNum = 0;
        int32_t condition = 0; ///< a `Condition` group; 0 for none
        int32_t playerExp = 0;
        int32_t shipExp = 0;
        int32_t coin = 0;
        int32_t shipDrop = 0;
        int32_t equipmentDrop = 0;
        int32_t itemDrop = 0;
        int32_t level = 0;
    };
    /// One rule of a sortie condition group; see the battle rules for what the numbers mean.
    struct Condition {
        int32_t groupId = 0;
        int32_t positionType = 0;
        int32_t filterType = 0;
        int32_t filterValue = 0;
        int32_t limitType = 0;
        int32_t limitValue = 0;
        int32_t op = 0;
    };
    /// One possible drop of a point: a ship, a piece of equipment or an item, with its chances in thousandths by
    /// grade (S, A, B) and, for items, the amount by grade.
    struct Drop {
        enum Table : int32_t { ShipTable, EquipmentTable, ItemTable };
        Table table = ItemTable;
        int32_t dropId = 0;
        int32_t kind = 0; ///< as `PackageLine::itemType`
        int32_t id = 0;
        std::array<int32_t, 3> chance{};
        std::array<int32_t, 3> num{1, 1, 1};
    };
    /// One shop of the shop screen, an available row.
    struct Shop {
        int32_t id = 0;
        int32_t shopType = 0;
        int32_t tableId = 0;
        bool rotates = false; ///< the server picks the line-up instead of offering the whole goods table
        std::string startTime;
        std::string endTime;
        int32_t reloadSeconds = 0; ///< a rotating line-up's period: it turns over at each multiple of it
        int32_t reloadLimits = 0;  ///< paid reloads allowed in one period
        int32_t reloadCoinId = 0;
        int32_t reloadCoinValue = 0;
    };
    /// One goods slot of a goods table.
    struct ShopGoods {
        int32_t id = 0;
        int32_t tableId = 0;
        int32_t kind = 0; ///< as `PackageLine::itemType`
        int32_t goodsId = 0;
        int32_t num = 0;
        int32_t stock = 0;  ///< below 1: without limit
        int32_t coinId = 0; ///< 0: bought with real money through a store receipt
        int32_t coinValue = 0;
        int32_t discount = 0;
        std::string iapId;
    };
    /// One enemy ship, as a stage's scenario names it.
    struct Enemy {
        int32_t id = 0;
        int32_t shipType = 0;
        int32_t hp = 0;
        std::string addon;           ///< the boss add-on's asset name; empty for none
        std::vector<int32_t> skills; ///< the active skills' ids, 0 left out
    };
    /// One mission: what the server counts for it, its target and its rewards.
    struct Quest {
        struct Award {
            int32_t kind = 0; ///< as `Grants::Kind`
            int32_t id = 0;
            int32_t num = 0;
        };
        int32_t id = 0;
        int32_t type = 0;      ///< 1 main, 2 sub, 3 daily, 4 weekly, 5 limited
        int32_t condition = 0; ///< what is counted, as `Quests::Condition`
        int32_t value = 0;
        int32_t param1 = 0;
        std::vector<Award> awards; ///< the filled reward slots, in slot order
        std::string startTime;
        std::string endTime;
        int32_t preTask = 0; ///< the mission that must be claimed before this one opens; 0 for none
    };
    struct ShipLevel {
        int32_t level = 0;
        int32_t startExp = 0;
        int32_t endExp = 0;
    };
    /// One gacha, an available row.
    struct Build {
        int32_t id = 0;
        int32_t gachaType = 0;
        int32_t tableId = 0;
        int32_t coinId = 0; ///< 0 free; 1001 and 1003 diamonds, paid and free together
        int32_t coinValue = 0;
        std::string startTime;
        std::string endTime;
    };
    /// One ship of a ship gacha's pool and its weight.
    struct PoolShip {
        int32_t shipId = 0;
        double weight = 0;
    };

    /// The version the server announces: a digest of the database file; empty when there is none.
    std::string version;
    std::map<int32_t, Ship> ships;
    std::map<int32_t, Item> items;
    std::map<int32_t, Level> levels;
    std::vector<LoginBonus> loginBonuses; ///< in table order
    std::vector<Expedition> expeditions;  ///< available rows only, in table order
    std::set<int32_t> equipment;
    std::map<int32_t, int32_t> equipmentRarity; ///< equipment id to its rarity
    std::map<int32_t, int32_t> equipmentWeight; ///< equipment id to its weight
    /// What a piece adds to a figure: `attr` (a unit attribute number) by `min` at level 0, a tenth of the way to
    /// `max` per level; a fixed bonus has `min` and `max` alike.
    struct PieceFigure {
        int32_t attr = 0;
        int32_t min = 0;
        int32_t max = 0;
    };
    std::map<int32_t, std::array<PieceFigure, 4>> equipmentFigures; ///< two growing figures, then two fixed ones
    std::map<int32_t, int32_t> growth;                              ///< growth row id to its millionths
    /// Where a piece of equipment goes, by its id: up to two pairs of a slot kind and the bits of the ship types
    /// that may carry it there; a kind of 0 is no pair.
    std::map<int32_t, std::array<std::pair<int32_t, int32_t>, 2>> equipmentPlaces;
    /// `EquipmentExp` id (rarity x 1000 + level) to the experience a piece needs for that level.
    std::map<int32_t, int32_t> equipmentExp;
    /// A ship's short message and what sends it: the love index its ship must have reached and the map whose
    /// clearing sends it (0 for none); a sender that is no ship row is a special character.
    struct ShortMessage {
        int32_t shipId = 0;
        int32_t triggerLp = 0;
        int32_t triggerMapId = 0;
    };
    std::map<int32_t, ShortMessage> shortMessages;
    std::set<int32_t> stories; ///< `Story` row ids
    /// What offers a story: the game event (`trigger`: 0 a sortie, 1 entering a lane, 2 clearing one, 3 an event
    /// operation), its target (`triggerDetail`: a lane or event id) and, for a sortie, the extra condition
    /// (`conditionType` 6: lane `param1` cleared).
    struct StoryTrigger {
        int32_t trigger = 0;
        int32_t triggerDetail = 0;
        int32_t conditionType = 0;
        int32_t param1 = 0;
    };
    std::map<int32_t, StoryTrigger> storyTriggers; ///< by `Story` row id
    /// The running period of an event, by its event id (available rows only).
    struct Event {
        int32_t type = 0; ///< 3: an event operation of lane maps
        std::string startTime;
        std::string endTime;
    };
    std::map<int32_t, Event> events;
    /// A ship that an event lends as a special support on the lanes of one harbor while the event runs.
    struct EventSupport {
        int32_t eventId = 0;
        int32_t harborId = 0;
        int32_t shipId = 0;
        int32_t level = 0;
    };
    std::vector<EventSupport> eventSupports; ///< in table order
    /// What a story's first reading pays, by row id: the item `Param2` times `Value`; stories that pay nothing
    /// are absent.
    std::map<int32_t, std::pair<int32_t, int32_t>> storyRewards;
    std::map<int32_t, int32_t> skinShips;  ///< skin id to its ship
    std::vector<PackageLine> packageLines; ///< in table order
    std::map<int32_t, Lane> lanes;         ///< available rows only
    std::map<int32_t, int32_t> harborTypes;
    std::map<int32_t, Point> points;
    std::vector<Condition> conditions; ///< in table order
    std::vector<Drop> drops;           ///< ship, equipment and item drops, each table in its order
    std::map<int32_t, ShipLevel> shipLevels;
    std::map<int32_t, Enemy> enemies;
    std::vector<Shop> shops;                                ///< in table order
    std::map<int32_t, std::vector<int32_t>> shopGoods;      ///< goods table to its slot ids, in table order
    std::map<int32_t, Quest> quests;                        ///< available rows only
    std::map<int32_t, Build> builds;                        ///< available rows only
    std::map<int32_t, std::vector<PoolShip>> shipPools;     ///< gacha table to its ships, in table order
    std::map<int32_t, std::vector<int32_t>> equipmentPools; ///< gacha table to its equipment, in table order
    std::map<int32_t, ShopGoods> shopSlots;                 ///< every goods slot by its id
    std::map<int32_t, Skill> skills;
    std::map<int32_t, Strength> strengths;
    std::map<int32_t, std::map<int32_t, StrengthPosition>> strengthMaps; ///< layout to position to its rule
    std::map<int32_t, std::map<int32_t, LevelCost>> strengthCosts;       ///< cost group to level; a later row wins

    const Level* FindLevel(int32_t level) const;
    const Item* FindItem(int32_t id) const;
    const Ship* FindShip(int32_t id) const;
    /// Whether slot `slot` (0 to 4) of `ship` takes the piece `equipmentId`, as the equipment edit lists it.
    bool Fits(const Ship& ship, size_t slot, int32_t equipmentId) const;
    const Lane* FindLane(int32_t id) const;
    const Point* FindPoint(int32_t id) const;
    const Enemy* FindEnemy(int32_t id) const;
};

} // namespace zorvan
