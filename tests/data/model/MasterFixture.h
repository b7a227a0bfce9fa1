/*
 * Provides a test base that writes one master database per program run and hands each test a newly
 * opened manager. The suite setup configures the data path and fills the file, and the per-test
 * setup and teardown close the manager and watch the log's error count. The rows are shared by all
 * derived tests, so a changed value can break expectations in several files. A derived class that
 * overrides SetUp has to call this one first.
 */
#pragma once

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "framework/GameDefine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace zorvan {

// A master file at the manager's path, written once for the whole test program. Each test gets a fresh manager,
// and fails when it leaves a logged error behind.
class MasterFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The test framework calls this once per suite. The function is inline, so all test files
        // share this one flag, and only the first suite writes the file.
        static bool written = false;
        if (written) {
            return;
        }
        // Set before the work starts, so a failed attempt isn't repeated by the next suite.
        written = true;
        auto dir = std::filesystem::temp_directory_path() / ("zorvan-model-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        // Must come before DatabasePath, which builds its result from this setting.
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", dir.string()}});
        // Closed when the function returns, before a test opens the file through the manager.
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        db.Execute(Schema());
    }
    void SetUp() override {
        MasterDataManager::instance().conn();
        MasterDataManager::Close();
        // Reset last, so that errors logged by the opening above or by an earlier test aren't
        // charged to this one.
        Log::ResetErrorCount();
    }
    // A test that provokes errors on purpose must check them and reset the count itself, or it
    // fails here.
    void TearDown() override {
        MasterDataManager::Close();
        EXPECT_EQ(Log::ErrorCount(), 0);
    }

    static const char* Schema() {
        // Some rows repeat a value so that the first one has to win: package 70 with rarity 3
        // ahead of 1, and two BGM rows with condition 5. Equipment 900 grows by 1 per level in its
        // first attribute and by 10 in its second, which keeps expected sums easy to check.
        // Equipment 901 falls instead. The recursive insert makes ids 4001 to 4010 with 100 to
        // 1000.
        return R"(
        CREATE TABLE Ship (Id INTEGER PRIMARY KEY, ShipName TEXT, Rarity INTEGER, ShipType INTEGER, MaxLevel INTEGER,
            InitialHp INTEGER, MaxHp INTEGER, InitialGunPower INTEGER, MaxGunPower INTEGER, InitialTorpedoPower INTEGER,
            MaxTorpedoPower INTEGER, InitialAAPower INTEGER, MaxAAPower INTEGER, GrowthLine INTEGER,
            DodgeRate INTEGER, MoveSpeed INTEGER, Cost INTEGER, ActiveSkill INTEGER, PassiveSkill1 INTEGER,
            PassiveSkill2 INTEGER, AttrPosition TEXT, EquipmentSlot1 INTEGER, EquipmentSlot2 INTEGER,
            EquipmentSlot3 INTEGER, EquipmentSlot4 INTEGER, EquipmentSlot5 INTEGER, AirSupremacy INTEGER,
            Scouting INTEGER, WeightLimit INTEGER);
        -- 1: growth line 1, nodes 101 to 103 counted (x:4 and 104 are not), a zero fourth slot.
        INSERT INTO Ship VALUES (1, 'One', 3, 1, 100, 100, 200, 100, 200, 50, 150, 20, 40, 1, 300, 1500, 5,
            501, 502, 0, '101:1,102:2,103:3,x:4,104', 2, 4, 64, 0, 67108864, 10, 20, 30);
        INSERT INTO Ship VALUES (2, 'Two', 5, 6, 100, 333, 333, 25, 25, 10, 10, 5, 5, 9, 0, 1000, 9,
            0, 0, 0, '', 2048, 2048, 2097152, 67108864, 67108864, 40, 50, 10);
        INSERT INTO Ship VALUES (12, 'Twelve', 1, 2, 120, 10, 10, 10, 10, 10, 10, 10, 10, 3, 0, 0, 1,
            503, 0, 0, '', 2, 4, 64, 2048, 67108864, 0, 0, 0);
        -- 13 lists one skill twice.
        INSERT INTO Ship VALUES (13, 'Thirteen', 1, 2, 120, 10, 10, 10, 10, 10, 10, 10, 10, 3, 0, 0, 1,
            503, 503, 0, '', 2, 4, 64, 2048, 67108864, 0, 0, 0);
        CREATE TABLE Growth (Id INTEGER PRIMARY KEY, Value INTEGER);
        INSERT INTO Growth VALUES (10001, 0), (10050, 333333), (10100, 500000), (30001, 1), (30120, 1000000);
        CREATE TABLE ShipSkill (Id INTEGER PRIMARY KEY, Name TEXT, RequirePoint INTEGER, MaxLevel INTEGER);
        INSERT INTO ShipSkill VALUES (501, 'active', 8, 10), (502, 'passive', 9, 10), (503, 'twice', 0, 10);
        CREATE TABLE ShipStrength (Id INTEGER PRIMARY KEY, TargetAttr INTEGER, Value INTEGER, MaxLevel INTEGER);
        INSERT INTO ShipStrength VALUES (101, 2, 10, 5), (102, 2, 10, 5), (103, 10, 10, 3), (104, 10, 10, 3),
            (105, 8, 7, 5);
        CREATE TABLE ShipSkin (Id INTEGER PRIMARY KEY, ShipId INTEGER, SkinName TEXT);
        INSERT INTO ShipSkin VALUES (9001, 1, 'summer'), (9002, 2, 'other'), (9003, 1, 'winter');
        CREATE TABLE Equipment (Id INTEGER PRIMARY KEY, Name TEXT, Rarity INTEGER, ImageId INTEGER,
            GrowthType1 INTEGER, Type1Min INTEGER, Type1Max INTEGER, GrowthType2 INTEGER, Type2Min INTEGER,
            Type2Max INTEGER, AddStatus1 INTEGER, AddStatusValue1 INTEGER, AddStatus2 INTEGER, AddStatusValue2 INTEGER);
        INSERT INTO Equipment VALUES (900, 'gun', 4, 77, 21, 0, 10, 22, 0, 100, 31, 7, 21, 2),
            (901, 'falling', 2, 78, 21, 10, 0, 0, 0, 0, 0, 0, 0, 0);
        CREATE TABLE Item (Id INTEGER PRIMARY KEY, Name TEXT, Rarity INTEGER);
        INSERT INTO Item VALUES (4301, 'low', 1), (4302, 'high', 4);
        CREATE TABLE ItemPackage (Id INTEGER PRIMARY KEY, PackageId INTEGER, Rarity INTEGER, Icon INTEGER);
        INSERT INTO ItemPackage VALUES (1, 70, 3, 5), (2, 70, 1, 6);
        CREATE TABLE EquipmentExp (Id INTEGER PRIMARY KEY, Exp INTEGER);
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10)
            INSERT INTO EquipmentExp SELECT 4000 + i, i * 100 FROM n;
        CREATE TABLE BGM (Id INTEGER PRIMARY KEY, FileName TEXT, Type INTEGER, Condition INTEGER);
        INSERT INTO BGM VALUES (1, 'map0', 1, 0), (2, 'map5', 1, 5), (3, 'map5b', 1, 5), (4, 'map10', 1, 10),
            (5, 'battle', 2, 3);
        CREATE TABLE ShipExtra (Id INTEGER PRIMARY KEY, PosX REAL, PosY REAL, Scale REAL, PosX1 REAL, PosY1 REAL,
            Scale1 REAL, PosX2 REAL, PosY2 REAL, Scale2 REAL, PosX3 REAL, PosY3 REAL, Scale3 REAL);
        INSERT INTO ShipExtra VALUES (1, 10, 20, 0, 1, 2, 1.5, 3, 4, -1, 5, 6, 2);
        )";
    }
};

} // namespace zorvan
