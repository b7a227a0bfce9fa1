#pragma once

#include "protocol/player/mail.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// The present box of a player: mails that each grant some rewards until they expire.
namespace Mails {

/// One reward of a mail, as `Grants::Give` takes it.
struct Reward {
    int32_t kind = 0;
    int32_t id = 0;
    int32_t num = 0;
};

struct Mail {
    int32_t id = 0;
    std::string description;
    std::vector<Reward> rewards;
    int64_t sendTime = 0;
    int64_t expireTime = 0;
    int64_t receiveTime = 0;
};

/// Puts the presents every account receives into its box, once each, dated from the account's creation: a
/// welcome gift, supplies, a new ship and pieces of equipment, and two short-lived gifts that expire within the
/// first hours of play.
void DeliverStanding(Database& db, std::string_view player);

/// Puts a mail into the box, sent at `now` and kept for `lasts` seconds; returns its id, which no mail every
/// account receives takes.
int32_t Send(Database& db, std::string_view player, const std::string& description, const std::vector<Reward>& rewards,
             int64_t now, int64_t lasts);

/// The mails of the box that can still be seen at `now`: every received one, and those not received that have not
/// expired, in the order they were sent.
std::vector<Mail> List(Database& db, std::string_view player, int64_t now);

std::optional<Mail> Find(Database& db, std::string_view player, int32_t id);

/// Receives one mail: refused with `Mail_Expired` once its time is up. Returns what it granted, or nothing when it
/// was received before or is not in the box. A reward that cannot be given fails the whole mail.
std::optional<std::vector<proto::ItemEntity>> Receive(Database& db, const MasterSnapshot& master,
                                                      std::string_view player, int32_t id, int64_t now);

/// The rewards of a mail as the client shows them before they are received.
void Describe(const Mail& mail, proto::MailInfo& info);

} // namespace Mails

} // namespace zorvan
