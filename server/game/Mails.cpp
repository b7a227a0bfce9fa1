/*
 * Stores each player's mails as rows of the mails table and turns them into granted rewards.
 * DeliverStanding and Send insert rows, with the rewards packed into one text column by Encode;
 * List and Find load them through Read, which unpacks them with Decode. Receive checks a mail,
 * passes its rewards to Grants::Give and then stamps receive_time, where 0 means not yet received.
 * Transactions are left to the callers, so a caller that catches an error from Receive has to roll
 * back itself.
 */
#include "server/game/Mails.h"

#include "platform/Database.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zorvan {

namespace {

constexpr int64_t Minute = 60;
constexpr int64_t Day = 24 * 60 * Minute;

/// A present every account receives: sent `sentAfter` seconds after the account was made, for `lasts` seconds.
struct Standing {
    // Stored as the mail id, so it must be unique in the list and stay below 1000, where the ids
    // given out by Send begin.
    int32_t id;
    const char* description;
    std::vector<Mails::Reward> rewards;
    int64_t sentAfter;
    int64_t lasts;
};

// Built once on first use and shared by reference. The send offsets of 0 to 5 seconds give the
// mails a fixed order in the box. For an account made at 10000, mail 6 is sent at 10005 and
// expires 1200 seconds later, at 11205.
const std::vector<Standing>& StandingMails() {
    static const std::vector<Standing> mails = {
        {1,
         "着任祝いです。艦隊の運営にお役立てください。",
         {{2, 1201, 3000}, {2, 1003, 100}, {2, 4201, 5}},
         0,
         30 * Day},
        {2, "補給部より資材の追加配備です。", {{2, 4201, 3}, {2, 4301, 5}}, 1, 7 * Day},
        {3, "新たな艦船が着任を待っています。", {{5, 12, 1}}, 2, 30 * Day},
        {4, "工廠より試作装備が届きました。", {{1, 102, 1}, {1, 104, 1}}, 3, 14 * Day},
        {5, "期間限定の補給です。お早めにお受け取りください。", {{2, 1201, 500}}, 4, 90 * Minute},
        {6, "緊急補給です。まもなく期限を迎えます。", {{2, 1601, 1}}, 5, 20 * Minute},
    };
    return mails;
}

// Writes kind:id:num entries joined by semicolons, such as 2:4201:3;2:4301:5. The separator is
// added only once text has content, so there is none at either end, and an empty list gives an
// empty text.
std::string Encode(const std::vector<Mails::Reward>& rewards) {
    std::string text;
    for (const Mails::Reward& reward : rewards) {
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ";", reward.kind, reward.id, reward.num);
    }
    return text;
}

// The reverse of Encode. Each pass cuts off one entry up to the semicolon, then splits it at the
// colons into three numbers; an empty text gives no rewards.
std::vector<Mails::Reward> Decode(std::string_view text) {
    std::vector<Mails::Reward> rewards;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        // Starts at zero because a part that is missing or not a number is left untouched: 5:12
        // decodes to 5, 12, 0.
        int32_t parts[3] = {};
        for (int32_t& part : parts) {
            size_t colon = entry.find(':');
            std::string_view number = entry.substr(0, colon);
            std::from_chars(number.data(), number.data() + number.size(), part);
            entry = colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
        }
        rewards.push_back({parts[0], parts[1], parts[2]});
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return rewards;
}

// Reads by position, so the indexes here, the order in Columns and the field order of Mail have to
// change together.
Mails::Mail Read(const DatabaseStatement& row) {
    return {
        static_cast<int32_t>(row.Int64(0)), row.Text(1), Decode(row.Text(2)), row.Int64(3), row.Int64(4), row.Int64(5)};
}

constexpr const char* Columns = "mail_id, description, items, send_time, expire_time, receive_time";

} // namespace

void Mails::DeliverStanding(Database& db, std::string_view player) {
    DatabaseStatement created = db.Prepare("SELECT created_at FROM players WHERE player_id = ?");
    created.Bind(1, std::string(player));
    // An unknown player has no creation time to date the presents from, so nothing is inserted.
    if (!created.Step()) {
        return;
    }
    int64_t since = created.Int64(0);
    for (const Standing& standing : StandingMails()) {
        // OR IGNORE skips a mail the player already has, received or not, which makes repeated
        // calls harmless to its state. It also means that editing a standing mail changes nothing
        // for players who already hold it.
        DatabaseStatement insert =
            db.Prepare("INSERT OR IGNORE INTO mails (player_id, mail_id, description, items, send_time, expire_time) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
        insert.Bind(1, std::string(player))
            .Bind(2, int64_t{standing.id})
            .Bind(3, std::string(standing.description))
            .Bind(4, Encode(standing.rewards))
            .Bind(5, since + standing.sentAfter)
            .Bind(6, since + standing.sentAfter + standing.lasts);
        insert.Step();
    }
}

int32_t Mails::Send(Database& db, std::string_view player, const std::string& description,
                    const std::vector<Reward>& rewards, int64_t now, int64_t lasts) {
    constexpr int64_t FirstSentId = 1000;
    DatabaseStatement last = db.Prepare("SELECT MAX(mail_id) FROM mails WHERE player_id = ?");
    last.Bind(1, std::string(player));
    int64_t id = FirstSentId;
    // MAX over no rows yields one row holding NULL, hence the null check. With only standing mails
    // 1 to 6 the candidate is 7 and the id becomes 1000; the next mail gets 1001.
    if (last.Step() && !last.IsNull(0)) {
        id = std::max(id, last.Int64(0) + 1);
    }
    DatabaseStatement insert =
        db.Prepare("INSERT INTO mails (player_id, mail_id, description, items, send_time, expire_time) "
                   "VALUES (?, ?, ?, ?, ?, ?)");
    insert.Bind(1, std::string(player))
        .Bind(2, id)
        .Bind(3, description)
        .Bind(4, Encode(rewards))
        .Bind(5, now)
        .Bind(6, now + lasts);
    insert.Step();
    return static_cast<int32_t>(id);
}

std::vector<Mails::Mail> Mails::List(Database& db, std::string_view player, int64_t now) {
    // Expiry is strict to agree with Receive: at the exact second of expire_time an unreceived
    // mail is neither listed nor receivable. Received mails stay listed whatever their expiry.
    DatabaseStatement select = db.Prepare(fmt::format("SELECT {} FROM mails WHERE player_id = ? AND "
                                                      "(receive_time != 0 OR expire_time > ?) ORDER BY send_time, "
                                                      "mail_id",
                                                      Columns));
    select.Bind(1, std::string(player)).Bind(2, now);
    std::vector<Mail> mails;
    while (select.Step()) {
        mails.push_back(Read(select));
    }
    return mails;
}

// Applies no expiry filter, so that Receive can tell an expired mail from one that is not in the
// box.
std::optional<Mails::Mail> Mails::Find(Database& db, std::string_view player, int32_t id) {
    DatabaseStatement select =
        db.Prepare(fmt::format("SELECT {} FROM mails WHERE player_id = ? AND mail_id = ?", Columns));
    select.Bind(1, std::string(player)).Bind(2, int64_t{id});
    if (!select.Step()) {
        return std::nullopt;
    }
    return Read(select);
}

std::optional<std::vector<proto::ItemEntity>> Mails::Receive(Database& db, const MasterSnapshot& master,
                                                             std::string_view player, int32_t id, int64_t now) {
    std::optional<Mail> mail = Find(db, player, id);
    // Tested before expiry, so a mail received in time and asked for again after its deadline
    // returns nothing rather than throwing Mail_Expired.
    if (!mail || mail->receiveTime != 0) {
        return std::nullopt;
    }
    if (mail->expireTime <= now) {
        throw GameError(ResultCode::Mail_Expired, fmt::format("mail {} expired", id));
    }
    std::vector<proto::ItemEntity> granted;
    // An error from Give leaves the loop with earlier rewards already written and the mail
    // unmarked. Undoing them is up to the caller, as OpenAllMail does with its savepoint.
    for (const Reward& reward : mail->rewards) {
        for (proto::ItemEntity& entity : Grants::Give(db, master, player, reward.kind, reward.id, reward.num, now)) {
            granted.push_back(std::move(entity));
        }
    }
    // The stamp is what blocks a second grant, so it belongs in the same transaction as the
    // rewards. It relies on now not being 0, the value for a mail still waiting.
    DatabaseStatement mark = db.Prepare("UPDATE mails SET receive_time = ? WHERE player_id = ? AND mail_id = ?");
    mark.Bind(1, now).Bind(2, std::string(player)).Bind(3, int64_t{id});
    mark.Step();
    return granted;
}

// Appends the rewards to info, so it expects a fresh message; filling the same one twice would
// list them twice.
void Mails::Describe(const Mail& mail, proto::MailInfo& info) {
    info.set_id(mail.id);
    info.set_description(mail.description);
    info.set_expiretime(mail.expireTime);
    info.set_receivetime(mail.receiveTime);
    info.set_sendtime(mail.sendTime);
    for (const Reward& reward : mail.rewards) {
        proto::ItemEntity* item = info.add_mailitem();
        item->set_id(reward.id);
        item->set_type(reward.kind);
        item->set_num(reward.num);
    }
}

} // namespace zorvan
