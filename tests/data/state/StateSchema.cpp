/*
 * Supplies the SQL script that builds the small game database the state tests run on, with rows
 * picked to hit particular cases. `StateFixture::SetUpTestSuite` runs it once per test program
 * into a newly created database, so the tests share these rows and a changed row can alter results
 * in a test far from the one it was changed for. Rows refer to each other by plain ids across
 * tables, with no foreign keys declared. Some time limits sit right at the fixture's `Start`,
 * which ties this data to the device clock the tests control.
 */
#include "StateFixture.h"

namespace zorvan {

// Returns a pointer to a string literal, which lives as long as the program, so the caller frees
// nothing. The inserts name no columns: values are matched by position, and a column added to a
// filled table needs a value in each of its rows. A table must be created before the insert that
// fills it. Growth, ShipSkill and ShipStrength stay empty, so a lookup there finds no row. `Desc`
// is quoted because it is an SQL keyword. The raw string ends at the first closing parenthesis
// followed by a double quote, a pair the script itself must therefore not contain.
const char* StateFixture::Schema() {
    // Ids chain across the tables: lane 11 depends on 10 and lane 12 on 11, build 1 uses table 11
    // with ships 1 to 4, and point 102 names condition group 4, which has two rows. Some links
    // lead nowhere: equipment build 2 names equipment 901 and expedition 901 names harbor 9, and
    // neither has a row. Read as Japanese time, build 2 ends at 08:59:59, one second before
    // `Start`, and shop 2 at 09:00:00, exactly on it. Player levels jump from 2 to 10, and the
    // path of point 101 has a non-numeric entry between two numbers.
    return R"(
    CREATE TABLE Ship (Id INTEGER PRIMARY KEY, ShipName TEXT, Rarity INTEGER, ShipType INTEGER, Fleet INTEGER,
        MaxLevel INTEGER, InitialHp INTEGER, MaxHp INTEGER, GrowthLine INTEGER, Cost INTEGER, AttrPosition TEXT,
        EquipmentSlot1 INTEGER, EquipmentSlot2 INTEGER, EquipmentSlot3 INTEGER, EquipmentSlot4 INTEGER,
        EquipmentSlot5 INTEGER);
    -- Types: 1 DD, 2 CL, 6 CV; fleets 0 to 2.
    INSERT INTO Ship VALUES
        (1, 'Aoi', 3, 1, 1, 100, 100, 100, 1, 5, '', 2, 4, 0, 0, 0),
        (2, 'Benika', 5, 6, 2, 100, 30000, 30000, 1, 9, '', 2, 4, 0, 0, 0),
        (3, 'Chidori', 3, 2, 0, 100, 200, 200, 1, 7, '', 2, 0, 0, 0, 0),
        (4, 'Daria', 1, 1, 1, 100, 50, 50, 1, 3, '', 2, 0, 0, 0, 0),
        (96, 'Tutor', 2, 1, 1, 100, 50, 50, 1, 3, '', 2, 0, 0, 0, 0);
    CREATE TABLE Growth (Id INTEGER PRIMARY KEY, Value INTEGER);
    CREATE TABLE ShipSkill (Id INTEGER PRIMARY KEY, RequirePoint INTEGER, MaxLevel INTEGER);
    CREATE TABLE ShipStrength (Id INTEGER PRIMARY KEY, TargetAttr INTEGER, Value INTEGER, MaxLevel INTEGER);
    CREATE TABLE ShipExtra (Id INTEGER PRIMARY KEY, HasVoice INTEGER);
    INSERT INTO ShipExtra VALUES (1, 1), (2, 1), (3, 0), (96, 1);
    CREATE TABLE ShipSkin (Id INTEGER PRIMARY KEY, ShipId INTEGER, SkinName TEXT);
    INSERT INTO ShipSkin VALUES (9001, 1, 'summer'), (9002, 3, 'winter');
    CREATE TABLE Equipment (Id INTEGER PRIMARY KEY, Name TEXT, Rarity INTEGER);
    INSERT INTO Equipment VALUES (900, 'gun', 4);
    CREATE TABLE Player (Id INTEGER PRIMARY KEY, Level INTEGER, StartExp INTEGER, MaxAp INTEGER, MaxCost INTEGER,
        MaxSp INTEGER, EndExp INTEGER);
    INSERT INTO Player VALUES (1, 1, 0, 20, 30, 30, 99), (2, 2, 100, 22, 32, 32, 199), (10, 10, 900, 40, 50, 40, 999);
    CREATE TABLE Item (Id INTEGER PRIMARY KEY, Name TEXT, Rarity INTEGER);
    INSERT INTO Item VALUES (1001, 'paid', 5), (1003, 'free', 5), (1201, 'coin', 1), (1301, 'sp', 1), (1401, 'ap', 1),
        (1601, 'repair', 1), (1801, 'fp', 1), (1901, 'point', 2), (4201, 'ship token', 3), (4301, 'exp', 1);
    CREATE TABLE BGM (Id INTEGER PRIMARY KEY, FileName TEXT);
    INSERT INTO BGM VALUES (1, 'BGM01'), (2, 'BGM02'), (3, '../../escape');
    CREATE TABLE Conversation (Id INTEGER PRIMARY KEY, ZazudavId INTEGER, ShowgirlId INTEGER, HasVoice INTEGER);
    INSERT INTO Conversation VALUES (70, 2, 1, 1), (71, 2, 3, 0), (72, 2, 1, 0);
    CREATE TABLE ShortMessage (Id INTEGER PRIMARY KEY, ShipId INTEGER, Title TEXT, Content TEXT, TriggerLp INTEGER,
        TriggerMapId INTEGER, TriggerStartTime TEXT, TriggerEndTime TEXT);
    INSERT INTO ShortMessage VALUES
        (501, 1, 'hello', 'a', 0, 0, '', ''),
        (502, 1, 'fond', 'b', 5, 0, '', ''),
        (503, 1, 'cleared', 'c', 0, 12, '2020/01/01', '2020/01/02'),
        (504, 1, 'late', 'd', 0, 0, '2030/01/01', '2030/01/02'),
        (505, 1, 'devoted', 'e', 31, 0, '', ''),
        (506, 3, 'other', 'f', 0, 12, '', ''),
        (601, 9000, 'notice', 'g', 0, 0, '', ''),
        (602, 9000, 'map notice', 'h', 0, 12, '', '');
    CREATE TABLE Harbor (Id INTEGER PRIMARY KEY, Name TEXT, Type INTEGER);
    INSERT INTO Harbor VALUES (1, 'North', 1), (101, 'North hard', 2), (7, 'Reef', 4), (8, 'Shoal', 4);
    CREATE TABLE Lane (Id INTEGER PRIMARY KEY, IsAvailable INTEGER, HarborId INTEGER, Name TEXT, Dependency INTEGER,
        StartTime TEXT, EndTime TEXT, Rotation TEXT, Type INTEGER);
    INSERT INTO Lane VALUES
        (10, 1, 1, 'First', 0, '', '', '', 1),
        (11, 1, 1, 'Second', 10, '', '', '1,3,5', 1),
        (12, 1, 1, 'Third', 11, '', '', '', 1),
        (13, 1, 1, 'Gone', 0, '2020/01/01', '2020/01/02', '', 1),
        (14, 0, 1, 'Off', 0, '', '', '', 1),
        (10010, 1, 101, 'First hard', 10, '', '', '', 2);
    CREATE TABLE Point (Id INTEGER PRIMARY KEY, LaneId INTEGER, Path TEXT, PointType INTEGER, CostItemNum INTEGER,
        Condition INTEGER);
    INSERT INTO Point VALUES (100, 10, '101', 4, 0, 0), (101, 10, '102,x,103', 3, 7, 0), (102, 10, '', 5, 3, 4),
        (110, 11, '', 4, 0, 0), (111, 11, '', 4, 0, 0), (120, 12, '', 3, 0, 0);
    CREATE TABLE Condition (Id INTEGER PRIMARY KEY, GroupId INTEGER, "Desc" TEXT);
    INSERT INTO Condition VALUES (1, 4, 'two carriers'), (2, 4, 'no battleships');
    CREATE TABLE Expedition (Id INTEGER PRIMARY KEY, IsAvailable INTEGER, HarborId INTEGER, Name TEXT,
        DependentBattleId INTEGER, Time INTEGER);
    INSERT INTO Expedition VALUES (701, 1, 7, 'Patrol', 11, 30), (702, 1, 7, 'Escort', 11, 60),
        (801, 1, 8, 'Survey', 12, 90), (901, 0, 9, 'Off', 10, 10);
    CREATE TABLE Story (Id INTEGER PRIMARY KEY, ChapterId INTEGER, StoryId INTEGER, ConditionType INTEGER,
        Param1 INTEGER, Trigger INTEGER, Category INTEGER, TriggerDetail INTEGER);
    INSERT INTO Story VALUES (1, 1, 101, 0, 0, 0, 1, 0), (2, 1, 102, 6, 10, 0, 1, 0), (3, 2, 205, 0, 0, 1, 2, 11),
        (4, 2, 206, 0, 0, 1, 2, 11), (5, 1, 301, 0, 0, 2, 3, 12), (6, 9, 900, 0, 0, 3, 4, 5);
    CREATE TABLE Shop (Id INTEGER PRIMARY KEY, ShopType INTEGER, TableId INTEGER, AutoReloadTime INTEGER,
        StartTime TEXT, EndTime TEXT, IsAvailable INTEGER);
    INSERT INTO Shop VALUES (1, 1, 50, 0, '', '', 1), (2, 2, 60, 24, '2024/01/01', '2024/03/01 09:00:00', 1),
        (3, 3, 70, 0, '', '', 0);
    CREATE TABLE ShopTable (Id INTEGER PRIMARY KEY, TableId INTEGER, SlotId INTEGER, GoodsType INTEGER, GoodsId INTEGER,
        Num INTEGER, CoinId INTEGER, CoinValue INTEGER, IapId TEXT);
    INSERT INTO ShopTable VALUES (5001, 50, 1, 2, 1201, 100, 1001, 10, ''), (5002, 50, 2, 2, 1301, 10, 1001, 5, ''),
        (6001, 60, 1, 2, 4301, 1, 1201, 50, ''), (6002, 60, 2, 2, 4301, 5, 1201, 200, ''),
        (7001, 70, 1, 2, 1001, 100, 0, 160, 'zorvan.gem');
    CREATE TABLE LoginBonus (Id INTEGER PRIMARY KEY, Type INTEGER, TableId INTEGER, ItemType INTEGER, ItemId INTEGER,
        Num INTEGER, Day INTEGER);
    INSERT INTO LoginBonus VALUES (7, 1, 1, 2, 1201, 100, 7), (8, 3, 2, 2, 1003, 50, 1), (9, 2, 3, 2, 1003, 10, 1),
        (10, 1, 1, 2, 1201, 100, 8);
    CREATE TABLE Quest (Id INTEGER PRIMARY KEY, Type INTEGER, Value INTEGER);
    INSERT INTO Quest VALUES (30, 3, 5), (31, 3, 2), (40, 1, 1), (50, 9, 1);
    CREATE TABLE Build (Id INTEGER PRIMARY KEY, IsAvailable INTEGER, GachaType INTEGER, GachaTableId INTEGER,
        StartTime TEXT, EndTime TEXT);
    INSERT INTO Build VALUES (1, 1, 1, 11, '', ''), (2, 1, 2, 12, '2024/01/01', '2024/03/01 08:59:59'),
        (3, 1, 5, 21, 'always', 'always'), (4, 0, 6, 22, '', '');
    CREATE TABLE ShipBuild (Id INTEGER PRIMARY KEY, GachaTableId INTEGER, ShipId INTEGER, ExhibitId INTEGER);
    INSERT INTO ShipBuild VALUES (1, 11, 1, 2), (2, 11, 2, 0), (3, 11, 3, -1), (4, 11, 4, 2);
    CREATE TABLE EquipmentBuild (Id INTEGER PRIMARY KEY, GachaTableId INTEGER, EquipmentId INTEGER, ExhibitId INTEGER);
    INSERT INTO EquipmentBuild VALUES (1, 21, 900, 1), (2, 21, 901, -1);
    )";
}

} // namespace zorvan
