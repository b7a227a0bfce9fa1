/*
 * Amends a set of master rows in place: it rearms five enemies, then adds motion delays and stage
 * points. The enemy table has to be loaded beforehand, because only rows already present can be
 * rearmed.
 */
#include "battle/sample/EnemySamples.h"

#include "battle/sample/SampleMaster.h"
#include "core/Log.h"

#include <utility>
#include <vector>

namespace zorvan {

void EnemySamples::AddTo(MemoryMaster& rows) {
    using SM = SampleMaster;
    // The enemies are the content's own rows, but the sample rows have none of the content's guns: these carry
    // the sample's enemy guns in their place.
    const std::pair<int, std::vector<int>> guns[] = {
        {Skirmisher, {SM::EnemySmallGun, SM::EnemyTorpedoes}},
        {Lurker, {SM::EnemyLargeGun}},
        {Leviathan, {SM::EnemyHeavyGun}},
        {Monarch, {SM::EnemyHeavyGun}},
        {Citadel, {SM::EnemyHeavyGun}},
    };
    for (const auto& [id, weapons] : guns) {
        auto found = rows.Enemies.find(id);
        // A missing enemy is logged and passed over, so the remaining ones and the rows further
        // down are still handled.
        if (found == rows.Enemies.end()) {
            Log::Error("[EnemySamples] the content has no enemy {}", id);
            continue;
        }
        Enemy enemy = *found->second;
        // All five slots are cleared before filling, so no content gun stays behind a shorter
        // list: Skirmisher ends up with 2001, 2003, 0, 0, 0. A list may hold five guns at most.
        int* weapon[] = {&enemy.Weapon1, &enemy.Weapon2, &enemy.Weapon3, &enemy.Weapon4, &enemy.Weapon5};
        for (int* slot : weapon) {
            *slot = 0;
        }
        int i = 0;
        for (int gun : weapons) {
            *weapon[i++] = gun;
        }
        // The changed copy goes back under the same id with its other fields as the content set
        // them.
        MemoryMaster::Put(rows.Enemies, enemy);
    }
    for (int shipId : {9005, 9101, 9102, 9103}) {
        ShipExtra extra;
        extra.Id = shipId;
        extra.AttackDelay = 300;
        extra.ThrowDelay = 400;
        MemoryMaster::Put(rows.ShipExtras, extra);
    }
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
