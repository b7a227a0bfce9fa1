#include "server/game/GachaDraws.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/CallScope.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <random>

namespace zorvan {

namespace GachaDraws {

namespace {

constexpr int32_t PaidDiamond = 1001;
constexpr int32_t FreeDiamond = 1003;
constexpr int32_t ExchangePoint = 1901;
constexpr int32_t MaxTimes = 10;
constexpr int32_t LastShipType = 4;
constexpr int32_t LastType = 8;
// The first-play tutorial's guided equipment draw, and the slot of the ship where the tutorial then fits its piece.
// The draw comes after the tutorial's second battle, whose result leaves the stored phase at 8, and it moves the
// stored phase to its own step: a draw at a stored phase outside that span is not the tutorial's one guided draw.
constexpr int32_t GuidedEquipmentStep = 10;
constexpr int32_t GuidedDrawFirstPhase = 8;
constexpr int32_t TutorialShip = 1;
constexpr size_t TutorialSlot = 2;
constexpr std::string_view Method = "Gacha.LootMany";

/// Whether this is the first-play tutorial's one guided equipment draw, which its guidance promises for nothing: a
/// single pull of equipment sent with that step by a player whose stored phase says the draw is still to come. The
/// "step" header only says which draw the caller means.
bool GuidedDraw(CallScope& scope, bool ships, int32_t times) {
    if (ships || times != 1 || scope.tutorialStep != GuidedEquipmentStep) {
        return false;
    }
    std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
    return record && !record->tutorialClear && record->tutorialStep >= GuidedDrawFirstPhase &&
           record->tutorialStep < GuidedEquipmentStep;
}

std::mt19937_64 Random(CallScope& scope) {
    int64_t fixed = scope.game.options.drawSeed;
    if (fixed >= 0) {
        return std::mt19937_64(static_cast<uint64_t>(fixed));
    }
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

void Pay(CallScope& scope, const MasterSnapshot::Build& build, int32_t times) {
    if (build.coinId == 0) {
        return;
    }
    int64_t price = int64_t{build.coinValue} * times;
    auto amount = [&](int32_t id) {
        return scope.master.FindItem(id)
                   ? int64_t{Inventory::Amount(scope.db, scope.master, scope.player, id, scope.now)}
                   : int64_t{0};
    };
    bool diamonds = build.coinId == PaidDiamond || build.coinId == FreeDiamond;
    int64_t owned = diamonds ? amount(PaidDiamond) + amount(FreeDiamond) : amount(build.coinId);
    if (price > owned) {
        throw GameError(
            ResultCode::Gacha_Resource_Not_Enough,
            fmt::format("gacha {} costs {} of item {}; the player has {}", build.id, price, build.coinId, owned));
    }
    if (!diamonds) {
        Inventory::Change(scope.db, scope.master, scope.player, build.coinId, static_cast<int32_t>(-price), scope.now);
        return;
    }
    // Free diamonds go first, whichever of the two the gacha names.
    int64_t free = std::min(price, amount(FreeDiamond));
    if (free > 0) {
        Inventory::Change(scope.db, scope.master, scope.player, FreeDiamond, static_cast<int32_t>(-free), scope.now);
    }
    if (price > free) {
        Inventory::Change(scope.db, scope.master, scope.player, PaidDiamond, static_cast<int32_t>(free - price),
                          scope.now);
    }
}

void PullShip(CallScope& scope, const std::vector<MasterSnapshot::PoolShip>& pool, std::mt19937_64& random,
              proto::GachaResultResp& reply) {
    double total = 0;
    for (const MasterSnapshot::PoolShip& ship : pool) {
        total += std::max(0.0, ship.weight);
    }
    int32_t shipId = pool.back().shipId;
    double roll = std::uniform_real_distribution<double>(0, total)(random);
    for (const MasterSnapshot::PoolShip& ship : pool) {
        roll -= std::max(0.0, ship.weight);
        if (roll < 0) {
            shipId = ship.shipId;
            break;
        }
    }
    const MasterSnapshot::Ship* row = scope.master.FindShip(shipId);
    if (row == nullptr) {
        throw GameError(ResultCode::Gacha_Table_Invalid,
                        fmt::format("the pool names ship {}, which has no row", shipId));
    }
    for (proto::ItemEntity& entry :
         Grants::Give(scope.db, scope.master, scope.player, Grants::Ship, shipId, 1, scope.now)) {
        *reply.add_items() = std::move(entry);
    }
}

void PullEquipment(CallScope& scope, const std::vector<int32_t>& pool, std::mt19937_64& random,
                   proto::GachaResultResp& reply) {
    int32_t equipmentId = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)];
    if (!scope.master.equipment.contains(equipmentId)) {
        throw GameError(ResultCode::Gacha_Table_Invalid,
                        fmt::format("the pool names equipment {}, which has no row", equipmentId));
    }
    for (proto::ItemEntity& entry :
         Grants::Give(scope.db, scope.master, scope.player, Grants::Equipment, equipmentId, 1, scope.now)) {
        *reply.add_items() = std::move(entry);
    }
}

/// What the tutorial's guided equipment draw draws from: the rarest pieces of the pool that its ship takes in its
/// slot, so that the tutorial can go on to fit the piece there and finds it first in the equipment list, which
/// shows the rarest first (a new player owns nothing as rare); the whole pool when none fits, or outside that draw.
std::vector<int32_t> EquipmentPool(CallScope& scope, const std::vector<int32_t>& pool, bool guided) {
    const MasterSnapshot::Ship* ship = scope.master.FindShip(TutorialShip);
    if (!guided || ship == nullptr) {
        return pool;
    }
    auto rarity = [&](int32_t id) {
        auto found = scope.master.equipmentRarity.find(id);
        return found != scope.master.equipmentRarity.end() ? found->second : 0;
    };
    std::vector<int32_t> rarest;
    int32_t best = 0;
    for (int32_t id : pool) {
        if (!scope.master.Fits(*ship, TutorialSlot, id)) {
            continue;
        }
        const int32_t here = rarity(id);
        if (rarest.empty() || here > best) {
            rarest.clear();
            best = here;
        }
        if (here == best) {
            rarest.push_back(id);
        }
    }
    return rarest.empty() ? pool : rarest;
}

} // namespace

proto::GachaResultResp Draw(CallScope& scope, const proto::GachaReq& request) {
    // Calls take the state one at a time, so a repeat sent while its draw is still being made finds the answer
    // kept once that one is done.
    if (proto::GachaResultResp again; Replies::Find(scope, Method, again)) {
        Log::Info("[Game] Gacha {} x{} repeated after its answer was lost; answered again", request.gachaid(),
                  request.times());
        return again;
    }
    auto found = scope.master.builds.find(request.gachaid());
    if (found == scope.master.builds.end() ||
        !GameCalendar::InPeriod(found->second.startTime, found->second.endTime, scope.now)) {
        throw GameError(ResultCode::Gacha_Not_Available, fmt::format("gacha {} is not on offer", request.gachaid()));
    }
    const MasterSnapshot::Build& build = found->second;
    if (build.gachaType < 1 || build.gachaType > LastType) {
        throw GameError(ResultCode::Gacha_Type_Mismatch,
                        fmt::format("gacha {} has the unknown type {}", build.id, build.gachaType));
    }
    if (request.times() < 1 || request.times() > MaxTimes) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                        fmt::format("a draw is 1 to {} pulls, not {}", MaxTimes, request.times()));
    }
    bool ships = build.gachaType <= LastShipType;
    auto shipPool = scope.master.shipPools.find(build.tableId);
    auto equipmentPool = scope.master.equipmentPools.find(build.tableId);
    if (ships ? shipPool == scope.master.shipPools.end() || shipPool->second.empty()
              : equipmentPool == scope.master.equipmentPools.end() || equipmentPool->second.empty()) {
        throw GameError(ResultCode::Gacha_Table_Invalid,
                        fmt::format("gacha {} has no pool {}", build.id, build.tableId));
    }

    const bool guided = GuidedDraw(scope, ships, request.times());
    if (!guided) {
        Pay(scope, build, request.times());
    }
    std::mt19937_64 random = Random(scope);
    proto::GachaResultResp reply;
    std::vector<int32_t> pieces = ships ? std::vector<int32_t>() : EquipmentPool(scope, equipmentPool->second, guided);
    for (int32_t pull = 0; pull < request.times(); ++pull) {
        if (ships) {
            PullShip(scope, shipPool->second, random, reply);
        } else {
            PullEquipment(scope, pieces, random, reply);
        }
    }
    for (proto::ItemEntity& entry :
         Grants::Give(scope.db, scope.master, scope.player, Grants::Item, ExchangePoint, request.times(), scope.now)) {
        *reply.add_items() = std::move(entry);
    }

    Replies::Keep(scope, Method, reply);
    return reply;
}

} // namespace GachaDraws

} // namespace zorvan
