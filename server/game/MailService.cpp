/*
 * Answers the three present box calls by running each body through Calls::Run and leaving the mail
 * rules to Mails. Listing first puts the standing presents into the box. Both receiving calls look
 * for a kept reply before they grant, and keep their reply once the work is done, so a repeat is
 * answered without granting twice.
 */
#include "server/game/MailService.h"

#include "platform/Database.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Mails.h"
#include "server/game/Replies.h"

namespace zorvan {

grpc::Status MailService::AllMail(grpc::ServerContext* context, const proto::EmptyMessage*, proto::MailResp* response) {
    return calls.Run(context, "Mail.AllMail", Calls::Access::Session, [&](CallScope& scope) {
        // Must precede the listing, so that standing presents not yet in the box show up in this
        // same answer. Repeating it on each listing adds no second copy.
        Mails::DeliverStanding(scope.db, scope.player);
        for (const Mails::Mail& mail : Mails::List(scope.db, scope.player, scope.now)) {
            Mails::Describe(mail, *response->add_mailinfo());
        }
    });
}

grpc::Status MailService::OpenMail(grpc::ServerContext* context, const proto::OpenMailReq* request,
                                   proto::OpenMailResp* response) {
    return calls.Run(context, "Mail.OpenMail", Calls::Access::Session, [&](CallScope& scope) {
        // A claim repeated after its answer was lost is answered again: the presents are the player's already.
        if (Replies::Find(scope, "Mail.OpenMail", *response)) {
            return;
        }
        auto granted = Mails::Receive(scope.db, scope.master, scope.player, request->id(), scope.now);
        // Nothing granted means the mail is absent or was received before. An expired mail throws
        // instead, which leaves the body before a reply is kept.
        if (!granted) {
            response->add_failedids(request->id());
        } else {
            response->add_successids(request->id());
            for (proto::ItemEntity& entity : *granted) {
                *response->add_mailitem() = std::move(entity);
            }
        }
        Replies::Keep(scope, "Mail.OpenMail", *response);
    });
}

grpc::Status MailService::OpenAllMail(grpc::ServerContext* context, const proto::EmptyMessage*,
                                      proto::OpenMailResp* response) {
    return calls.Run(context, "Mail.OpenAllMail", Calls::Access::Session, [&](CallScope& scope) {
        if (Replies::Find(scope, "Mail.OpenAllMail", *response)) {
            return;
        }
        // Each mail is received on its own: one that has expired, or whose reward can no longer be given, is
        // listed as failed and leaves the others received.
        DatabaseStatement pending =
            scope.db.Prepare("SELECT mail_id FROM mails WHERE player_id = ? AND receive_time = 0 ORDER BY send_time, "
                             "mail_id");
        pending.Bind(1, scope.player);
        // The ids are collected before the first mail is received, because Receive updates the
        // very table this query reads. The query does not filter on expiry, so expired mails are
        // tried too.
        std::vector<int32_t> ids;
        while (pending.Step()) {
            ids.push_back(static_cast<int32_t>(pending.Int64(0)));
        }
        for (int32_t id : ids) {
            // One savepoint per mail confines a failure to it: if the second of three rewards is
            // refused, the first is undone as well, and mails received earlier in the loop keep
            // theirs.
            scope.db.Execute("SAVEPOINT mail");
            try {
                auto granted = Mails::Receive(scope.db, scope.master, scope.player, id, scope.now);
                scope.db.Execute("RELEASE mail");
                if (!granted) {
                    // Receive wrote nothing here, so the id goes into neither list.
                    continue;
                }
                response->add_successids(id);
                for (proto::ItemEntity& entity : *granted) {
                    *response->add_mailitem() = std::move(entity);
                }
            } catch (const GameError&) {
                // The savepoint outlives the rollback and must be released before the next mail
                // opens one of the same name. The response needs no undoing, as it is filled only
                // after Receive succeeds.
                scope.db.Execute("ROLLBACK TO mail");
                scope.db.Execute("RELEASE mail");
                response->add_failedids(id);
            }
        }
        // Kept once, after the loop, so a repeated call gets the complete lists of successes and
        // failures.
        Replies::Keep(scope, "Mail.OpenAllMail", *response);
    });
}

} // namespace zorvan
