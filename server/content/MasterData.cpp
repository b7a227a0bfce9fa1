/*
 * Loads the game's tables from a SQLite file into an in-memory `MasterSnapshot` and loads them
 * again when the file's time or size changes. `Current` checks the file on each call and, when
 * needed, has `Read` build a whole new snapshot; callers share it through a `shared_ptr`, so one
 * they already hold lives on unchanged after a reload. `Read` goes through one table after another
 * with `ForEachRow`, which hands each row to a lambda as a `Row`. A missing file, table or column
 * gives empty data.
 */
#include "server/content/MasterData.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/content/FileTags.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <system_error>

namespace zorvan {

namespace {

/// One row of a table, read by column name; a column the table lacks reads as 0 or empty.
class Row {
public:
    // Holds references only, and the statement moves on with the next `Step`, so a visitor must
    // copy out the values it wants and never keep the `Row` itself.
    Row(const DatabaseStatement& statement, const std::map<std::string, int, std::less<>>& columns)
        : statement(statement), columns(columns) {}

    // A null, a missing column and a stored 0 all come back as 0, so the checks in `Read` such as
    // `id != 0` or `IsAvailable == 1` treat the three alike. The map's `std::less<>` lets a
    // `string_view` be looked up without building a string.
    int32_t Int(std::string_view name) const {
        auto column = columns.find(name);
        if (column == columns.end() || statement.IsNull(column->second)) {
            return 0;
        }
        return static_cast<int32_t>(statement.Int64(column->second));
    }

    double Real(std::string_view name) const {
        auto column = columns.find(name);
        if (column == columns.end() || statement.IsNull(column->second)) {
            return 0;
        }
        return statement.Double(column->second);
    }

    std::string Text(std::string_view name) const {
        auto column = columns.find(name);
        if (column == columns.end() || statement.IsNull(column->second)) {
            return {};
        }
        return statement.Text(column->second);
    }

private:
    const DatabaseStatement& statement;
    const std::map<std::string, int, std::less<>>& columns;
};

// Looks for type 'table' only, so a view of that name does not count, and the name is compared
// with its case. It is bound as a value, so it needs no quoting here.
bool HasTable(Database& database, std::string_view table) {
    DatabaseStatement statement = database.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    statement.Bind(1, std::string(table));
    return statement.Step();
}

// Rows come in the order the table gives them without sorting, the same order the client reads them in.
void ForEachRow(Database& database, std::string_view table, const std::function<void(const Row&)>& visit) {
    // SQLite refuses to prepare a select on a table that does not exist. Checking first turns that
    // case into a warning, and the rest of the tables are still read.
    if (!HasTable(database, table)) {
        Log::Warning("[Server] The master database has no table {}", table);
        return;
    }
    DatabaseStatement statement = database.Prepare("SELECT * FROM " + Database::QuoteName(table));
    // The column numbers are worked out once per table and shared by all its rows. Names must
    // match exactly, case included: a column "id" is not found as "Id" and would read as 0.
    std::map<std::string, int, std::less<>> columns;
    for (int i = 0; i < statement.ColumnCount(); ++i) {
        columns.emplace(std::string(statement.ColumnName(i)), i);
    }
    while (statement.Step()) {
        visit(Row(statement, columns));
    }
}

/// The ids of a comma list; pieces that are no number are skipped, as the client skips them.
std::vector<int32_t> IdList(const std::string& text) {
    std::vector<int32_t> ids;
    for (size_t start = 0; start < text.size();) {
        // After the last comma `find` returns `npos`, the largest value, and `min` turns it into
        // the end of the text, so the last piece needs no case of its own.
        size_t comma = std::min(text.find(',', start), text.size());
        std::string_view piece(text.data() + start, comma - start);
        while (!piece.empty() && piece.front() == ' ') {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && piece.back() == ' ') {
            piece.remove_suffix(1);
        }
        int32_t id = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The whole piece must be the number: "12a" parses as 12 but stops before the "a", so it
        // is skipped. So is a number that does not fit 32 bits, or one with a leading "+"; "-4" is
        // accepted.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) {
            ids.push_back(id);
        }
        start = comma + 1;
    }
    return ids;
}

/// The positions of a ship's reinforcement nodes from its "node:position" pairs; a pair that is not two numbers is
/// skipped, as the client skips it.
std::map<int32_t, int32_t> NodePositions(const std::string& text) {
    // Keyed by position although the text names the node first: "101:1,102:2" gives {1: 101, 2:
    // 102}. When a position comes twice, the first pair stays.
    std::map<int32_t, int32_t> nodes;
    for (size_t start = 0; start <= text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        std::string piece = text.substr(start, comma - start);
        size_t colon = piece.find(':');
        // Exactly one colon is required, so "1:2:3" is skipped as a whole and not read as 1 and 2.
        if (colon != std::string::npos && piece.find(':', colon + 1) == std::string::npos) {
            std::vector<int32_t> node = IdList(piece.substr(0, colon));
            std::vector<int32_t> position = IdList(piece.substr(colon + 1));
            // `IdList` does the trimming and the number check for both sides. The piece holds no
            // comma, so each side gives one id or none; with "101:" the position list is empty and
            // the pair is dropped.
            if (node.size() == 1 && position.size() == 1) {
                nodes.try_emplace(position[0], node[0]);
            }
        }
        start = comma + 1;
    }
    return nodes;
}

} // namespace

// The file is not opened here; that waits for `Current`. The empty snapshot means the pointer is
// never null.
MasterData::MasterData(std::string path) : path(std::move(path)), snapshot(std::make_shared<MasterSnapshot>()) {}

// The lock is held through a reload as well, so callers that arrive meanwhile wait and then get
// the new snapshot instead of reading the file a second time.
std::shared_ptr<const MasterSnapshot> MasterData::Current() {
    std::lock_guard lock(mutex);
    std::error_code error;
    auto time = std::filesystem::last_write_time(path, error);
    uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        // Clearing `hasRead` below means the warning comes once per disappearance and not on every
        // call; it also forces a read when the file returns, even with the same time and size.
        if (hasRead) {
            Log::Warning("[Server] The master database {} is gone", path);
        }
        snapshot = std::make_shared<MasterSnapshot>();
        hasRead = false;
        return snapshot;
    }
    // Any difference counts, not just a later time, so putting an older file back is noticed too.
    if (!hasRead || time != readTime || size != readSize) {
        try {
            // A new object is built and the pointer swapped; the old snapshot is never changed,
            // since callers may still be reading it. If `Read` throws, its half-filled result is
            // lost with it and the handler puts an empty snapshot in place.
            snapshot = std::make_shared<MasterSnapshot>(Read(path));
            Log::Info("[Server] Master data {} read: version {}", path, snapshot->version);
        } catch (const std::exception& failure) {
            Log::Error("[Server] Cannot read the master database: {}", failure.what());
            snapshot = std::make_shared<MasterSnapshot>();
        }
        // Recorded after a failed read too: a file that cannot be read is tried again only once
        // its time or size changes, not on every call. The stamp was taken before reading, so a
        // change during the read that alters it leads to another reload.
        readTime = time;
        readSize = size;
        hasRead = true;
    }
    return snapshot;
}

// How a table is stored decides what repeated ids do: `try_emplace` keeps the first row,
// assignment through `[]` keeps the last, and `push_back` keeps them all in table order. Switching
// one for another changes which data wins.
MasterSnapshot MasterData::Read(const std::string& path) {
    MasterSnapshot master;
    Database database(path, Database::Mode::ReadOnly);
    ForEachRow(database, "Ship", [&](const Row& row) {
        MasterSnapshot::Ship ship;
        ship.id = row.Int("Id");
        ship.rarity = row.Int("Rarity");
        ship.shipType = row.Int("ShipType");
        ship.skills = {row.Int("ActiveSkill"), row.Int("PassiveSkill1"), row.Int("PassiveSkill2")};
        // Columns are numbered from 1 and the arrays from 0: slot 0 takes "DefaultEq1" and
        // "EquipmentSlot1", slot 4 takes "DefaultEq5" and "EquipmentSlot5".
        for (int slot = 0; slot < 5; ++slot) {
            ship.defaultEquipment[static_cast<size_t>(slot)] = row.Int("DefaultEq" + std::to_string(slot + 1));
            ship.slotKinds[static_cast<size_t>(slot)] = row.Int("EquipmentSlot" + std::to_string(slot + 1));
        }
        ship.cost = row.Int("Cost");
        ship.skillCosts = {row.Int("ActiveSkillCost"), row.Int("PassiveSkill1Cost"), row.Int("PassiveSkill2Cost")};
        ship.templateId = row.Int("TemplateId");
        ship.weightLimit = row.Int("WeightLimit");
        ship.maxLevel = row.Int("MaxLevel");
        ship.growthLine = row.Int("GrowthLine");
        ship.initialAntiAir = row.Int("InitialAAPower");
        ship.maxAntiAir = row.Int("MaxAAPower");
        ship.airSupremacy = row.Int("AirSupremacy");
        ship.scouting = row.Int("Scouting");
        ship.nodes = NodePositions(row.Text("AttrPosition"));
        master.ships.try_emplace(ship.id, ship);
    });
    ForEachRow(database, "ShipSkill", [&](const Row& row) {
        MasterSnapshot::Skill skill{row.Int("Id"), row.Int("RequirePoint"), row.Int("MaxLevel")};
        master.skills.try_emplace(skill.id, skill);
    });
    ForEachRow(database, "ShipStrength", [&](const Row& row) {
        MasterSnapshot::Strength strength{row.Int("Id"), row.Int("MaxLevel"), row.Int("CostGroupId"),
                                          row.Int("TargetAttr"), row.Int("Value")};
        master.strengths.try_emplace(strength.id, strength);
    });
    ForEachRow(database, "ShipStrengthMap", [&](const Row& row) {
        // The client reads the first row of a position.
        master.strengthMaps[row.Int("TemplateId")].try_emplace(
            row.Int("Position"),
            MasterSnapshot::StrengthPosition{IdList(row.Text("DepPosition")), row.Int("DepLevel")});
    });
    // Each row is the cost of one level within a cost group, as up to four pairs of item and
    // number.
    ForEachRow(database, "ShipStrengthCost", [&](const Row& row) {
        MasterSnapshot::LevelCost cost;
        for (int pair = 1; pair <= 4; ++pair) {
            int32_t item = row.Int("Item" + std::to_string(pair));
            // Unused pairs have item 0 and are left out: Item1 = 7, Item1Num = 3 and the rest 0
            // give the single pair (7, 3).
            if (item != 0) {
                cost.emplace_back(item, row.Int("Item" + std::to_string(pair) + "Num"));
            }
        }
        // A row without items still stores an empty cost, so a level that costs nothing differs
        // from a level that has no row. A repeated group and level takes the later row.
        master.strengthCosts[row.Int("CostGroupId")][row.Int("Level")] = std::move(cost);
    });
    ForEachRow(database, "Item", [&](const Row& row) {
        MasterSnapshot::Item item{row.Int("Id"), row.Int("Type"), row.Int("Limit")};
        master.items.try_emplace(item.id, item);
    });
    ForEachRow(database, "Player", [&](const Row& row) {
        MasterSnapshot::Level level{row.Int("Id"),    row.Int("StartExp"), row.Int("EndExp"),
                                    row.Int("MaxAp"), row.Int("MaxSp"),    row.Int("MaxCost")};
        master.levels.try_emplace(level.level, level);
    });
    ForEachRow(database, "LoginBonus", [&](const Row& row) {
        master.loginBonuses.push_back({row.Int("Id"), row.Int("Type"), row.Int("TableId"), row.Int("ItemType"),
                                       row.Int("ItemId"), row.Int("Num"), row.Text("StartTime"), row.Text("EndTime")});
    });
    ForEachRow(database, "Expedition", [&](const Row& row) {
        // Only the value 1 lets a row in. As a missing column reads as 0, a table without
        // "IsAvailable" would give no rows at all; the same holds for the other tables filtered
        // this way.
        if (row.Int("IsAvailable") == 1) {
            master.expeditions.push_back({row.Int("Id"), row.Int("HarborId"), row.Int("DependentBattleId"),
                                          row.Int("Time"), row.Int("ConditionId"), row.Int("BaseCoin"),
                                          row.Int("BaseExp"), row.Int("BaseDropId")});
        }
    });
    // One row fills five containers under the same id, so they must be kept in step: an id in
    // `equipment` has an entry in each of the four maps.
    ForEachRow(database, "Equipment", [&](const Row& row) {
        master.equipment.insert(row.Int("Id"));
        master.equipmentRarity[row.Int("Id")] = row.Int("Rarity");
        master.equipmentWeight[row.Int("Id")] = row.Int("Weight");
        master.equipmentPlaces[row.Int("Id")] = {
            {{row.Int("SlotType1"), row.Int("ShipType1")}, {row.Int("SlotType2"), row.Int("ShipType2")}}};
        // The first two entries have a lower and an upper figure. The added statuses have one
        // value, given as both, so all four entries share one shape.
        master.equipmentFigures[row.Int("Id")] = {{
            {row.Int("GrowthType1"), row.Int("Type1Min"), row.Int("Type1Max")},
            {row.Int("GrowthType2"), row.Int("Type2Min"), row.Int("Type2Max")},
            {row.Int("AddStatus1"), row.Int("AddStatusValue1"), row.Int("AddStatusValue1")},
            {row.Int("AddStatus2"), row.Int("AddStatusValue2"), row.Int("AddStatusValue2")},
        }};
    });
    ForEachRow(database, "Growth", [&](const Row& row) { master.growth[row.Int("Id")] = row.Int("Value"); });
    ForEachRow(database, "EquipmentExp", [&](const Row& row) { master.equipmentExp[row.Int("Id")] = row.Int("Exp"); });
    ForEachRow(database, "ShortMessage", [&](const Row& row) {
        master.shortMessages[row.Int("Id")] = {row.Int("ShipId"), row.Int("TriggerLp"), row.Int("TriggerMapId")};
    });
    ForEachRow(database, "Story", [&](const Row& row) {
        master.stories.insert(row.Int("Id"));
        master.storyTriggers[row.Int("Id")] = {row.Int("Trigger"), row.Int("TriggerDetail"), row.Int("ConditionType"),
                                               row.Int("Param1")};
        // The reward is kept only when both columns are above 0, so a story without an entry in
        // `storyRewards` gives none.
        if (row.Int("Param2") > 0 && row.Int("Value") > 0) {
            master.storyRewards[row.Int("Id")] = {row.Int("Param2"), row.Int("Value")};
        }
    });
    ForEachRow(database, "Event", [&](const Row& row) {
        if (row.Int("IsAvailable") == 1) {
            // Keyed by "EventId", not by "Id" as most tables here are; of several available rows
            // for one event, the last stays.
            master.events[row.Int("EventId")] = {row.Int("EventType"), row.Text("StartTime"), row.Text("EndTime")};
        }
    });
    ForEachRow(database, "EventSupport", [&](const Row& row) {
        master.eventSupports.push_back({row.Int("EventId"), row.Int("HarborId"), row.Int("ShipId"), row.Int("Level")});
    });
    ForEachRow(database, "Shop", [&](const Row& row) {
        if (row.Int("IsAvailable") == 1) {
            // "AutoReloadTime" is used twice: as a flag for whether it is set at all, and further
            // on as the value itself.
            master.shops.push_back({row.Int("Id"), row.Int("ShopType"), row.Int("TableId"),
                                    row.Int("AutoReloadTime") != 0, row.Text("StartTime"), row.Text("EndTime"),
                                    row.Int("AutoReloadTime"), row.Int("ReloadLimits"), row.Int("CoinId"),
                                    row.Int("CoinValue")});
        }
    });
    ForEachRow(database, "Quest", [&](const Row& row) {
        if (row.Int("IsAvailable") != 1) {
            return;
        }
        MasterSnapshot::Quest quest{row.Int("Id"),         row.Int("Type"),     row.Int("ConditionType"),
                                    row.Int("Value"),      row.Int("Param1"),   {},
                                    row.Text("StartTime"), row.Text("EndTime"), row.Int("PreTask")};
        for (int slot = 1; slot <= 4; ++slot) {
            int32_t id = row.Int(fmt::format("Award{}Id", slot));
            // Empty award slots are skipped and the others close up: with only Award1Id and
            // Award3Id set, the list has two entries, and the second is slot 3.
            if (id != 0) {
                quest.awards.push_back(
                    {row.Int(fmt::format("Award{}Type", slot)), id, row.Int(fmt::format("Award{}Value", slot))});
            }
        }
        master.quests.try_emplace(quest.id, std::move(quest));
    });
    ForEachRow(database, "ShopTable", [&](const Row& row) {
        // The goods are stored in two ways: the ids of a table in row order here, and the details
        // by id below. Listing a shop's goods means taking its ids by "TableId" and looking each
        // up in `shopSlots`.
        master.shopGoods[row.Int("TableId")].push_back(row.Int("Id"));
        master.shopSlots.try_emplace(row.Int("Id"),
                                     MasterSnapshot::ShopGoods{row.Int("Id"), row.Int("TableId"), row.Int("GoodsType"),
                                                               row.Int("GoodsId"), row.Int("Num"), row.Int("Stock"),
                                                               row.Int("CoinId"), row.Int("CoinValue"),
                                                               row.Int("Discount"), row.Text("IapId")});
    });
    ForEachRow(database, "ShipSkin",
               [&](const Row& row) { master.skinShips.try_emplace(row.Int("Id"), row.Int("ShipId")); });
    ForEachRow(database, "ItemPackage", [&](const Row& row) {
        master.packageLines.push_back({row.Int("PackageId"), row.Int("ItemType"), row.Int("ItemId"), row.Int("Num")});
    });
    ForEachRow(database, "Harbor",
               [&](const Row& row) { master.harborTypes.try_emplace(row.Int("Id"), row.Int("Type")); });
    ForEachRow(database, "Lane", [&](const Row& row) {
        if (row.Int("IsAvailable") != 1) {
            return;
        }
        MasterSnapshot::Lane lane{
            row.Int("Id"),       row.Int("HarborId"),  row.Int("Dependency"),          row.Text("StartTime"),
            row.Text("EndTime"), row.Text("Rotation"), row.Int("HasReviveLimit") != 0, row.Int("ReviveTimes"),
            row.Int("Type")};
        master.lanes.try_emplace(lane.id, lane);
    });
    ForEachRow(database, "Point", [&](const Row& row) {
        MasterSnapshot::Point point;
        point.id = row.Int("Id");
        point.laneId = row.Int("LaneId");
        // The path is a comma list, read by the same rules as `IdList` applies elsewhere, so a
        // piece that is no number drops out and the rest move up.
        point.path = IdList(row.Text("Path"));
        point.kind = row.Int("PointType");
        point.costItemId = row.Int("CostItemId");
        point.costItemNum = row.Int("CostItemNum");
        point.condition = row.Int("Condition");
        point.playerExp = row.Int("PlayExp");
        point.shipExp = row.Int("ShipExp");
        point.coin = row.Int("Coin");
        point.shipDrop = row.Int("ShipDrop");
        point.equipmentDrop = row.Int("EquipDrop");
        point.itemDrop = row.Int("ItemDrop");
        point.level = row.Int("Level");
        master.points.try_emplace(point.id, point);
    });
    ForEachRow(database, "Condition", [&](const Row& row) {
        master.conditions.push_back({row.Int("GroupId"), row.Int("PositionType"), row.Int("FilterType"),
                                     row.Int("FilterValue"), row.Int("LimitType"), row.Int("LimitValue"),
                                     row.Int("Operator")});
    });
    ForEachRow(database, "ShipDrop", [&](const Row& row) {
        // The three drop tables share one list, and the first field tells which table a row came
        // from. Ship and equipment rows have no type column, so a fixed number stands where an
        // item row puts its "ItemType". They also name no amounts.
        master.drops.push_back({MasterSnapshot::Drop::ShipTable,
                                row.Int("DropId"),
                                5,
                                row.Int("ShipId"),
                                {row.Int("ChanceS"), row.Int("ChanceA"), row.Int("ChanceB")}});
    });
    ForEachRow(database, "EquipmentDrop", [&](const Row& row) {
        master.drops.push_back({MasterSnapshot::Drop::EquipmentTable,
                                row.Int("DropId"),
                                1,
                                row.Int("EquipmentId"),
                                {row.Int("ChanceS"), row.Int("ChanceA"), row.Int("ChanceB")}});
    });
    ForEachRow(database, "ItemDrop", [&](const Row& row) {
        // Item rows alone carry an amount for each of the three chances; both groups run S, A, B,
        // so that a chance and its amount share an index.
        master.drops.push_back({MasterSnapshot::Drop::ItemTable,
                                row.Int("DropId"),
                                row.Int("ItemType"),
                                row.Int("ItemId"),
                                {row.Int("ChanceS"), row.Int("ChanceA"), row.Int("ChanceB")},
                                {row.Int("NumS"), row.Int("NumA"), row.Int("NumB")}});
    });
    ForEachRow(database, "ShipExp", [&](const Row& row) {
        MasterSnapshot::ShipLevel level{row.Int("Level"), row.Int("StartExp"), row.Int("EndExp")};
        master.shipLevels.try_emplace(level.level, level);
    });
    ForEachRow(database, "Enemy", [&](const Row& row) {
        MasterSnapshot::Enemy enemy{row.Int("Id"), row.Int("ShipType"), row.Int("Hp"), row.Text("Addon"), {}};
        for (int slot = 1; slot <= 9; ++slot) {
            // Empty skill slots are skipped, so an index in `skills` is not the column's number.
            if (int32_t skill = row.Int("ActiveSkill" + std::to_string(slot)); skill != 0) {
                enemy.skills.push_back(skill);
            }
        }
        master.enemies.try_emplace(enemy.id, std::move(enemy));
    });
    ForEachRow(database, "Build", [&](const Row& row) {
        if (row.Int("IsAvailable") != 1) {
            return;
        }
        MasterSnapshot::Build build{row.Int("Id"),      row.Int("GachaType"), row.Int("GachaTableId"),
                                    row.Int("CoinId"),  row.Int("CoinValue"), row.Text("StartTime"),
                                    row.Text("EndTime")};
        master.builds.try_emplace(build.id, build);
    });
    ForEachRow(database, "ShipBuild", [&](const Row& row) {
        // Rows with the same "GachaTableId" gather into one pool. The weight is read with `Real`,
        // since `Int` would lose its fraction.
        master.shipPools[row.Int("GachaTableId")].push_back({row.Int("ShipId"), row.Real("Weight")});
    });
    ForEachRow(database, "EquipmentBuild", [&](const Row& row) {
        master.equipmentPools[row.Int("GachaTableId")].push_back(row.Int("EquipmentId"));
    });
    // The version is the file's digest, so that any change of content is a new version and an unchanged file
    // keeps its version across restarts and rebuilds.
    std::optional<Hash128> hash = HashFile(path);
    // The first 16 hex digits are kept. If the file cannot be read for hashing, the version is
    // empty while the tables already read are still returned.
    master.version = hash ? hash->ToHex().substr(0, 16) : std::string();
    return master;
}

} // namespace zorvan
