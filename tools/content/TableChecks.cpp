/*
 * Compares the rows of the master tables with one another and with the built packages, battle data
 * entries and sound files, and turns each gap into a diagnostic at the row's file and line. The
 * constant lists at the top say which columns hold ids and where those ids must be found; a
 * checker object walks them and then applies the rules that need arithmetic or a file name. Id
 * lookups share a cache of column values. Missing packages are sorted by kind while the rows are
 * walked, so the step that reports kinds with no package yet has to run last. Reading the special
 * characters from the scenes is separate and supplies part of the input.
 */
#include "TableChecks.h"

#include "engine/assets/AssetNames.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <regex>

namespace zorvan::content {
namespace {

using Table = MasterTables::Table;
using Row = MasterTables::Row;

/// A column whose non-zero values are ids of another table (its `Id`, or another column of it).
struct Reference {
    // The table whose rows hold the id; it must be loaded, because its rows are walked without a
    // test. An absent target table is tolerated and simply leaves each non-zero id unmatched.
    const char* table;
    const char* column;
    const char* target;
    // Left out in most entries, so the id is looked up in `Id`. Where a column is given, several
    // target rows may share the value and one match is enough: a Point whose `Condition` is 7
    // needs at least one Condition row with `GroupId` 7.
    const char* targetColumn = "Id";
};

// A new id column is covered by adding a line here. The value 0 means no reference, so a column
// where 0 is not acceptable needs its own check as well, as `DependentBattleId` of Expedition has.
const Reference references[] = {
    {"Ship", "ActiveSkill", "ShipSkill"},
    {"Ship", "PassiveSkill1", "ShipSkill"},
    {"Ship", "PassiveSkill2", "ShipSkill"},
    {"Ship", "DefaultEq1", "Equipment"},
    {"Ship", "DefaultEq2", "Equipment"},
    {"Ship", "DefaultEq3", "Equipment"},
    {"Ship", "DefaultEq4", "Equipment"},
    {"Ship", "DefaultEq5", "Equipment"},
    {"Ship", "TemplateId", "ShipStrengthMap", "TemplateId"},
    {"ShipSkin", "ShipId", "Ship"},
    {"ShipBuild", "ShipId", "Ship"},
    {"ShipBuild", "GachaTableId", "Build", "GachaTableId"},
    {"EquipmentBuild", "EquipmentId", "Equipment"},
    {"EquipmentBuild", "GachaTableId", "Build", "GachaTableId"},
    {"ShipDrop", "ShipId", "Ship"},
    {"EquipmentDrop", "EquipmentId", "Equipment"},
    {"Build", "CoinId", "Item"},
    {"Build", "PointId", "Item"},
    // The point button opens a shop by its number, which is the shop row's `ShopType`.
    {"Build", "ShopId", "Shop", "ShopType"},
    {"Shop", "CoinId", "Item"},
    {"Shop", "TableId", "ShopTable", "TableId"},
    {"ShopTable", "CoinId", "Item"},
    {"Equipment", "AircraftSkin", "AircraftSkin"},
    {"Enemy", "Weapon1", "Equipment"},
    {"Enemy", "Weapon2", "Equipment"},
    {"Enemy", "Weapon3", "Equipment"},
    {"Enemy", "Weapon4", "Equipment"},
    {"Enemy", "Weapon5", "Equipment"},
    {"Lane", "HarborId", "Harbor"},
    {"Lane", "Dependency", "Lane"},
    {"Point", "LaneId", "Lane"},
    {"Point", "CostItemId", "Item"},
    {"Point", "Condition", "Condition", "GroupId"},
    {"Point", "ShipDrop", "ShipDrop", "DropId"},
    {"Point", "EquipDrop", "EquipmentDrop", "DropId"},
    {"Point", "ItemDrop", "ItemDrop", "DropId"},
    {"Expedition", "HarborId", "Harbor"},
    {"Expedition", "DependentBattleId", "Lane"},
    {"Expedition", "ConditionId", "Condition", "GroupId"},
    {"Expedition", "BaseDropId", "ItemDrop", "DropId"},
    {"ShortMessage", "TriggerMapId", "Lane"},
    {"Conversation", "ZazudavId", "Ship"},
    {"ShipStrength", "CostGroupId", "ShipStrengthCost", "CostGroupId"},
    {"ShipStrengthCost", "Item1", "Item"},
    {"ShipStrengthCost", "Item2", "Item"},
    {"ShipStrengthCost", "Item3", "Item"},
    {"ShipStrengthCost", "Item4", "Item"},
    {"ShipStrengthCost", "Item5", "Item"},
    {"Event", "EventItemId", "Item"},
    {"EventSupport", "EventId", "Event", "EventId"},
    {"EventSupport", "HarborId", "Harbor"},
    {"EventSupport", "ShipId", "Ship"},
    {"Quest", "PreTask", "Quest"},
};

/// A pair of columns: a kind of reward (or of shop goods, numbered the same way) and an id of that kind.
struct TypedReference {
    // The two columns are read from the same row: the type picks the target table through
    // `rewardTables`, then the id is looked up there. With type 3 and id 12, some ItemPackage row
    // must have `PackageId` 12.
    const char* table;
    const char* typeColumn;
    const char* idColumn;
};

// Quest appears four times because each of its award slots is a pair of its own and is checked
// independently of the others.
const TypedReference typedReferences[] = {
    {"ItemDrop", "ItemType", "ItemId"},    {"LoginBonus", "ItemType", "ItemId"}, {"ItemPackage", "ItemType", "ItemId"},
    {"ShopTable", "GoodsType", "GoodsId"}, {"Quest", "Award1Type", "Award1Id"},  {"Quest", "Award2Type", "Award2Id"},
    {"Quest", "Award3Type", "Award3Id"},   {"Quest", "Award4Type", "Award4Id"},
};

/// Where an id of each reward kind lives: 1 equipment, 2 item, 3 package (its `PackageId`), 4 skin, 5 ship.
const std::map<int64_t, std::pair<const char*, const char*>> rewardTables = {
    {1, {"Equipment", "Id"}}, {2, {"Item", "Id"}}, {3, {"ItemPackage", "PackageId"}},
    {4, {"ShipSkin", "Id"}},  {5, {"Ship", "Id"}},
};

/// The reinforcement attributes as their icons are named ("AttrUpgradeIcon/{0}"), by the node's attribute number.
const std::map<int64_t, const char*> strengthAttributeNames = {
    {1, "MaxHp"},         {2, "GunPower"},         {3, "TorpedoPower"},        {4, "AntiAir"},
    {5, "AttackSpeed"},   {6, "CritRate"},         {7, "CritResistRate"},      {8, "HitRate"},
    {9, "DodgeRate"},     {10, "Weight"},          {11, "FloodingResistRate"}, {12, "BurningResistRate"},
    {14, "MoveSpeed"},    {16, "AttackSpeedMain"}, {17, "AttackSpeedSub"},     {18, "CritRateMain"},
    {19, "CritRateSub"},  {20, "HitRateMain"},     {21, "HitRateSub"},         {22, "Scouting"},
    {23, "AirSupremacy"},
};

// Empty text counts as blank too, since nothing is found in it that is not a space or tab.
// Optional name columns go through this test before a path is built from them.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Holds the state of one run: the inputs by reference, the lookup cache and the package kinds met
// so far. The Need functions report a missing asset, and the Check functions decide which rows
// need which asset.
class Checker {
public:
    // Only references are kept, so the tables, the content and both diagnostic lists must outlive
    // the checker. New diagnostics are appended and earlier ones stay.
    Checker(const MasterTables& tables, const BuiltContent& content, std::vector<Diagnostic>& errors,
            std::vector<Diagnostic>& warnings)
        : tables(tables), content(content), errors(errors), warnings(warnings) {}

    // The first four checks do not depend on each other, and their order only sets the order of
    // the errors. `ReportPending` must follow `CheckPackages`, which fills the list of kinds it
    // reads.
    void Run() {
        CheckReferences();
        CheckCompositeIds();
        CheckPackages();
        CheckSounds();
        ReportPending();
    }

private:
    // Tells whether some row of the table has this value in the column. The column is read into a
    // set on the first question, so the many rows that refer to it do not each scan the target
    // table again.
    bool Has(const char* tableName, const char* column, int64_t value) {
        const Table* table = tables.Find(tableName);
        if (!table) {
            return false;
        }
        // The key joins both names, such as "Shop.ShopType", because one table can be searched by
        // different columns. The reference stays valid while the set is filled, since the map is
        // not touched meanwhile.
        auto& values = seen[std::string(tableName) + "." + column];
        if (values.empty()) {
            for (const Row& row : table->rows) {
                values.insert(table->Int(row, column));
            }
        }
        return values.count(value) != 0;
    }

    // Works through the plain references first, then the cases that the lists cannot express: a
    // sender with two possible sources, ids whose table depends on a type, a forbidden 0 and ids
    // shared by ships and skins.
    void CheckReferences() {
        for (const Reference& reference : references) {
            const Table* table = tables.Find(reference.table);
            for (const Row& row : table->rows) {
                int64_t value = table->Int(row, reference.column);
                // The test for 0 comes first, so an empty slot such as an unused `DefaultEq5`
                // passes without a lookup.
                if (value != 0 && !Has(reference.target, reference.targetColumn, value)) {
                    errors.push_back({table->file, row.line,
                                      fmt::format("{} {} names no {} row{}", reference.column, value, reference.target,
                                                  std::string_view(reference.targetColumn) == "Id"
                                                      ? ""
                                                      : std::string(" with that ") + reference.targetColumn)});
                }
            }
        }
        // A message comes from a ship or from one of the special characters.
        const Table* messages = tables.Find("ShortMessage");
        for (const Row& row : messages->rows) {
            int64_t sender = messages->Int(row, "ShipId");
            // Unlike the listed references, 0 gets no exemption here: it must be a Ship id or a
            // listed special character like any other sender.
            if (!Has("Ship", "Id", sender) && !content.specialCharacters.contains(sender)) {
                errors.push_back({messages->file, row.line,
                                  fmt::format("ShipId {} names neither a Ship row nor a special character", sender)});
            }
        }
        for (const TypedReference& reference : typedReferences) {
            const Table* table = tables.Find(reference.table);
            for (const Row& row : table->rows) {
                int64_t kind = table->Int(row, reference.typeColumn);
                int64_t id = table->Int(row, reference.idColumn);
                // An id of 0 marks an unused slot, and its type is then not looked at. Testing the
                // type first would report award slots that are left empty with type 0.
                if (id == 0) {
                    continue;
                }
                auto target = rewardTables.find(kind);
                // An unknown type has no table to search, so it is reported itself and the id is
                // left unchecked. Type 6 with id 40 gives an error about the type, not about 40.
                if (target == rewardTables.end()) {
                    errors.push_back({table->file, row.line,
                                      fmt::format("{} {} is no kind of reward (1 to 5)", reference.typeColumn, kind)});
                } else if (!Has(target->second.first, target->second.second, id)) {
                    errors.push_back(
                        {table->file, row.line,
                         fmt::format("{} {} names no {} row", reference.idColumn, id, target->second.first)});
                }
            }
        }
        // The game opens expeditions once the lane that the lowest of these ids names is cleared, so each must
        // name one.
        const Table* expeditions = tables.Find("Expedition");
        for (const Row& row : expeditions->rows) {
            // The reference list already covers a non-zero id that names no lane, but lets 0
            // through; this closes that gap for available expeditions. Rows with another
            // `IsAvailable` value may keep 0.
            if (expeditions->Int(row, "IsAvailable") == 1 && expeditions->Int(row, "DependentBattleId") == 0) {
                errors.push_back({expeditions->file, row.line,
                                  "DependentBattleId 0 names no lane, and expeditions would never open"});
            }
        }
        // A picture layout belongs to a ship or to one of its skins.
        const Table* extras = tables.Find("ShipExtra");
        for (const Row& row : extras->rows) {
            int64_t id = extras->Int(row, "Id");
            // Both tables have to miss the id before it is an error, which is why this column
            // cannot stand in the reference list, where an entry has a single target.
            if (!Has("Ship", "Id", id) && !Has("ShipSkin", "Id", id)) {
                errors.push_back({extras->file, row.line, fmt::format("Id {} is neither a ship nor a skin", id)});
            }
        }
    }

    // Checks ids that are computed rather than stored. The formulas here have to agree with the
    // numbering of the Growth, ShipExp and EquipmentExp rows, or sound tables would be reported.
    void CheckCompositeIds() {
        const Table* ships = tables.Find("Ship");
        for (const Row& row : ships->rows) {
            int64_t line = ships->Int(row, "GrowthLine");
            int64_t maxLevel = ships->Int(row, "MaxLevel");
            for (int64_t level = 1; line != 0 && level <= maxLevel; ++level) {
                if (!Has("Growth", "Id", line * 10000 + level)) {
                    errors.push_back({ships->file, row.line,
                                      fmt::format("the growth curve {} has no Growth row {} for level {}", line,
                                                  line * 10000 + level, level)});
                    // The first missing level is enough. Without the break, a curve that stops at
                    // level 50 for a ship with `MaxLevel` 100 would give fifty errors for one row.
                    break;
                }
            }
            // ShipExp ids are the plain levels, shared by all ships, so this runs even for a ship
            // without a growth line.
            for (int64_t level = 1; level <= maxLevel; ++level) {
                if (!Has("ShipExp", "Id", level)) {
                    errors.push_back(
                        {ships->file, row.line,
                         fmt::format("MaxLevel {} reaches past the ShipExp rows (no level {})", maxLevel, level)});
                    break;
                }
            }
        }
        const Table* equipment = tables.Find("Equipment");
        for (const Row& row : equipment->rows) {
            int64_t rarity = equipment->Int(row, "Rarity");
            for (int64_t level = 1; level <= 10; ++level) {
                // The id is the rarity times 1000 plus the level: rarity 4 needs rows 4001 to
                // 4010. Two pieces of equipment with the same incomplete rarity are each reported,
                // at their own lines.
                if (!Has("EquipmentExp", "Id", rarity * 1000 + level)) {
                    errors.push_back({equipment->file, row.line,
                                      fmt::format("rarity {} has no EquipmentExp row {} for level {}", rarity,
                                                  rarity * 1000 + level, level)});
                    break;
                }
            }
        }
    }

    /// `pattern` names the kind of package ("Ship/{0}/SkeletonUI_{0}"); `path` is this row's.
    void NeedPackage(const Table& table, const Row& row, const std::string& pattern, const std::string& path) {
        // Package names are kept in normalized form, so the path must be normalized before it is
        // compared. The error text uses the path as it was built, which is easier to find.
        std::string norm = AssetNames::Norm(path);
        if (content.packages.count(norm)) {
            return;
        }
        // The pattern is the key of the kind, so rows of different tables that pass the same
        // pattern share one verdict. `inserted` is true only at the first missing package of a
        // kind, so the package list is scanned once per pattern.
        auto [kind, inserted] = kinds.emplace(pattern, Kind{});
        if (inserted) {
            std::string expression;
            for (char c : AssetNames::Norm(pattern)) {
                // Characters with a meaning in regular expressions are escaped so that they match
                // themselves. Braces are deliberately not in the list: the placeholder must
                // survive unescaped for the replacement below to find it.
                if (std::string_view("\\^$.|?*+()[]").find(c) != std::string_view::npos) {
                    expression += '\\';
                }
                expression += c;
            }
            // Each placeholder becomes "one or more characters other than a slash", so "Item/{0}"
            // matches any single name directly under Item. The two placeholders of
            // "Ship/{0}/CutIn_{0}" are matched separately and need not agree, which is enough to
            // show that the kind exists.
            expression = std::regex_replace(expression, std::regex(R"(\{[^}]*\})"), "[^/]+");
            std::regex shape(expression);
            for (const std::string& package : content.packages) {
                if (std::regex_match(package, shape)) {
                    kind->second.present = true;
                    break;
                }
            }
        }
        // One existing package of the kind means that its art is being made, so a gap is an error
        // at once. Otherwise the row waits, with the bare path as its message, until
        // `ReportPending` words the warning.
        if (kind->second.present) {
            errors.push_back({table.file, row.line, fmt::format("the package {} is missing", path)});
        } else {
            kind->second.waiting.push_back({table.file, row.line, path});
        }
    }

    /// A battle asset by its path ("Battle/AI/Skirmisher"): the battle reads it as an entry of its folder's data
    /// package ("Battle/Data/AI", entry "Skirmisher.xml").
    void NeedBattleData(const Table& table, const Row& row, const std::string& path) {
        constexpr std::string_view root = "Battle/";
        // The last slash separates folder and entry. For "Battle/Skill/Player/101" the folder is
        // "Skill/Player", so the entry "101.xml" is sought in "Battle/Data/Skill/Player". The path
        // must start with "Battle/" and have another slash after it, as the callers' paths do.
        const size_t slash = path.rfind('/');
        const std::string folder = path.substr(root.size(), slash - root.size());
        const std::string package = AssetNames::Norm("Battle/Data/" + folder);
        auto found = content.entries.find(package);
        if (found != content.entries.end() && found->second.count(AssetNames::Norm(path.substr(slash + 1) + ".xml"))) {
            return;
        }
        // A missing battle asset is an error even when its whole package is absent; the leniency
        // for kinds not made yet applies to packages sought through `NeedPackage` only.
        errors.push_back({table.file, row.line,
                          fmt::format("the battle asset {} is missing: no {}.xml in the package Battle/Data/{}", path,
                                      path.substr(slash + 1), folder)});
    }

    void CheckPackages() {
        // Runs a check on each row of a table, which must be loaded. A `return` inside a check
        // therefore leaves just that row, and the next one still follows.
        auto each = [&](const char* tableName, const std::function<void(const Table&, const Row&)>& check) {
            const Table* table = tables.Find(tableName);
            for (const Row& row : table->rows) {
                check(*table, row);
            }
        };
        const Table* extras = tables.Find("ShipExtra");
        // A ship without a ShipExtra row counts as having no layered model, so the two model
        // packages are not asked of it.
        auto layered = [&](int64_t id) {
            const Row* extra = extras->Find(id);
            return extra && extras->Int(*extra, "HasLayeredModel") != 0;
        };
        each("Ship", [&](const Table& table, const Row& row) {
            std::string id = std::to_string(table.Int(row, "Id"));
            for (const char* pattern :
                 {"Ship/{0}/Icon_L", "Ship/{0}/Icon_S", "Ship/{0}/Chara00", "Ship/{0}/Chara01", "Ship/{0}/Face00",
                  "Ship/{0}/CutIn_{0}", "Ship/{0}/OssaUnits_{0}", "Ship/{0}/OssaUI_{0}", "Ship/{0}/SkeletonUI_{0}",
                  "Ship/{0}/ZazudavSerif_{0}"}) {
                // The pattern goes in twice: unchanged as the name of the kind, and filled in as
                // the path. For ship 12, "Ship/{0}/CutIn_{0}" gives "Ship/12/CutIn_12".
                // `fmt::runtime` is needed because the format string is a loop variable, not a
                // constant.
                NeedPackage(table, row, pattern, fmt::format(fmt::runtime(pattern), id));
            }
            if (layered(table.Int(row, "Id"))) {
                for (const char* pattern : {"Ship/{0}/LayeredModel_{0}", "Ship/{0}/Mdl_{0}"}) {
                    NeedPackage(table, row, pattern, fmt::format(fmt::runtime(pattern), id));
                }
            }
        });
        each("ShipSkin", [&](const Table& table, const Row& row) {
            std::string id = std::to_string(table.Int(row, "Id"));
            // These patterns are also used for ships, so skins have no grace period of their own:
            // once any ship or skin has its `Icon_L`, a skin without one is an error.
            for (const char* pattern : {"Ship/{0}/Icon_L", "Ship/{0}/Chara00"}) {
                NeedPackage(table, row, pattern, fmt::format(fmt::runtime(pattern), id));
            }
        });
        each("Item", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "Item/{0}", fmt::format("Item/{}", table.Int(row, "Id")));
        });
        each("Equipment", [&](const Table& table, const Row& row) {
            // The icon is found by `ImageId`, not by the row's id, so several pieces of equipment
            // may share one package.
            NeedPackage(table, row, "EquipIcon/{0}", fmt::format("EquipIcon/{}", table.Int(row, "ImageId")));
        });
        each("ItemPackage", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "Package/{0}", fmt::format("Package/{}", table.Int(row, "Icon")));
        });
        each("ShipSkill", [&](const Table& table, const Row& row) {
            if (!Blank(table.Text(row, "Icon"))) {
                NeedPackage(table, row, "SkillIcons/{0}", "SkillIcons/" + table.Text(row, "Icon"));
            }
            // The icon and the battle skill are independent: a skill may have either, both or
            // neither, and 0 stands for no battle skill.
            if (table.Int(row, "BattleSkillId") != 0) {
                NeedBattleData(table, row, fmt::format("Battle/Skill/Player/{}", table.Int(row, "BattleSkillId")));
            }
        });
        each("ShipStrength", [&](const Table& table, const Row& row) {
            auto name = strengthAttributeNames.find(table.Int(row, "TargetAttr"));
            // The icon's name comes from the map, so a number without an entry, such as 13 or 15,
            // has no path to check. It is reported as a wrong attribute, and the row is left
            // there.
            if (name == strengthAttributeNames.end()) {
                errors.push_back(
                    {table.file, row.line,
                     fmt::format("TargetAttr {} is no reinforcement attribute", table.Int(row, "TargetAttr"))});
                return;
            }
            NeedPackage(table, row, "AttrUpgradeIcon/{0}", std::string("AttrUpgradeIcon/") + name->second);
        });
        each("Lane", [&](const Table& table, const Row& row) {
            // A lane that is not available may lack its map, so lanes can be entered in the table
            // before their art exists.
            if (table.Int(row, "IsAvailable") == 1) {
                NeedPackage(table, row, "LaneMap/Map_{0}", fmt::format("LaneMap/Map_{}", table.Int(row, "Id")));
            }
        });
        each("Harbor", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "ZorvanPrefabs/WorldMap/Harbor_{0}",
                        fmt::format("ZorvanPrefabs/WorldMap/Harbor_{}", table.Int(row, "Id")));
        });
        each("Story", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "Story/Scenarios/{0}",
                        fmt::format("Story/Scenarios/{}", table.Int(row, "StoryId")));
        });
        each("Build", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "UI/GachaBanner/{0}", fmt::format("UI/GachaBanner/{}", table.Int(row, "BannerId")));
        });
        each("LoginBonus", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "UI/LoginBonusBanner/{0}",
                        fmt::format("UI/LoginBonusBanner/{}", table.Int(row, "Type")));
        });
        each("Point", [&](const Table& table, const Row& row) {
            // A missing background silently falls back to the default one.
            if (!Blank(table.Text(row, "Background"))) {
                NeedPackage(table, row, "Battle/Background/{0}", "Battle/Background/" + table.Text(row, "Background"));
            }
        });
        each("Enemy", [&](const Table& table, const Row& row) {
            std::string ship = std::to_string(table.Int(row, "ShipId"));
            // The download list names an enemy's cut-in too, but leaves out what the manifest lacks: enemies
            // without one are allowed. Its battle figure is loaded without that leniency.
            NeedPackage(table, row, "Ship/{0}/OssaUnits_{0}", fmt::format("Ship/{0}/OssaUnits_{0}", ship));
            if (!Blank(table.Text(row, "AIType"))) {
                NeedBattleData(table, row, "Battle/AI/" + table.Text(row, "AIType"));
            }
            if (!Blank(table.Text(row, "Addon"))) {
                NeedBattleData(table, row, "Battle/Addon/" + table.Text(row, "Addon"));
            }
            // The column names are put together from the kind and the slot, "ActiveSkill1" to
            // "PassiveSkill9". Slots holding 0 are empty; filled ones are looked up in the
            // enemies' skill folder, apart from the players'.
            for (int i = 1; i <= 9; ++i) {
                for (const char* column : {"ActiveSkill", "PassiveSkill"}) {
                    int64_t skill = table.Int(row, fmt::format("{}{}", column, i));
                    if (skill != 0) {
                        NeedBattleData(table, row, fmt::format("Battle/Skill/Enemy/{}", skill));
                    }
                }
            }
        });
        each("AircraftSkin", [&](const Table& table, const Row& row) {
            NeedPackage(table, row, "Battle/Aircraft/{0}", "Battle/Aircraft/" + table.Text(row, "Skeleton"));
        });
    }

    // Looks on disk under the sound folder, so `name` may include a subfolder, as in
    // "Voice/1.acb". The error code overload keeps a file system failure from throwing; such a
    // file is then reported as missing. `why` goes into the message so that the reader knows what
    // asks for the file.
    void NeedSound(const std::string& file, int line, const std::string& name, const char* why) {
        std::error_code code;
        if (!std::filesystem::is_regular_file(content.soundFolder / name, code)) {
            errors.push_back({file, line, fmt::format("the sound file {} is missing ({})", name, why)});
        }
    }

    void CheckSounds() {
        const std::string built = "the sound files";
        NeedSound(built, 0, "CommonSE.acb", "it comes with the application");
        NeedSound(built, 0, "CommonSE.awb", "it comes with the application");
        NeedSound(built, 0, "BGM01.acb", "it comes with the application");
        NeedSound(built, 0, "BGM01.awb", "it comes with the application");
        for (const char* name : {"BattleSE.acb", "BattleSE.awb", "Noise.acb", "StorySE.acb", "StorySE.awb"}) {
            NeedSound(built, 0, name, "the sound catalogue downloads it");
        }
        for (const char* folder : {"Voice", "BattleVoice"}) {
            NeedSound(built, 0, fmt::format("{}/1.acb", folder), "ship 1's voices are always downloaded");
            NeedSound(built, 0, fmt::format("{}/1.awb", folder), "ship 1's voices are always downloaded");
        }
        const Table* music = tables.Find("BGM");
        // Starts with BGM01 so that a stage or story may name it even when the BGM table has no
        // row for it. The rows below add their names, and the last loop of this method relies on
        // the finished set.
        std::set<std::string> musicNames{"BGM01"};
        for (const Row& row : music->rows) {
            std::string name = music->Text(row, "FileName");
            musicNames.insert(name);
            // The files of BGM01 were checked above, and a second check would report the same gap
            // twice.
            if (name != "BGM01") {
                NeedSound(music->file, row.line, name + ".acb", "the sound catalogue downloads it");
                NeedSound(music->file, row.line, name + ".awb", "the sound catalogue downloads it");
            }
        }
        const Table* ships = tables.Find("Ship");
        const Table* extras = tables.Find("ShipExtra");
        for (const Row& row : extras->rows) {
            int64_t id = extras->Int(row, "Id");
            // ShipExtra also holds rows for skins, so the id has to be a ship's before voices are
            // expected. Such a ship needs four files: an acb and an awb in both folders.
            if (extras->Int(row, "HasVoice") != 0 && ships->Find(id)) {
                for (const char* folder : {"Voice", "BattleVoice"}) {
                    for (const char* extension : {"acb", "awb"}) {
                        NeedSound(extras->file, row.line, fmt::format("{}/{}.{}", folder, id, extension),
                                  "the ship has voices");
                    }
                }
            }
        }
        const Table* conversations = tables.Find("Conversation");
        for (const Row& row : conversations->rows) {
            if (conversations->Int(row, "HasVoice") != 0) {
                for (const char* extension : {"acb", "awb"}) {
                    NeedSound(conversations->file, row.line,
                              fmt::format("ConversationVoice/{}.{}", conversations->Int(row, "Id"), extension),
                              "the conversation has voices");
                }
            }
        }
        // Music named by a stage or a story plays only when the catalogue downloads it: as a BGM row's file.
        for (const char* tableName : {"Point", "Story"}) {
            const Table* table = tables.Find(tableName);
            for (const Row& row : table->rows) {
                std::string name = table->Text(row, "BGM");
                // Only an empty name means no music of its own; anything else must equal a
                // `FileName` exactly. The file itself was checked with its BGM row, so a correct
                // name needs no second look on disk.
                if (!name.empty() && !musicNames.count(name)) {
                    errors.push_back({table->file, row.line,
                                      fmt::format("BGM {} is no BGM row's FileName, so it is never downloaded", name)});
                }
            }
        }
    }

    // Gives one warning for each kind that has rows waiting, placed at the first of them. If 40
    // Item rows lack icons and no item icon exists at all, the result is a single warning that
    // counts 40.
    void ReportPending() {
        for (const auto& [pattern, kind] : kinds) {
            if (kind.waiting.empty()) {
                continue;
            }
            const Diagnostic& first = kind.waiting.front();
            warnings.push_back({first.file, first.line,
                                fmt::format("no package of the kind {} exists yet; {} rows wait for one (first: {})",
                                            pattern, kind.waiting.size(), first.message)});
        }
    }

    // What is known of one package pattern. Rows are added to `waiting` only while `present` is
    // false, so a kind never gives both errors and a warning.
    struct Kind {
        bool present = false;
        std::vector<Diagnostic> waiting;
    };

    const MasterTables& tables;
    const BuiltContent& content;
    std::vector<Diagnostic>& errors;
    std::vector<Diagnostic>& warnings;
    // Column values by "Table.Column", filled on demand by `Has`. They are never refreshed, which
    // holds because the tables do not change during a run.
    std::map<std::string, std::set<int64_t>> seen;
    // Has an entry only for patterns that missed at least one package; a kind whose packages are
    // all there never gets one.
    std::map<std::string, Kind> kinds;
};

} // namespace

void CheckTables(const MasterTables& tables, const BuiltContent& content, std::vector<Diagnostic>& errors,
                 std::vector<Diagnostic>& warnings) {
    Checker(tables, content, errors, warnings).Run();
}

std::set<int64_t> ReadSpecialCharacters(const std::filesystem::path& scenes) {
    std::set<int64_t> ids;
    std::error_code failed;
    // Looks at the files directly in the folder, not in subfolders. A folder that cannot be opened
    // gives an empty set, and then each message sender has to be a ship.
    for (const auto& entry : std::filesystem::directory_iterator(scenes, failed)) {
        pugi::xml_document document;
        // Files that are not XML or do not load are passed over without a diagnostic, and their
        // characters are simply absent from the result.
        if (entry.path().extension() != ".xml" || !document.load_file(entry.path().c_str())) {
            continue;
        }
        // The path starts with "//", so the manager is found at any depth of a scene. The set
        // merges characters that several scenes list.
        for (const pugi::xpath_node& chara : document.select_nodes("//SpecialCharaManager/charaList/Item")) {
            ids.insert(chara.node().attribute("id").as_llong());
        }
    }
    return ids;
}

} // namespace zorvan::content
