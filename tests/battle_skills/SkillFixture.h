/*
 * Sets up battles for tests of skills written as XML. SetUp stores the shared weapons and a
 * default enemy; AddSkillShip then reads the skill assets, files them in the session under fresh
 * ids, builds a ship row that names them and adds the ship. Active finally fetches the ship's own
 * copy of the skill, which is the one to cast and observe. Rows and assets have to be in place
 * before the unit that uses them is added.
 */
#pragma once

#include "BattleFixture.h"
#include "battle/passive/PassiveTypes.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/SkillLogic.h"
#include "engine/scene/DataAsset.h"

#include <memory>
#include <string>

namespace zorvan {

/// A battle whose ships cast the skill assets a test writes out as XML, with a gun that reaches everything.
class SkillFixture : public BattleFixture {
protected:
    // Ships and enemies are kept in separate tables, so ShipId and EnemyId may both be 1.
    static constexpr int ShipId = 1;
    static constexpr int GunId = 10;
    static constexpr int BomberId = 11;
    static constexpr int EnemyId = 1;

    // The base fixture is set up first. A test that needs another weapon or enemy stores its row
    // afterwards, before it adds the unit.
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterPassiveTypes();
        MemoryMaster::Put(rows.Equipments,
                          WeaponRow(GunId, DamageType::ExLargeHE, ShootRangeType::VeryLong, 1, 100000));
        MemoryMaster::Put(rows.Equipments,
                          WeaponRow(BomberId, DamageType::DiveBomber, ShootRangeType::VeryLong, 1000, 100000, 3, 2000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(EnemyId, ShipType::DD, ArmorType::Medium, 100000));
    }

    template <typename T>
    static std::shared_ptr<T> Read(const std::string& xml) {
        std::vector<Diagnostic> diagnostics;
        auto asset = ReadDataAssetAs<T>(xml, "test", diagnostics);
        // A diagnostic marks the test as failed but does not stop it, so a test that relies on the
        // result still has to check it.
        for (const Diagnostic& diagnostic : diagnostics) {
            ADD_FAILURE() << diagnostic.Text();
        }
        return asset;
    }

    /// A registered ship at (x, z) with these skill assets; the unit makes its own copies of them.
    PlayerLogic* AddSkillShip(int x, int z, std::shared_ptr<SkillLogic> active,
                              std::shared_ptr<SkillLogic> passive = nullptr, ShipType type = ShipType::BB,
                              int level = 0) {
        // Ids follow the number of stored ships: 1, then 2, and so on. Skill ids derive from them,
        // 101 and 201 for ship 1, so active and passive assets stay apart for up to 100 ships.
        int id = ShipId + static_cast<int>(rows.Ships.size());
        Ship row = ShipRow(id, type);
        if (active) {
            row.ActiveSkill = 100 + id;
            Session().Assets.PlayerSkills[row.ActiveSkill] = std::move(active);
        }
        if (passive) {
            row.PassiveSkill1 = 200 + id;
            Session().Assets.PlayerSkills[row.PassiveSkill1] = std::move(passive);
        }
        // Stored only now, once both skill ids are in the row, and before the ship is built from
        // it.
        MemoryMaster::Put(rows.Ships, row);
        // Carriers fly bombers; every other ship has the gun.
        auto data = Unit(id, x, z, 1000, {type == ShipType::CV ? BomberId : GunId});
        data->SkillLevels = {level, level};
        return AddShip(data);
    }
    PlayerLogic* AddSkillShip(int x, int z, const std::string& activeXml, const std::string& passiveXml = {},
                              ShipType type = ShipType::BB, int level = 0) {
        // Empty XML stands for no skill, and the row then keeps its default skill id.
        return AddSkillShip(x, z, activeXml.empty() ? nullptr : Read<SkillLogic>(activeXml),
                            passiveXml.empty() ? nullptr : Read<SkillLogic>(passiveXml), type, level);
    }
    template <typename T>
    static T* Active(UnitLogic* unit) {
        // The unit keeps ownership. The result is null if its first active skill is of another
        // type, and at() throws if it has none.
        return dynamic_cast<T*>(unit->ActiveSkills.at(0).get());
    }
};

} // namespace zorvan
