/*
 * Builds the start-up message in two halves. BuildStartupData does the writing at once, within the
 * call, and leaves a function in the scope's reply; when that function runs, ReadStartupData fills
 * the message from the database it is handed. The writes come first so that the reading finds
 * their results, and what only the writing half knows, the bonuses granted and whether a sortie
 * timed out, is carried over in the captured values.
 */
#include "server/game/StartupData.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/CallScope.h"
#include "server/game/Fleets.h"
#include "server/game/Inventory.h"
#include "server/game/LoginBonuses.h"
#include "server/game/Players.h"
#include "server/game/Sorties.h"

#include <string>

namespace zorvan {

namespace {

/// What the start-up data reads: all but what logging in gives.
void ReadStartupData(Database& db, const MasterSnapshot& master, const std::string& player, int64_t now,
                     const std::vector<std::pair<int32_t, int32_t>>& bonuses, bool sortieTimedOut,
                     proto::InitData& data) {
    // A read that failed half way is read again, so it starts from nothing.
    data.Clear();
    // Looked up once and used at the end; without a player row the fields taken from it keep their
    // protobuf defaults, while the lists are still read.
    std::optional<Players::Record> record = Players::Find(db, player);

    *data.mutable_playerstatus() = Players::Status(db, master, player, now);
    std::vector<proto::ShipStatus> ships = Inventory::Ships(db, player);
    for (proto::ShipStatus& ship : ships) {
        // One map covers the skins of all ships, each marked with whether its ship wears it: a
        // ship that owns 11 and 12 and wears 12 adds 11 as false and 12 as true. This has to run
        // before the ship is moved into the message below, which may leave it empty.
        for (int32_t skin : ship.ownskinids()) {
            (*data.mutable_shipskins())[skin] = skin == ship.currentskinid();
        }
        *data.add_ships() = std::move(ship);
    }
    for (auto [item, amount] : Inventory::Items(db, master, player, now)) {
        (*data.mutable_itemmap())[item] = amount;
    }
    for (proto::MapInfoResp& map : Sorties::AllMaps(db, master, player)) {
        *data.add_mapinfo() = std::move(map);
    }
    DatabaseStatement friends = db.Prepare("SELECT friend_id FROM friends WHERE player_id = ? ORDER BY friend_id");
    friends.Bind(1, player);
    while (friends.Step()) {
        data.add_friendids(friends.Text(0));
    }
    data.set_servertime(now);
    DatabaseStatement stories =
        db.Prepare("SELECT story_id, is_open, is_read FROM stories WHERE player_id = ? ORDER BY story_id");
    stories.Bind(1, player);
    while (stories.Step()) {
        proto::StoryEntity* story = data.add_readstory();
        story->set_storyid(static_cast<int32_t>(stories.Int64(0)));
        story->set_isopen(stories.Int64(1) != 0);
        story->set_isread(stories.Int64(2) != 0);
    }
    for (proto::DeckInfo& deck : Fleets::All(db, player)) {
        *data.add_deckstatus() = std::move(deck);
    }
    for (proto::EquipmentStatus& piece : Inventory::Equipment(db, player)) {
        *data.add_equipments() = std::move(piece);
    }
    // The bonuses come from the grant itself and not from a query. They are added as separate
    // entries, so a table that occurs twice stays twice, where the item map above would keep its
    // last value.
    for (auto [table, bonus] : bonuses) {
        proto::InitData::LoginBonusMapEntry* entry = data.add_loginbonusmap();
        entry->set_key(table);
        entry->set_value(bonus);
    }
    *data.mutable_playerprofile() = Players::Profile(db, player);
    // The id settles the order of messages sent at the same time, so the list comes out the same
    // on each read.
    DatabaseStatement messages = db.Prepare(
        "SELECT message_id, sent_time, is_open FROM messages WHERE player_id = ? ORDER BY sent_time, message_id");
    messages.Bind(1, player);
    while (messages.Step()) {
        proto::MessageEntity* message = data.add_messages();
        message->set_messageid(static_cast<int32_t>(messages.Int64(0)));
        message->set_senttime(messages.Int64(1));
        message->set_isopen(messages.Int64(2) != 0);
    }
    if (record) {
        // The flag is raised either by the stored record or by a sortie that expired during this
        // very login, which the record need not show.
        data.set_battletimeout(record->battleTimeout || sortieTimedOut);
        data.set_hisyokoshipid(record->secretary);
        data.set_tutorialclear(record->tutorialClear);
        data.set_tutorialstep(record->tutorialStep);
        data.set_tutorialscreen(record->tutorialScreen);
    }
}

} // namespace

void BuildStartupData(CallScope& scope, std::string_view sessionHash, proto::InitData& data) {
    // Granting precedes the read, so the items listed in the reply can already include the day's
    // bonuses.
    std::vector<std::pair<int32_t, int32_t>> bonuses =
        LoginBonuses::Grant(scope.db, scope.master, scope.player, sessionHash, scope.now);
    // Fleets added here are there when the reply lists the decks.
    Fleets::AddExpeditionFleets(scope.db, scope.master, scope.player);
    bool sortieTimedOut = Sorties::ExpireAtLogin(scope.db, scope.player, scope.now);
    // `data` and the master snapshot are captured by reference, so both must live until the reply
    // has run. The player, time, bonuses and timeout flag are copies, so the function does not
    // touch the scope, and a second run after a failed read works from the same values. The
    // database is a parameter because the reply must use the one it is given, not the scope's.
    scope.reply = [&data, &master = scope.master, player = scope.player, now = scope.now, bonuses, sortieTimedOut](
                      Database& db) { ReadStartupData(db, master, player, now, bonuses, sortieTimedOut, data); };
}

} // namespace zorvan
