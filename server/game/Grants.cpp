/*
 * Turns one reward into inventory changes and the entries that report them. `Give` starts the
 * recursive `GiveInto`, which handles the plain kinds at once, opens packages line by line and
 * sets costumes aside; `Give` then hands those out last. A refusal throws midway, after earlier
 * lines may already be written, so the caller's transaction must be rolled back.
 */
#include "server/game/Grants.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <string>

namespace zorvan::Grants {

namespace {

// A package may hold packages; a loop in the master data ends here.
constexpr int MaxPackageDepth = 4;

proto::ItemEntity Entry(int32_t kind, int32_t id, int32_t num) {
    proto::ItemEntity entry;
    entry.set_type(kind);
    entry.set_id(id);
    entry.set_num(num);
    return entry;
}

// Always throws. Callers rely on this: the code after a refused check uses the pointer or iterator
// that the check found missing.
void Refuse(const std::string& message) {
    throw GameError(grpc::StatusCode::INVALID_ARGUMENT, message);
}

/// A costume into the wardrobe of her ship, who must be the player's. A costume held already is not given again and
/// so not reported.
void GiveCostume(std::vector<proto::ItemEntity>& out, Database& db, const MasterSnapshot& master,
                 std::string_view player, int32_t id) {
    auto ship = master.skinShips.find(id);
    if (ship == master.skinShips.end() || !Inventory::OwnsShip(db, player, ship->second)) {
        Refuse(fmt::format("skin {} belongs to no ship the player owns", id));
    }
    DatabaseStatement held = db.Prepare("SELECT 1 FROM ship_skins WHERE player_id = ? AND skin_id = ?");
    held.Bind(1, std::string(player)).Bind(2, int64_t{id});
    // Also covers a costume listed twice in one package, since the second pass finds the row the
    // first one added.
    if (held.Step()) {
        return;
    }
    DatabaseStatement add = db.Prepare("INSERT INTO ship_skins (player_id, ship_id, skin_id) VALUES (?, ?, ?)");
    add.Bind(1, std::string(player)).Bind(2, int64_t{ship->second}).Bind(3, int64_t{id});
    add.Step();
    out.push_back(Entry(Skin, id, 1));
}

/// Gives one reward into `out`, all but its costumes, which wait in `costumes` until the rest is given, so that a
/// costume finds the ship that the same package brings, whichever of their lines comes first.
void GiveInto(std::vector<proto::ItemEntity>& out, Database& db, const MasterSnapshot& master, std::string_view player,
              int32_t kind, int32_t id, int32_t num, int64_t now, int depth, std::vector<int32_t>& costumes) {
    // Applies to package lines too, so a line with a count of 0 refuses the whole reward.
    if (num < 1) {
        Refuse(fmt::format("a reward of {} of {} {}", num, kind, id));
    }
    switch (kind) {
    case Item:
        Inventory::Change(db, master, player, id, num, now);
        out.push_back(Entry(Item, id, num));
        return;
    case Equipment:
        // Each piece has its own uuid and status, so three pieces make three entries of 1.
        for (int32_t i = 0; i < num; ++i) {
            proto::ItemEntity& piece = out.emplace_back(Entry(Equipment, id, 1));
            *piece.mutable_equipmentstatus() = Inventory::AddEquipment(db, master, player, id, now);
        }
        return;
    case Ship: {
        if (num != 1) {
            Refuse(fmt::format("ship {} given {} times", id, num));
        }
        // A new ship reports herself and her fitted equipment through the entries of `AddShip`.
        if (!Inventory::OwnsShip(db, player, id)) {
            for (proto::ItemEntity& entry : Inventory::AddShip(db, master, player, id, now)) {
                out.push_back(std::move(entry));
            }
            return;
        }
        const MasterSnapshot::Ship* row = master.FindShip(id);
        if (row == nullptr) {
            Refuse(fmt::format("ship {} has no row", id));
        }
        int32_t material = DuplicateShipItem(row->rarity);
        Inventory::Change(db, master, player, material, 1, now);
        // The entry still names the ship; the material field tells that she arrived as an item.
        proto::ItemEntity& entry = out.emplace_back(Entry(Ship, id, 1));
        entry.set_shipitemid(material);
        return;
    }
    case Skin:
        costumes.push_back(id);
        return;
    case Package: {
        // The outermost reward has depth 0, so packages open at depths 0 to 3 and one found at
        // depth 4 is refused.
        if (depth >= MaxPackageDepth) {
            Refuse(fmt::format("package {} nests too deep", id));
        }
        // Entered before its contents, because the entries are applied in order.
        out.push_back(Entry(Package, id, num));
        bool found = false;
        for (const MasterSnapshot::PackageLine& line : master.packageLines) {
            if (line.packageId == id) {
                found = true;
                // Multiplied in 64 bits so that the limit check sees the true product: 3 packages
                // with a line of 500 give 1500.
                int64_t amount = int64_t{line.num} * num;
                if (amount > INT32_MAX) {
                    Refuse(fmt::format("package {} gives too much", id));
                }
                GiveInto(out, db, master, player, line.itemType, line.itemId, static_cast<int32_t>(amount), now,
                         depth + 1, costumes);
            }
        }
        if (!found) {
            Refuse(fmt::format("no package {}", id));
        }
        return;
    }
    default:
        Refuse(fmt::format("no reward kind {}", kind));
    }
}

} // namespace

std::vector<proto::ItemEntity> Give(Database& db, const MasterSnapshot& master, std::string_view player, int32_t kind,
                                    int32_t id, int32_t num, int64_t now) {
    std::vector<proto::ItemEntity> out;
    std::vector<int32_t> costumes;
    GiveInto(out, db, master, player, kind, id, num, now, 0, costumes);
    for (int32_t costume : costumes) {
        GiveCostume(out, db, master, player, costume);
    }
    return out;
}

int32_t DuplicateShipItem(int32_t rarity) {
    // Rarity 2 or less gives 4201, 3 gives 4202, 4 gives 4203, and 5 or more gives 4204.
    return 4201 + std::clamp(rarity - 2, 0, 3);
}

} // namespace zorvan::Grants
