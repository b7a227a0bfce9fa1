/*
 * Settles a reported battle against the player's stored sortie. `Report` first answers a repeat
 * from the stored response, then decrypts and checks the record, writes the hit points and, for a
 * win, pays out experience and passes each drawn drop to `GiveDrop`. It ends by clearing the
 * battle's key and storing its own response, so one key settles one battle and the repeat has
 * something to read. `Bounds` is called beforehand and its result handed in; with none, the record
 * is checked without a scenario.
 */
#include "server/game/BattleResults.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "protocol/OrderedEntries.h"
#include "protocol/battle/battle.pb.h"
#include "server/base/Secrets.h"
#include "server/content/BattleData.h"
#include "server/content/MasterData.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/BattleKeys.h"
#include "server/game/BattleRecords.h"
#include "server/game/CallScope.h"
#include "server/game/Fleets.h"
#include "server/game/GameContext.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Mails.h"
#include "server/game/Players.h"
#include "server/game/Quests.h"
#include "server/game/ResultCode.h"
#include "server/game/SortieRules.h"
#include "server/game/Sorties.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace zorvan::BattleResults {

namespace {

using Point = MasterSnapshot::Point;

// The highest affection that a win raises a ship to; a ship already above it keeps what it has.
constexpr int32_t LoveCap = 100;

[[noreturn]] void InvalidResult(const std::string& message) {
    throw GameError(ResultCode::Battle_Result_Invalid, message);
}

// Every character feeds the seed, so the same stored secret gives the same sequence of numbers
// each time.
std::mt19937_64 RandomOf(const std::string& key) {
    std::seed_seq seed(key.begin(), key.end());
    return std::mt19937_64(seed);
}

// `top` is only ever raised here, so the caller has to start it at 0.
std::map<int32_t, int32_t> PlayerLevelStarts(const MasterSnapshot& master, int32_t& top) {
    std::map<int32_t, int32_t> starts;
    for (const auto& [level, row] : master.levels) {
        starts[level] = row.startExp;
        top = std::max(top, row.endExp);
    }
    return starts;
}

/// How long a reward that waits in the present box stays there.
constexpr int64_t KeptInBoxFor = 30 * 24 * 60 * 60;

/// Sends a reward the player cannot hold now to the present box, where it waits until there is room.
void KeepInBox(CallScope& scope, int32_t kind, int32_t id, int32_t num, std::string_view from) {
    // Nothing is added to the inventory or to the answer's items here, so the mail is the only
    // place that holds the reward.
    Mails::Send(scope.db, scope.player,
                fmt::format("{}の報酬です。所持数が上限に達していたため、プレゼントボックスにお届けします。", from),
                {{kind, id, num}}, scope.now, KeptInBoxFor);
    Log::Info("[Game] A reward of item {} x{} for {} kept in the present box: the item is at its limit", id, num,
              scope.player);
}

} // namespace

// Ships return from their own branch; known items that fit and known equipment fall through to the
// common grant at the end.
void GiveDrop(CallScope& scope, const SortieRules::Drop& drop, std::vector<proto::ItemEntity>& items,
              std::string_view from) {
    const MasterSnapshot& master = scope.master;
    if (drop.kind == Grants::Ship) {
        if (master.FindShip(drop.id) == nullptr) {
            return;
        }
        // Ownership is asked for each drop rather than once per battle, so a ship gained earlier
        // in the same draw counts as owned for a later copy.
        if (!Inventory::OwnsShip(scope.db, scope.player, drop.id)) {
            for (proto::ItemEntity& entry :
                 Grants::Give(scope.db, master, scope.player, Grants::Ship, drop.id, 1, scope.now)) {
                items.push_back(std::move(entry));
            }
            return;
        }
        // A ship owned already arrives as material.
        int32_t item = SortieRules::DuplicateShipItem;
        if (master.FindItem(item) == nullptr) {
            return;
        }
        // Reaching the limit exactly is allowed: with a limit of 100, a holding of 99 takes the
        // one more, while a holding of 100 sends it to the box.
        if (Inventory::Amount(scope.db, master, scope.player, item, scope.now) + 1 > Inventory::Limit(master, item)) {
            KeepInBox(scope, Grants::Item, item, 1, from);
            return;
        }
        Inventory::Change(scope.db, master, scope.player, item, 1, scope.now);
        // The entry still names the ship that dropped, with the material it became in
        // `shipitemid`.
        proto::ItemEntity& entry = items.emplace_back();
        entry.set_type(Grants::Ship);
        entry.set_id(drop.id);
        entry.set_num(1);
        entry.set_shipitemid(item);
        return;
    }
    if (drop.kind == Grants::Item) {
        if (master.FindItem(drop.id) == nullptr) {
            return;
        }
        // The sum is taken in 64 bits so that a large drop cannot wrap around and seem to fit. A
        // drop is never split: holding 95 of at most 100, a drop of 10 makes 105, and all 10 go to
        // the box.
        if (int64_t{Inventory::Amount(scope.db, master, scope.player, drop.id, scope.now)} + drop.num >
            Inventory::Limit(master, drop.id)) {
            KeepInBox(scope, Grants::Item, drop.id, drop.num, from);
            return;
        }
    } else if (drop.kind != Grants::Equipment || !master.equipment.contains(drop.id)) {
        Log::Warning("[Game] A drop of kind {} id {} is not given", drop.kind, drop.id);
        return;
    }
    for (proto::ItemEntity& entry :
         Grants::Give(scope.db, master, scope.player, drop.kind, drop.id, drop.num, scope.now)) {
        items.push_back(std::move(entry));
    }
}

// Like `PlayerLevelStarts`, this only raises `top`, which the caller sets to 0 first.
std::map<int32_t, int32_t> ShipLevelStarts(const MasterSnapshot& master, int32_t& top) {
    std::map<int32_t, int32_t> starts;
    for (const auto& [level, row] : master.shipLevels) {
        starts[level] = row.startExp;
        top = std::max(top, row.endExp);
    }
    return starts;
}

std::optional<StageBounds> Bounds(GameContext& game, int32_t stage) {
    // The shared pointer keeps this snapshot alive for as long as its rows are read below.
    std::shared_ptr<const MasterSnapshot> master = game.master.Current();
    // An unknown point is not logged here; `Report` refuses it when it looks up the battle's
    // stage.
    if (master->FindPoint(stage) == nullptr) {
        return std::nullopt;
    }
    BattleData data = BattleData::Open(game.content, game.releases);
    std::optional<StageScenario> scenario = data.Scenario(stage);
    if (!scenario) {
        Log::Warning("[Game] The content has no scenario of point {}: its records are checked without one", stage);
        return std::nullopt;
    }
    return RecordChecks::Bounds(*scenario, *master, data);
}

// Each `InvalidResult` comes before `BattleRecords::Keep`, the first write made here directly. A
// refused record therefore leaves the battle's key in the sortie, and a proper report can still
// follow.
proto::BattleFinishedResp Report(CallScope& scope, const proto::BattleResultReq& request,
                                 const std::optional<StageBounds>& bounds) {
    Database& db = scope.db;
    const std::string& player = scope.player;
    Sorties::Sortie sortie = Sorties::Require(db, player, request.mapid(), scope.now);
    // The colons keep the numbers apart: map 1 with point 23 gives "1:23:", map 12 with point 3
    // gives "12:3:".
    std::string digest =
        Secrets::Sha256Hex(fmt::format("{}:{}:", request.mapid(), request.stageid()) + request.detail());
    // An empty key means that no battle is open: none was entered, or its report was already
    // settled. Only a report with the stored digest gets an answer then.
    if (sortie.battleKey.empty()) {
        if (!sortie.result.empty() && Secrets::SameText(digest, sortie.resultDigest)) {
            proto::BattleFinishedResp again;
            std::string bytes = BattleKeys::FromHex(sortie.result);
            if (again.ParseFromString(bytes)) {
                // The flag belongs to this call and is not stored, so it is worked out again. Only
                // a win sets a grade, which makes `NoGrade` the sign of a lost battle.
                scope.tutorialStepHeld = again.battleevaluation() == SortieRules::NoGrade;
                return again;
            }
        }
        InvalidResult("no battle was entered on this map");
    }
    if (request.stageid() != sortie.battleStage) {
        InvalidResult(fmt::format("the battle was entered at point {}, not {}", sortie.battleStage, request.stageid()));
    }
    std::optional<std::string> plain = BattleKeys::Decrypt(BattleKeys::FromHex(sortie.battleKey), request.detail());
    proto::BattleDetail detail;
    // One refusal covers three cases: the text does not decrypt under the key, the bytes are no
    // BattleDetail, or the record names another point than the one entered.
    if (!plain || !detail.ParseFromString(*plain) || detail.stageid() != sortie.battleStage) {
        InvalidResult("the battle record does not belong to this battle");
    }
    const Point* stage = scope.master.FindPoint(sortie.battleStage);
    if (stage == nullptr) {
        InvalidResult(fmt::format("no point {}", sortie.battleStage));
    }
    // The ships that sailed in the battle: the members still afloat when it was entered. One sunk before it stays
    // out, so a record cannot bring her back without the revive that the map allows.
    std::array<int32_t, 8> sailed = sortie.members;
    const std::map<int32_t, int32_t> hpBefore = Sorties::ShipHp(db, player);
    for (int32_t& member : sailed) {
        auto before = hpBefore.find(member);
        // The support ship, member -1, is judged by the sortie's own fields, the player's ships by
        // their stored hit points. A ship without a stored value counts as afloat.
        bool sunk = member == -1 ? sortie.supportPid.empty() || sortie.supportHp <= 0
                                 : member > 0 && before != hpBefore.end() && before->second <= 0;
        // A sunk member becomes 0, the same as an empty slot: 101, -1, 102 with ship 102 at 0
        // turns into 101, -1, 0.
        member = sunk ? 0 : member;
    }
    if (std::optional<std::string> refusal = RecordChecks::Refusal(detail, sailed, bounds)) {
        Log::Warning("[Game] Player {} reported a battle at point {} that cannot be: {}; the record: {}", player,
                     stage->id, *refusal, RecordChecks::Describe(detail));
        InvalidResult(*refusal);
    }
    // Kept only after the checks, so a refused record never replaces the last accepted one.
    BattleRecords::Keep(db, player, sortie.battleStage, *plain);

    // Hit points as the battle left them.
    const std::vector<std::pair<int32_t, int32_t>> hpLeft = OrderedEntries(detail.shiphpmap());
    int32_t ships = 0;
    int32_t sunk = 0;
    for (const auto& [key, value] : hpLeft) {
        // Reported values are brought into range before they are stored: -5 becomes 0 and counts
        // as sunk.
        int32_t hp = std::clamp(value, 0, SortieRules::FullHp);
        ++ships;
        sunk += hp == 0 ? 1 : 0;
        // The support ship's hit points live in the sortie and are stored with it by the save
        // below.
        if (key == -1) {
            sortie.supportHp = hp;
        } else {
            Sorties::SetShipHp(db, player, key, hp);
        }
    }
    std::optional<Players::Record> record = Players::Find(db, player);
    // Lost battles count as well.
    Players::Update(db, player, "battle_count", (record ? record->battleCount : 0) + 1);
    Quests::CountBattle(db, player, scope.now);

    proto::BattleFinishedResp response;
    // A retreat is no win, even if the record is also marked clear.
    bool won = detail.isclear() && !detail.isretreat();
    // A lost battle of the tutorial's sortie is fought again, so the step it reports is not reached.
    scope.tutorialStepHeld = !won;
    if (won) {
        if (stage->costItemId != 0 && stage->costItemNum > 0) {
            // The rest of the cost; what was spent meanwhile elsewhere is not asked twice.
            int32_t rest = stage->costItemNum - stage->costItemNum / 4;
            int32_t held = Inventory::Amount(db, scope.master, player, stage->costItemId, scope.now);
            if (std::min(rest, held) > 0) {
                Inventory::Change(db, scope.master, player, stage->costItemId, -std::min(rest, held), scope.now);
            }
        }
        // A configured grade from S to B replaces the computed one; a value outside that range
        // leaves it to `GradeOf`.
        int32_t pinned = scope.game.options.grade;
        auto grade = pinned >= SortieRules::S && pinned <= SortieRules::B
                         ? static_cast<SortieRules::Grade>(pinned)
                         : SortieRules::GradeOf(detail.homehp(), ships, sunk);
        response.set_battleevaluation(grade);

        int32_t shipTop = 0;
        std::map<int32_t, int32_t> shipStarts = ShipLevelStarts(scope.master, shipTop);
        for (const auto& [key, value] : hpLeft) {
            // The support ship belongs to someone else and earns nothing here.
            if (key <= 0) {
                continue;
            }
            std::optional<proto::ShipStatus> ship = Inventory::Ship(db, player, key);
            if (!ship) {
                continue;
            }
            int32_t level = ship->lv();
            int32_t exp = ship->exp();
            bool isSunk = value <= 0;
            // `AddExp` changes `level` and `exp` in place. The ship in the first slot and a sunk
            // ship are marked for `ShipExp`.
            SortieRules::AddExp(shipStarts, shipTop, level, exp,
                                SortieRules::ShipExp(*stage, grade, sortie.members[0] == key, isSunk));
            // A ship afloat gains one up to the cap and never loses any: 99 becomes 100, 100
            // stays, and 120 stays because the larger value wins.
            int32_t love =
                isSunk ? ship->loveindex() : std::max(ship->loveindex(), std::min(ship->loveindex() + 1, LoveCap));
            DatabaseStatement update =
                db.Prepare("UPDATE ships SET level = ?, exp = ?, love = ? WHERE player_id = ? AND ship_id = ?");
            update.Bind(1, int64_t{level})
                .Bind(2, int64_t{exp})
                .Bind(3, int64_t{love})
                .Bind(4, player)
                .Bind(5, int64_t{key});
            update.Step();
        }
        if (record) {
            int32_t playerTop = 0;
            std::map<int32_t, int32_t> playerStarts = PlayerLevelStarts(scope.master, playerTop);
            int32_t level = record->level;
            int32_t exp = record->exp;
            SortieRules::AddExp(playerStarts, playerTop, level, exp, SortieRules::PlayerExp(*stage, grade));
            Players::Update(db, player, "level", level);
            Players::Update(db, player, "exp", exp);
        }

        // A setting of zero or more fixes the draw for every battle; a negative one leaves it to
        // the battle's own secret.
        int64_t fixedSeed = scope.game.options.drawSeed;
        // A battle entered before the server kept drop secrets has none: it draws from a fresh one.
        std::mt19937_64 random = fixedSeed >= 0            ? std::mt19937_64(static_cast<uint64_t>(fixedSeed))
                                 : sortie.dropSeed.empty() ? RandomOf(Secrets::RandomHex(32))
                                                           : RandomOf(sortie.dropSeed);
        std::vector<proto::ItemEntity> items;
        // Drops are given one after another, so each limit check sees what the earlier ones added.
        for (const SortieRules::Drop& drop : SortieRules::DrawDrops(scope.master, *stage, grade, random)) {
            GiveDrop(scope, drop, items, "戦闘");
        }
        for (proto::ItemEntity& item : items) {
            *response.add_items() = std::move(item);
        }

        // The fleet moves onto a battle point only here, on a win; after a loss it stands where it
        // was.
        sortie.currentStage = stage->id;
        Sorties::Pass(db, player, sortie.mapId, stage->id);
        if (stage->kind == Point::Boss && Sorties::Clear(db, scope.master, player, sortie.mapId)) {
            // A first clear may open expedition harbors; their fleets come with it.
            Fleets::AddExpeditionFleets(db, scope.master, player);
        }
    }
    // Read again because `record` still holds the level and experience from before the updates.
    record = Players::Find(db, player);
    response.set_playerexp(record ? record->exp : 0);
    response.set_playerlv(record ? record->level : 1);

    // Without a key the battle is closed, and the same report sent again takes the replay path at
    // the top.
    sortie.battleStage = 0;
    sortie.battleKey.clear();
    sortie.dropSeed.clear();
    // `MapState` is given no sortie, so the closed battle must be stored before it is asked.
    Sorties::Save(db, player, sortie);
    *response.mutable_mapinfo() = Sorties::MapState(db, scope.master, player, sortie.mapId);
    // The second save is needed because the stored answer includes the map state, which exists
    // only now.
    sortie.resultDigest = digest;
    sortie.result = BattleKeys::ToHex(response.SerializeAsString());
    Sorties::Save(db, player, sortie);
    return response;
}

} // namespace zorvan::BattleResults
