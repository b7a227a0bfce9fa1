/*
 * Fills the master rows with a fixed set of enemies, their ship extras and three stage points. A
 * local helper turns the few values that differ between enemies into a full row, and the rest come
 * from constants shared by the whole set. The rows are tied together by number alone: an enemy
 * names its ship, weapons and skills by id, and the extras are stored under ship ids, not enemy
 * ids.
 */
#include "EnemySamples.h"

#include "SampleMaster.h"

namespace zorvan {

namespace {

// The caller may pass at most five weapons and three skills, since the loops below index fixed
// arrays of slots without a check.
Enemy Row(int id, int shipId, EnemyType kind, ShipType type, ArmorType armor, int hp, int gunPower,
          std::initializer_list<int> weapons, std::initializer_list<int> skills, const char* ai, const char* addon) {
    Enemy enemy;
    enemy.Id = id;
    enemy.ShipId = shipId;
    enemy.EnemyType = kind;
    enemy.ShipType = type;
    enemy.ArmorType = armor;
    enemy.ShipSize = ShipSize::Medium;
    enemy.BodySizeX = 1;
    enemy.BodySizeZ = 1;
    enemy.Hp = hp;
    enemy.AircraftHp = 600;
    enemy.GunPower = gunPower;
    enemy.TorpedoPower = 60;
    enemy.AntiAirPower = 40;
    enemy.AntiAirRange = AntiAirRange::Fore;
    enemy.AAHitRate = 400;
    enemy.MoveSpeed = 800;
    enemy.HitRate = 550;
    enemy.DodgeRate = 100;
    enemy.CritRate = 50;
    enemy.CritResistRate = 50;
    enemy.AIType = ai;
    enemy.Addon = addon;
    // Pointers to the numbered fields let a list fill them in order from the first; slots beyond
    // the list keep their defaults. The skills {702, 703} set ActiveSkill1 to 702 and ActiveSkill2
    // to 703 and leave ActiveSkill3 alone.
    int* weapon[] = {&enemy.Weapon1, &enemy.Weapon2, &enemy.Weapon3, &enemy.Weapon4, &enemy.Weapon5};
    int i = 0;
    for (int id : weapons) {
        *weapon[i++] = id;
    }
    int* skill[] = {&enemy.ActiveSkill1, &enemy.ActiveSkill2, &enemy.ActiveSkill3};
    i = 0;
    for (int id : skills) {
        *skill[i++] = id;
    }
    return enemy;
}

} // namespace

void EnemySamples::AddTo(MemoryMaster& rows) {
    using SM = SampleMaster;
    const Enemy enemies[] = {
        // A destroyer that charges the front and strikes ahead of itself, and a cruiser that keeps its distance.
        Row(Skirmisher, 9001, EnemyType::Mob, ShipType::DD, ArmorType::Light, 380, 45,
            {SM::EnemySmallGun, SM::EnemyTorpedoes}, {701}, "Skirmisher", ""),
        Row(Lurker, 9002, EnemyType::Elite, ShipType::CA, ArmorType::Medium, 850, 65, {SM::EnemyLargeGun}, {702, 703},
            "Lurker", ""),
        // The leviathan calls escorts and, beaten to half, surfaces as the monarch.
        Row(Leviathan, 9101, EnemyType::Boss, ShipType::BB, ArmorType::Heavy, 3200, 100, {SM::EnemyHeavyGun},
            {1891, 1892}, "", "Boss1891"),
        Row(Monarch, 9102, EnemyType::Boss, ShipType::BB, ArmorType::Heavy, 2400, 110, {SM::EnemyHeavyGun},
            {1893, 1892}, "", "Boss1892"),
        // The citadel sleeps behind its two hands and its guard, which shield and do not fire.
        Row(Citadel, 9103, EnemyType::Boss, ShipType::BB, ArmorType::Heavy, 2200, 45, {SM::EnemyHeavyGun},
            {1991, 1992, 1993}, "", "Boss1991"),
        Row(CitadelHand, 9005, EnemyType::Elite, ShipType::CA, ArmorType::Heavy, 700, 0, {}, {}, "", ""),
        Row(CitadelGuard, 9004, EnemyType::Elite, ShipType::DD, ArmorType::Heavy, 500, 0, {}, {}, "", ""),
    };
    for (const Enemy& enemy : enemies) {
        MemoryMaster::Put(rows.Enemies, enemy);
    }
    // These are the ShipId values given to the citadel's hand and the three bosses above, so a
    // changed ship id there must be changed here too.
    for (int shipId : {9005, 9101, 9102, 9103}) {
        ShipExtra extra;
        extra.Id = shipId;
        extra.AttackDelay = 300;
        extra.ThrowDelay = 400;
        MemoryMaster::Put(rows.ShipExtras, extra);
    }
    // Both ends count, which gives the points 150, 151 and 152, named "Sample 150" to "Sample
    // 152".
    for (int stage = 150; stage <= 152; ++stage) {
        Point point;
        point.Id = stage;
        point.Name = "Sample " + std::to_string(stage);
        point.Level = 12;
        point.BGM = "BGM12";
        point.Background = "Default";
        MemoryMaster::Put(rows.Points, point);
    }
}

} // namespace zorvan
