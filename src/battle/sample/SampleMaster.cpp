/*
 * Builds two independent sets of master rows and keeps each in a local static. Rows comes from
 * Build, which writes ships, skills, weapons, enemies and stages in code, adds enemy and aircraft
 * skin tables and lets EnemySamples amend the result. TableRows reads its rows from CSV tables and
 * only fills in motion delays that they lack. Both hand out a mutable reference, so a change by
 * one caller is seen by later ones. The steps inside each builder depend on rows put earlier, so
 * their order matters.
 */
#include "battle/sample/SampleMaster.h"

#include "battle/sample/EnemySamples.h"
#include "battle/sample/SampleTables.h"

namespace zorvan {

namespace {

// The enum value of a ship type is its bit position: types with values 1 and 3 give 2 | 8 = 10.
// ShipTypeFlag must therefore keep its bits in the same order as ShipType.
constexpr ShipTypeFlag Types(std::initializer_list<ShipType> types) {
    int32_t mask = 0;
    for (ShipType type : types) {
        mask |= 1 << static_cast<int32_t>(type);
    }
    return static_cast<ShipTypeFlag>(mask);
}

// Slots and default equipment are matched by position, and each list may hold at most five
// entries. The sample ships pass three slots and two defaults, so their third slot, for anti-air
// guns, gets no equipment from here and the rest keep the row's initial values.
Ship MakeShip(int id, const char* name, ShipType type, ArmorType armor, AntiAirRange antiAir, int moveSpeed,
              std::initializer_list<EquipSlotFlag> slots, std::initializer_list<int> defaults) {
    Ship ship;
    ship.Id = id;
    ship.ShipName = name;
    ship.ShipType = type;
    ship.ArmorType = armor;
    // Size, anti-air hit rate and fleet are the same for all sample ships; a ship that should
    // differ has to be changed after this call.
    ship.ShipSize = ShipSize::Medium;
    ship.AAType = antiAir;
    ship.AAHitRate = 600;
    ship.MoveSpeed = moveSpeed;
    ship.Fleet = FleetType::Fleet1;
    // The row has numbered fields and no array, so an array of pointers lets the loop fill them in
    // order.
    EquipSlotFlag* slot[] = {&ship.EquipmentSlot1, &ship.EquipmentSlot2, &ship.EquipmentSlot3, &ship.EquipmentSlot4,
                             &ship.EquipmentSlot5};
    int i = 0;
    for (EquipSlotFlag flag : slots) {
        *slot[i++] = flag;
    }
    int* equipment[] = {&ship.DefaultEq1, &ship.DefaultEq2, &ship.DefaultEq3, &ship.DefaultEq4, &ship.DefaultEq5};
    // The counter restarts because the equipment list is counted from slot 1 again.
    i = 0;
    // This id hides the ship's own id parameter, which was stored at the top and is not needed any
    // more.
    for (int id : defaults) {
        *equipment[i++] = id;
    }
    return ship;
}

// One line of the weapon table in Build. The entries there are given by position, and six of the
// fields in a row are plain integers, so swapping two of them here would compile and silently
// exchange their values.
struct Weapon {
    int id;
    DamageType type;
    ShootRangeType range;
    int powerFactor;
    int cooldown;
    int hitRate;
    int critRate;
    int count;
    int speed;
    EquipSlot slot;
    ShipTypeFlag ships;
};

Equipment MakeEquipment(const Weapon& weapon) {
    Equipment row;
    row.Id = weapon.id;
    row.Name = "Sample " + std::to_string(weapon.id);
    row.WeaponType = weapon.type;
    row.WeaponRange = weapon.range;
    row.WeaponPowerFactor = weapon.powerFactor;
    row.WeaponCooldown = weapon.cooldown;
    row.WeaponHitRate = weapon.hitRate;
    row.WeaponCritRate = weapon.critRate;
    row.WeaponCount = weapon.count;
    row.WeaponSpeed = weapon.speed;
    row.SlotType1 = weapon.slot;
    // Only the first pair of slot type and ship types is filled, so one weapon fits one kind of
    // slot and a single mask of ships.
    row.ShipType1 = weapon.ships;
    // Aircraft health and looks are set for the two bomber types only; guns and torpedoes keep the
    // row's initial values.
    if (weapon.type == DamageType::TorpedoBomber || weapon.type == DamageType::DiveBomber) {
        row.AircraftHp = 1000;
        // The fleet's torpedo and dive bomber looks of the content's aircraft skin table.
        row.AircraftSkin = weapon.type == DamageType::TorpedoBomber ? 12 : 14;
    }
    return row;
}

// Takes what differs between the sample enemies and fixes the rest, such as speed, hit and dodge
// rates, to common values. Weapons fill the slots from the first one on, five at most. The row is
// returned by value, so a caller can adjust it before putting it in the table, as Build does for
// the boss.
Enemy MakeEnemy(int id, int shipId, EnemyType kind, ShipType type, ArmorType armor, int hp, int gunPower,
                int torpedoPower, std::initializer_list<int> weapons) {
    Enemy enemy;
    enemy.Id = id;
    enemy.ShipId = shipId;
    enemy.EnemyType = kind;
    enemy.ShipType = type;
    enemy.ArmorType = armor;
    enemy.ShipSize = ShipSize::Medium;
    enemy.Hp = hp;
    enemy.GunPower = gunPower;
    enemy.TorpedoPower = torpedoPower;
    enemy.AntiAirPower = 40;
    enemy.AntiAirRange = AntiAirRange::Fore;
    enemy.AAHitRate = 400;
    enemy.MoveSpeed = 800;
    enemy.HitRate = 550;
    enemy.DodgeRate = 100;
    enemy.CritRate = 50;
    enemy.CritResistRate = 50;
    int* slot[] = {&enemy.Weapon1, &enemy.Weapon2, &enemy.Weapon3, &enemy.Weapon4, &enemy.Weapon5};
    int i = 0;
    for (int weapon : weapons) {
        *slot[i++] = weapon;
    }
    return enemy;
}

// Ships come before skills, which look them up, and the tables come before EnemySamples, which
// changes rows read from them.
MemoryMaster Build() {
    MemoryMaster rows;
    constexpr EquipSlotFlag Main = EquipSlotFlag::MainGun;
    // Joins two flags through their integer values into a slot that takes either kind. That is how
    // the battleship can start with a sub gun in the same slot where the destroyers carry
    // torpedoes.
    constexpr auto SubOrTorpedo = static_cast<EquipSlotFlag>(static_cast<int32_t>(EquipSlotFlag::SubGun) |
                                                             static_cast<int32_t>(EquipSlotFlag::Torpedo));
    constexpr EquipSlotFlag Bomber = EquipSlotFlag::Bomber;
    constexpr EquipSlotFlag AntiAirSlot = EquipSlotFlag::AntiAirGun;
    using SM = SampleMaster;
    MemoryMaster::Put(rows.Ships, MakeShip(SM::Destroyer, "Amagiri", ShipType::DD, ArmorType::Light, AntiAirRange::Fore,
                                           1500, {Main, SubOrTorpedo, AntiAirSlot}, {SM::SmallGun, SM::Torpedoes}));
    MemoryMaster::Put(rows.Ships, MakeShip(SM::Destroyer2, "Hayase", ShipType::DD, ArmorType::Light, AntiAirRange::Fore,
                                           1500, {Main, SubOrTorpedo, AntiAirSlot}, {SM::SmallGun, SM::Torpedoes}));
    MemoryMaster::Put(rows.Ships,
                      MakeShip(SM::Battleship, "Takamagahara", ShipType::BB, ArmorType::Heavy, AntiAirRange::Around,
                               800, {Main, SubOrTorpedo, AntiAirSlot}, {SM::ExLargeGun, SM::SmallSubGun}));
    MemoryMaster::Put(rows.Ships,
                      MakeShip(SM::Carrier, "Shiranami", ShipType::CV, ArmorType::Medium, AntiAirRange::Around, 1000,
                               {Bomber, Bomber, AntiAirSlot}, {SM::TorpedoBombers, SM::DiveBombers}));
    MemoryMaster::Put(rows.Ships,
                      MakeShip(SM::LightCruiser, "Yugumo", ShipType::CL, ArmorType::Light, AntiAirRange::Threesides,
                               1300, {Main, SubOrTorpedo, AntiAirSlot}, {SM::MediumGun, SM::Torpedoes}));
    MemoryMaster::Put(rows.Ships,
                      MakeShip(SM::HeavyCruiser, "Kirishio", ShipType::CA, ArmorType::Medium, AntiAirRange::Front, 1100,
                               {Main, SubOrTorpedo, AntiAirSlot}, {SM::LargeGun, SM::Torpedoes}));

    // Each ship of the sample fleet casts one active skill and carries one passive skill; their assets are under
    // Battle/Skill/Player with the same ids.
    const std::pair<int, int> skills[] = {{SM::Destroyer, 2001},
                                          {SM::Destroyer2, 2003},
                                          {SM::Battleship, 2005},
                                          {SM::Carrier, 2007},
                                          {SM::LightCruiser, 2009}};
    // The passive skill's id is the active one plus 1: Destroyer casts 2001 and carries 2002. The
    // heavy cruiser has no entry and gets no skills here.
    for (auto [shipId, active] : skills) {
        // The lookup throws for a ship that has not been put yet, so a new pair needs its ship
        // above. The row is copied, changed and put back.
        Ship ship = *rows.Ships.at(shipId);
        ship.ActiveSkill = active;
        ship.PassiveSkill1 = active + 1;
        MemoryMaster::Put(rows.Ships, ship);
        for (int id : {active, active + 1}) {
            ShipSkill skill;
            skill.Id = id;
            // The skill row and its battle asset share one number. Some of these ids equal enemy
            // gun ids, such as 2001, without a clash, because skills and equipment live in
            // separate tables.
            skill.BattleSkillId = id;
            skill.MaxLevel = 10;
            MemoryMaster::Put(rows.ShipSkills, skill);
        }
    }

    // The masks say which ship types may carry a weapon, and they must cover the ships given it by
    // default: SmallGun goes to destroyers, so small includes DD.
    const ShipTypeFlag small = Types({ShipType::DD, ShipType::CL});
    const ShipTypeFlag cruiser = Types({ShipType::CL, ShipType::CA});
    const ShipTypeFlag capital = Types({ShipType::BC, ShipType::BB});
    const ShipTypeFlag torpedoShips = Types({ShipType::DD, ShipType::CL, ShipType::CA});
    const ShipTypeFlag carrier = Types({ShipType::CV});
    // The six numbers after the range are power factor, cooldown, hit rate, crit rate, count and
    // speed: Torpedoes has 1000, 6000, 300, 0, 3 and 1500. The guns have speed 0; torpedoes and
    // aircraft have a speed of their own.
    const Weapon weapons[] = {
        {SM::SmallGun, DamageType::SmallHE, ShootRangeType::Medium, 1000, 2000, 300, 50, 2, 0, EquipSlot::MainGun,
         small},
        {SM::SmallSubGun, DamageType::SmallAP, ShootRangeType::Short, 900, 1500, 300, 50, 1, 0, EquipSlot::SubGun,
         ShipTypeFlag::All},
        {SM::MediumGun, DamageType::MediumHE, ShootRangeType::Long, 1000, 3000, 250, 60, 2, 0, EquipSlot::MainGun,
         cruiser},
        {SM::ExLargeGun, DamageType::ExLargeAP, ShootRangeType::VeryLong, 1000, 5000, 250, 80, 1, 0, EquipSlot::MainGun,
         capital},
        {SM::LargeGun, DamageType::LargeHE, ShootRangeType::Long, 1000, 4000, 250, 70, 2, 0, EquipSlot::MainGun,
         Types({ShipType::CA})},
        {SM::Torpedoes, DamageType::Torpedo, ShootRangeType::VeryLong, 1000, 6000, 300, 0, 3, 1500, EquipSlot::Torpedo,
         torpedoShips},
        {SM::TorpedoBombers, DamageType::TorpedoBomber, ShootRangeType::VeryLong, 1000, 8000, 300, 0, 3, 2000,
         EquipSlot::Bomber, carrier},
        {SM::DiveBombers, DamageType::DiveBomber, ShootRangeType::VeryLong, 1000, 8000, 300, 50, 3, 2000,
         EquipSlot::Bomber, carrier},
        {SM::EnemySmallGun, DamageType::SmallHE, ShootRangeType::Medium, 1000, 2500, 250, 50, 2, 0, EquipSlot::MainGun,
         small},
        {SM::EnemyLargeGun, DamageType::LargeHE, ShootRangeType::Long, 1000, 4000, 250, 50, 2, 0, EquipSlot::MainGun,
         Types({ShipType::CA})},
        {SM::EnemyTorpedoes, DamageType::Torpedo, ShootRangeType::VeryLong, 1000, 12000, 300, 0, 2, 1200,
         EquipSlot::Torpedo, torpedoShips},
        {SM::EnemyHeavyGun, DamageType::ExLargeHE, ShootRangeType::VeryLong, 1000, 5000, 250, 80, 3, 0,
         EquipSlot::MainGun, capital},
    };
    for (const Weapon& weapon : weapons) {
        MemoryMaster::Put(rows.Equipments, MakeEquipment(weapon));
    }

    // The numbers after the armor type are health, gun power and torpedo power, here 320, 45 and
    // 60. The 9001 is the ship id of the enemy's figure, not the enemy's own id.
    MemoryMaster::Put(rows.Enemies, MakeEnemy(SM::MobDestroyer, 9001, EnemyType::Mob, ShipType::DD, ArmorType::Light,
                                              320, 45, 60, {SM::EnemySmallGun, SM::EnemyTorpedoes}));
    MemoryMaster::Put(rows.Enemies, MakeEnemy(SM::EliteCruiser, 9002, EnemyType::Elite, ShipType::CA, ArmorType::Medium,
                                              900, 70, 60, {SM::EnemyLargeGun}));
    Enemy boss = MakeEnemy(SM::Boss, 9003, EnemyType::Boss, ShipType::BB, ArmorType::Heavy, 1800, 110, 0,
                           {SM::EnemyHeavyGun, SM::EnemySmallGun});
    // These settings go beyond what MakeEnemy takes: a body of 3 by 3, and anti-air cover all
    // around in place of the common Fore. They must be made before Put receives the row.
    boss.BodySizeX = 3;
    boss.BodySizeZ = 3;
    boss.AntiAirRange = AntiAirRange::Around;
    MemoryMaster::Put(rows.Enemies, boss);
    MemoryMaster::Put(rows.Enemies, MakeEnemy(SM::MobTorpedoBoat, 9004, EnemyType::Mob, ShipType::DD, ArmorType::Light,
                                              260, 30, 80, {SM::EnemyTorpedoes}));

    // Player ships are listed by their own ids and enemies by the ship id passed to MakeEnemy. A
    // sample ship or enemy figure added above needs its number here to get these delays.
    for (int shipId : {101, 102, 201, 301, 401, 501, 9001, 9002, 9003, 9004}) {
        ShipExtra extra;
        extra.Id = shipId;
        extra.AttackDelay = 300;
        extra.ThrowDelay = 400;
        MemoryMaster::Put(rows.ShipExtras, extra);
    }
    // Stages 1 to 3 are the sample's own; 150 to 152 are added by EnemySamples with a higher
    // level.
    for (int stage : {1, 2, 3}) {
        Point point;
        point.Id = stage;
        point.Name = "Sample " + std::to_string(stage);
        point.Level = 10;
        point.BGM = "BGM12";
        point.Background = "Default";
        MemoryMaster::Put(rows.Points, point);
    }
    const std::filesystem::path tables = ZORVAN_CONTENT_TABLES;
    // The content's enemies join the sample's 5001 to 5004 in one table, so both draw on the same
    // range of ids.
    AddTableRows(rows.Enemies, tables / "Enemy.csv");
    AddTableRows(rows.AircraftSkins, tables / "AircraftSkin.csv");
    // Run before the enemy table is loaded, this would find only 5001 to 5004, log its five
    // enemies as missing and rearm none.
    EnemySamples::AddTo(rows);
    return rows;
}

// Takes nothing from Build: ships, skills and equipment are the tables' rows, and neither the
// sample's guns nor its stages are added.
MemoryMaster BuildFromTables() {
    MemoryMaster rows;
    const std::filesystem::path tables = ZORVAN_CONTENT_TABLES;
    AddTableRows(rows.Ships, tables / "Ship.csv");
    AddTableRows(rows.ShipExtras, tables / "ShipExtra.csv");
    AddTableRows(rows.ShipSkills, tables / "ShipSkill.csv");
    AddTableRows(rows.Equipments, tables / "Equipment.csv");
    AddTableRows(rows.Enemies, tables / "Enemy.csv");
    AddTableRows(rows.AircraftSkins, tables / "AircraftSkin.csv");
    AddTableRows(rows.Points, tables / "Point.csv");
    // The enemy figures' motion delays have no table row; the same defaults as the sample's.
    for (int shipId : {9001, 9002, 9003, 9004, 9005, 9101, 9102, 9103, 9104}) {
        // A delay row from ShipExtra.csv wins over the default, so this loop has to follow the
        // table loads.
        if (!rows.ShipExtras.contains(shipId)) {
            ShipExtra extra;
            extra.Id = shipId;
            extra.AttackDelay = 300;
            extra.ThrowDelay = 400;
            MemoryMaster::Put(rows.ShipExtras, extra);
        }
    }
    return rows;
}

} // namespace

// The tables are read only if something asks for them, and the first caller waits for the reading.
MemoryMaster& SampleMaster::TableRows() {
    static MemoryMaster rows = BuildFromTables();
    return rows;
}

// Kept apart from TableRows, so changing a row in one set leaves the other as it was; such changes
// last as long as the process.
MemoryMaster& SampleMaster::Rows() {
    static MemoryMaster rows = Build();
    return rows;
}

} // namespace zorvan
