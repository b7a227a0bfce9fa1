/*
 * Runs the cached master-data lookups, the flag-filtered lookups and the query builder against a
 * small database file that is written anew for each test. The caches don't hold a connection: they
 * ask a callback for one, and the callback from Source() counts those requests, so a test can tell
 * a cached answer from a query. Most expectations rest on the order and the repeated ids of the
 * seeded rows. The last two tests replace the file itself, to see how damaged or foreign files are
 * refused.
 */
#include "data/master/Lane.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataWithAvailableFlag.h"
#include "data/master/ShipSkill.h"
#include "framework/GameDefine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <span>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// A record type whose table SetUp never creates, so that a load of it has to fail. Its one column,
// Id, comes from BaseData.
struct Missing : BaseData {
    static constexpr std::string_view TableName = "Missing";
    static const RecordColumns<Missing>& Columns() {
        static const RecordColumns<Missing> columns{{"Id", &Missing::Id}};
        return columns;
    }
};

// A master file made for each test. The tables have no primary key, so that rows can repeat an id.
class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps two runs on one machine from sharing a directory.
        dir = fs::temp_directory_path() / ("zorvan-master-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        path = (dir / "ZorvanMasterData.db").string();
        {
            // The block ends the writing connection before the file is opened again read-only.
            Database db(path, Database::Mode::Create);
            // Row order matters here: id 7 appears twice with 'A' ahead of 'B', and id 3 comes
            // before id 1. Lane holds the flags 0, 1 and 2, because a lookup by id and a full load
            // treat 2 differently.
            db.Execute(R"(
                CREATE TABLE ShipSkill (Id INTEGER, Name TEXT, Extra TEXT, BattleSkillId INTEGER, RequirePoint INTEGER);
                INSERT INTO ShipSkill VALUES (3, 'three', 'x', 30, NULL), (7, 'A', NULL, 70, 1), (7, 'B', NULL, 71, 2),
                                             (1, 'it''s', NULL, 10, 0);
                CREATE TABLE Lane (Id INTEGER, IsAvailable INTEGER, HarborId INTEGER, Name TEXT, Type INTEGER);
                INSERT INTO Lane VALUES (1, 1, 10, 'one', 3), (2, 0, 10, 'off', 1), (4, 1, 20, 'four', 1),
                                        (5, 2, 20, 'two', 1), (6, 1, 10, 'six', 6);
            )");
        }
        db = std::make_unique<Database>(path, Database::Mode::ReadOnly);
    }
    // The connection is closed before its file is deleted; some platforms refuse to remove an open
    // file.
    void TearDown() override {
        db.reset();
        fs::remove_all(dir);
    }

    // Counts the queries that reach the database.
    DatabaseSource Source() {
        // The callback captures the fixture and dereferences db when called, so a cache built on
        // it must not query after db has been reset.
        return [this]() -> Database& {
            ++queries;
            return *db;
        };
    }

    // Turns rows into names that can be compared as a list. A null entry shows as "<empty>", so a
    // cached miss inside a list stays visible.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<const ShipSkill>>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            names.push_back(row ? row->Name : "<empty>");
        }
        return names;
    }

    fs::path dir;
    std::string path;
    std::unique_ptr<Database> db;
    // Shared by all caches of one test, which is why tests compare it with a value saved just
    // before the step they check.
    int queries = 0;
};

TEST_F(MasterDataTest, MissesAreCachedAndLeftOutOfGetAll) {
    MasterData<ShipSkill> cache(Source());
    EXPECT_EQ(cache.Get(5), nullptr);
    EXPECT_EQ(cache.Get(5), nullptr);
    EXPECT_FALSE(cache.IsExist(5));
    // One query for three calls: the first Get stores the miss, and the second Get and IsExist are
    // answered from it.
    EXPECT_EQ(queries, 1);

    auto three = cache.Get(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Name, "three");
    EXPECT_EQ(three->BattleSkillId, 30);
    EXPECT_EQ(three->RequirePoint, 0); // NULL keeps the default; the unlisted column is passed over

    // Cache order: 3 was cached first, then the table's order; the miss of 5 is not listed.
    EXPECT_EQ(Names(cache.GetAll()), (std::vector<std::string>{"three", "A", "it's"}));
    int afterLoad = queries;
    cache.GetAll();
    EXPECT_EQ(queries, afterLoad);

    // Dropping the cache costs one new query on the next GetAll. The list comes out the same
    // because 3 is also first in the table.
    cache.UnLoad();
    EXPECT_EQ(Names(cache.GetAll()), (std::vector<std::string>{"three", "A", "it's"}));
    EXPECT_EQ(queries, afterLoad + 1);
}

TEST_F(MasterDataTest, FirstRowOfAnIdWins) {
    MasterData<ShipSkill> byGet(Source());
    auto a = byGet.Get(7);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name, "A");
    // The load meets id 7 in the cache already and must leave that entry alone. Replacing it would
    // break the pointer comparison below, and callers would hold a different object from the
    // cache.
    byGet.LoadAllToMemory();
    EXPECT_EQ(byGet.Get(7), a); // the very object cached before the load

    MasterData<ShipSkill> byLoad(Source());
    byLoad.LoadAllToMemory();
    EXPECT_EQ(byLoad.Get(7)->Name, "A");
}

// A list lookup drops an id that has no row, unless the miss is already cached; then it gives a
// null entry. With 9 unknown, {3, 9, 3} gives two rows. After Get(9) has stored the miss, the same
// list gives three, the middle one null.
TEST_F(MasterDataTest, GetOfAListKeepsOrderAndRepeats) {
    MasterData<ShipSkill> cache(Source());
    EXPECT_EQ(Names(cache.Get(std::vector<int>{3, 9, 3})), (std::vector<std::string>{"three", "three"}));
    int before = queries;
    EXPECT_EQ(cache.Get(9), nullptr); // the list did not cache the miss
    EXPECT_EQ(queries, before + 1);
    EXPECT_EQ(Names(cache.Get(std::vector<int>{3, 9, 3})), (std::vector<std::string>{"three", "<empty>", "three"}));
    // Both 3 and 9 are known by now, so the second list needs no query.
    EXPECT_EQ(queries, before + 1);
}

TEST_F(MasterDataTest, FlagVariantHidesSwitchedOffRows) {
    MasterDataWithAvailableFlag<Lane> lanes(Source());
    EXPECT_EQ(lanes.Get(2), nullptr);
    int before = queries;
    EXPECT_EQ(lanes.Get(2), nullptr);
    // A switched-off row is cached as a miss, just like an id that has no row.
    EXPECT_EQ(queries, before);

    // A fresh load takes only flag 1.
    MasterDataWithAvailableFlag<Lane> fresh(Source());
    std::vector<int> ids;
    for (const auto& lane : fresh.GetAll()) {
        ids.push_back(lane->Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 6}));
    EXPECT_EQ(fresh.Get(6)->Type, eHarborType::EventHard);

    // Flag 2 is taken by Get of its id, and listed from then on.
    ASSERT_NE(lanes.Get(5), nullptr);
    ids.clear();
    for (const auto& lane : lanes.GetAll()) {
        ids.push_back(lane->Id);
    }
    // Lane 5 leads because it was cached before the load, which then adds 1, 4 and 6 in table
    // order. Lane 2 was cached as a miss and stays out.
    EXPECT_EQ(ids, (std::vector<int>{5, 1, 4, 6}));
}

TEST_F(MasterDataTest, FlagVariantGetOfAList) {
    MasterDataWithAvailableFlag<Lane> lanes(Source());
    // Puts 6 in the cache ahead of 4, so that cache order and the order asked for differ.
    lanes.Get(6);
    std::vector<int> ask{4, 6};
    auto rows = lanes.Get(ask);
    ASSERT_EQ(rows.size(), 2u);
    // The row already cached comes first and the queried one after it, so callers can't match
    // results to ids by position. The caller's own list is left as it was.
    EXPECT_EQ(rows[0]->Id, 6);
    EXPECT_EQ(rows[1]->Id, 4);
    EXPECT_EQ(ask, (std::vector<int>{4, 6}));

    int before = queries;
    rows = lanes.Get(ask);
    ASSERT_EQ(rows.size(), 2u);
    // Still 6 before 4 with both cached: the answer follows the order of caching, not the order of
    // the request.
    EXPECT_EQ(rows[0]->Id, 6);
    EXPECT_EQ(rows[1]->Id, 4);
    EXPECT_EQ(queries, before);
}

TEST_F(MasterDataTest, QueriesBindTheirValues) {
    MasterData<ShipSkill> skills(Source());
    auto rows = skills.Table().Where("Name", "=", std::string("it's")).ToList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Id, 1);
    // The quotes and the OR are compared as plain text, and no ship skill has that name.
    EXPECT_TRUE(skills.Table().Where("Name", "=", std::string("' OR '1'='1")).ToList().empty());
    // Counts both rows of id 7 (70 and 71): a query returns rows as they are and doesn't fold
    // repeated ids as the cache does.
    EXPECT_EQ(skills.Table().Where("BattleSkillId", ">=", int64_t{70}).ToList().size(), 2u);

    // Column names and operators become part of the SQL text and can't be bound as values, so
    // Where checks them and throws before a query runs.
    EXPECT_THROW(skills.Table().Where("Name; DROP TABLE ShipSkill", "=", int64_t{1}), std::invalid_argument);
    EXPECT_THROW(skills.Table().Where("Name", "= 1 OR 1 =", int64_t{1}), std::invalid_argument);

    // The flag variant's table is narrowed before the caller's condition.
    MasterDataWithAvailableFlag<Lane> lanes(Source());
    // Lanes 1, 2 and 6 belong to harbor 10, and lane 2 has flag 0, which leaves two. The value is
    // bound as text against an INTEGER column and still matches.
    EXPECT_EQ(lanes.Table().Where("HarborId", "=", std::string("10")).ToList().size(), 2u);
}

TEST_F(MasterDataTest, EngineFailuresReachTheCaller) {
    // A table the file does not hold: the load fails, stays unloaded and tries again next time.
    MasterData<Missing> missing([this]() -> Database& { return *db; });
    EXPECT_THROW(missing.LoadAllToMemory(), DatabaseError);
    // Were the failed load remembered as done, this call would return an empty list instead of
    // throwing.
    EXPECT_THROW(missing.GetAll(), DatabaseError);

    // A damaged file is refused when the connection opens, naming the file.
    db.reset();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << std::string(2048, '#');
    }
    // Declared outside the callback because the callback returns a reference to it, and ahead of
    // the cache so that it outlives it.
    std::unique_ptr<Database> reopened;
    MasterData<ShipSkill> damaged([&]() -> Database& {
        if (!reopened) {
            // Opening inside the callback makes the failure surface through Get, the way a caller
            // would meet it.
            reopened = std::make_unique<Database>(path, Database::Mode::ReadOnly);
        }
        return *reopened;
    });
    try {
        damaged.Get(1);
        ADD_FAILURE() << "a damaged file was read";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("ZorvanMasterData.db"), std::string::npos) << e.what();
    }
}

TEST_F(MasterDataTest, TheManagerRefusesAFileWithoutTheGameTables) {
    // Points the manager's path at the file of this test; the assertion below makes sure that the
    // two agree before the file is replaced.
    GameDefine::Configure(MemorySettings{{"PersistentDataPath", dir.string()}});
    ASSERT_EQ(MasterDataManager::DatabasePath(), path);
    db.reset();
    // Replaces the file with one holding the given tables. Notes is always created, so even an
    // empty list gives a real database that merely belongs to something else. The tables have only
    // an Id, since the check goes by table names.
    auto write = [&](std::span<const std::string_view> tables) {
        fs::remove(path);
        Database file(path, Database::Mode::Create);
        file.Execute("CREATE TABLE Notes (Id INTEGER PRIMARY KEY)");
        for (std::string_view table : tables) {
            file.Execute("CREATE TABLE " + Database::QuoteName(table) + " (Id INTEGER PRIMARY KEY)");
        }
    };
    // Returns the refusal's message, or an empty string when the file is accepted.
    auto refusal = [&]() -> std::string {
        try {
            MasterDataManager::instance().CheckTables();
        } catch (const DatabaseError& e) {
            return e.what();
        }
        return "";
    };
    const std::span<const std::string_view> all = MasterDataManager::TableNames();
    ASSERT_EQ(all.size(), 36u);

    // Empty, another program's tables, or all but one: each passes the engine's check and is refused here.
    std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
    ASSERT_EQ(fs::file_size(path), 0u);
    EXPECT_NE(refusal().find("no table Ship, ShipExtra"), std::string::npos) << refusal();
    write({});
    EXPECT_NE(refusal().find("no table Ship, "), std::string::npos);
    write(all.first(all.size() - 1));
    // Leaving out the last name makes Event the only one reported, so the whole message can be
    // compared.
    EXPECT_EQ(refusal(), fmt::format("Database {}: not a master database: no table Event", path));

    // The refused file was let go, so that the one put in its place is read.
    write(all);
    EXPECT_EQ(refusal(), "");
    // The manager is shared beyond this test, so it is closed before TearDown removes the
    // directory.
    MasterDataManager::Close();
}

} // namespace
} // namespace zorvan
