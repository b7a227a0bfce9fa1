#pragma once

#include "battle/flow/BattleSession.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/MemoryMaster.h"
#include "battle/units/UnitCreation.h"
#include "battle/units/UnitLogic.h"
#include "core/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>

namespace zorvan {

inline void PrintTo(const FixedPoint& value, std::ostream* out) {
    *out << value.ToString();
}
inline void PrintTo(const FixedVector& value, std::ostream* out) {
    *out << fmt::format("{}", value);
}

/// A battle with rows of the test's own: ships, enemies and weapons made to show one rule each. The session is made
/// on demand, so that a test can fill in its rows and input first. A test fails when it leaves a logged error behind,
/// unless it says how many it expects.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBattleTypes();
        BattleMaster::Use(&rows);
        Log::ResetErrorCount();
        LsRand::SetSeed(1);
    }
    void TearDown() override {
        session.reset();
        BattleMaster::Use(nullptr);
        EXPECT_EQ(Log::ErrorCount(), expectedErrors);
    }

    BattleSession& Session() {
        if (!session) {
            session = std::make_unique<BattleSession>(game);
        }
        return *session;
    }
    GameManagerInstance& Manager() { return Session().Manager; }

    static Ship ShipRow(int id, ShipType type, ArmorType armor = ArmorType::Medium) {
        Ship ship;
        ship.Id = id;
        ship.ShipName = "Test";
        ship.ShipType = type;
        ship.ArmorType = armor;
        ship.EquipmentSlot1 = EquipSlotFlag::All;
        ship.EquipmentSlot2 = EquipSlotFlag::All;
        ship.EquipmentSlot3 = EquipSlotFlag::All;
        return ship;
    }

    /// A main weapon that fits every ship type.
    static Equipment WeaponRow(int id, DamageType type, ShootRangeType range, int powerFactor, int cooldown,
                               int count = 1, int speed = 0) {
        Equipment row;
        row.Id = id;
        row.WeaponType = type;
        row.WeaponRange = range;
        row.WeaponPowerFactor = powerFactor;
        row.WeaponCooldown = cooldown;
        row.WeaponCount = count;
        row.WeaponSpeed = speed;
        bool bomber = type == DamageType::TorpedoBomber || type == DamageType::DiveBomber;
        row.SlotType1 = bomber                        ? EquipSlot::Bomber
                        : type == DamageType::Torpedo ? EquipSlot::Torpedo
                                                      : EquipSlot::MainGun;
        row.ShipType1 = ShipTypeFlag::All;
        if (bomber) {
            row.AircraftHp = 1000;
        }
        return row;
    }

    static Enemy EnemyRow(int id, ShipType type, ArmorType armor, int hp, std::initializer_list<int> weapons = {}) {
        Enemy enemy;
        enemy.Id = id;
        enemy.ShipId = 9000 + id;
        enemy.EnemyType = EnemyType::Mob;
        enemy.ShipType = type;
        enemy.ArmorType = armor;
        enemy.Hp = hp;
        enemy.MoveSpeed = 1000;
        int* slot[] = {&enemy.Weapon1, &enemy.Weapon2, &enemy.Weapon3, &enemy.Weapon4, &enemy.Weapon5};
        int i = 0;
        for (int weapon : weapons) {
            *slot[i++] = weapon;
        }
        return enemy;
    }

    static std::shared_ptr<UnitData> Unit(int shipId, int x, int z, int hp = 1000,
                                          std::initializer_list<int> weapons = {}) {
        auto unit = std::make_shared<UnitData>();
        unit->ShipId = shipId;
        unit->Level = 1;
        unit->PosX = x;
        unit->PosZ = z;
        unit->Hp = hp;
        unit->MaxHp = hp;
        unit->MoveSpeed = 1;
        unit->GunPower = 100;
        unit->TorpedoPower = 100;
        for (int weapon : weapons) {
            unit->AddWeapon(weapon, 0);
        }
        return unit;
    }

    /// A player ship built from `data`, registered: it joins the loop at the next frame start.
    PlayerLogic* AddShip(const std::shared_ptr<UnitData>& data) {
        PlayerLogic* ship = Manager().CreatePlayerUnit(data, false);
        ship->Register();
        return ship;
    }
    /// An enemy at a tile, registered at once (without its spawn delay).
    UnitLogic* AddEnemy(int enemyId, int x, int z, int hpFactor = 1) {
        CreateEnemyInfo info = CreateEnemyInfo::New(enemyId, hpFactor, 1).SetPos(x, z);
        UnitLogic* enemy = Manager().CreateEnemyUnit(info, false, false, false);
        enemy->Register();
        return enemy;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Session().Clock.NextFrame(nullptr);
        }
    }
    static FixedPoint Tenths(int n) { return FixedPoint(n) / FixedPoint(10); }

    MemoryMaster rows;
    std::shared_ptr<GameData> game = std::make_shared<GameData>();
    std::unique_ptr<BattleSession> session;
    int expectedErrors = 0;
};

} // namespace zorvan
