#include "server/game/FlagService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Grants.h"
#include "server/game/Inventory.h"
#include "server/game/Replies.h"
#include "server/game/Sorties.h"
#include "server/game/StoryRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

/// A story that exists and that the player has reached by its trigger.
void RequireStory(CallScope& scope, int32_t storyId) {
    if (!scope.master.stories.contains(storyId)) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no story {}", storyId));
    }
    if (!StoryRules::Reached(scope.db, scope.master, scope.player, storyId, scope.now)) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                        fmt::format("story {} has not been offered to the player", storyId));
    }
}

/// A message reaches the player only once what sends it has happened on the server's side: its ship is the
/// player's with the love index it asks for, and the map it names is cleared. A sender that is no ship (a special
/// character) has no ship to ask for.
void RequireSent(CallScope& scope, int32_t messageId, const MasterSnapshot::ShortMessage& row) {
    if (scope.master.FindShip(row.shipId) != nullptr) {
        std::optional<proto::ShipStatus> ship = Inventory::Ship(scope.db, scope.player, row.shipId);
        if (!ship || ship->loveindex() < row.triggerLp) {
            throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                            fmt::format("message {} needs ship {} at love {}", messageId, row.shipId, row.triggerLp));
        }
    }
    if (row.triggerMapId != 0 && !Sorties::IsCleared(scope.db, scope.player, row.triggerMapId)) {
        throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                        fmt::format("message {} comes with the clearing of map {}", messageId, row.triggerMapId));
    }
}

} // namespace

grpc::Status FlagService::AddReadStory(grpc::ServerContext* context, const proto::StoryReq* request,
                                       proto::ItemEntity* response) {
    return calls.Run(context, "Flag.AddReadStory", Calls::Access::Session, [&](CallScope& scope) {
        // A first reading repeated after its answer was lost is answered with its reward again: it was given once.
        if (Replies::Find(scope, "Flag.AddReadStory", *response)) {
            return;
        }
        RequireStory(scope, request->storyid());
        DatabaseStatement was = scope.db.Prepare("SELECT is_read FROM stories WHERE player_id = ? AND story_id = ?");
        was.Bind(1, scope.player).Bind(2, int64_t{request->storyid()});
        const bool readBefore = was.Step() && was.Int64(0) != 0;
        // Stories of a lane map and the event screen are read without a separate unlock.
        DatabaseStatement read =
            scope.db.Prepare("INSERT INTO stories (player_id, story_id, is_open, is_read) VALUES (?, ?, 1, 1) "
                             "ON CONFLICT (player_id, story_id) DO UPDATE SET is_open = 1, is_read = 1");
        read.Bind(1, scope.player).Bind(2, int64_t{request->storyid()});
        read.Step();
        // The reward comes with the first reading only; a later one answers with nothing.
        auto reward = scope.master.storyRewards.find(request->storyid());
        if (!readBefore && reward != scope.master.storyRewards.end()) {
            const auto [item, num] = reward->second;
            std::vector<proto::ItemEntity> given =
                Grants::Give(scope.db, scope.master, scope.player, Grants::Item, item, num, scope.now);
            if (!given.empty()) {
                *response = given.front();
            }
        }
        Replies::Keep(scope, "Flag.AddReadStory", *response);
    });
}

grpc::Status FlagService::AddUnlockStory(grpc::ServerContext* context, const proto::StoryReq* request,
                                         proto::EmptyMessage*) {
    return calls.Run(context, "Flag.AddUnlockStory", Calls::Access::Session, [&](CallScope& scope) {
        RequireStory(scope, request->storyid());
        // Unlocking again leaves a story that was read as read.
        DatabaseStatement unlock =
            scope.db.Prepare("INSERT INTO stories (player_id, story_id, is_open, is_read) VALUES (?, ?, 1, 0) "
                             "ON CONFLICT (player_id, story_id) DO UPDATE SET is_open = 1");
        unlock.Bind(1, scope.player).Bind(2, int64_t{request->storyid()});
        unlock.Step();
    });
}

grpc::Status FlagService::AddMessage(grpc::ServerContext* context, const proto::MessageList* request,
                                     proto::EmptyMessage*) {
    return calls.Run(context, "Flag.AddMessage", Calls::Access::Session, [&](CallScope& scope) {
        for (const proto::MessageEntity& message : request->messages()) {
            auto row = scope.master.shortMessages.find(message.messageid());
            if (row == scope.master.shortMessages.end() || message.senttime() < 0) {
                throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                                fmt::format("no message {} to deliver", message.messageid()));
            }
            RequireSent(scope, message.messageid(), row->second);
            // A message arrives once and stays read once opened; a later report only opens it.
            DatabaseStatement keep = scope.db.Prepare(
                "INSERT INTO messages (player_id, message_id, sent_time, is_open) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (player_id, message_id) DO UPDATE SET is_open = max(is_open, excluded.is_open)");
            keep.Bind(1, scope.player)
                .Bind(2, int64_t{message.messageid()})
                .Bind(3, std::min(message.senttime(), scope.now))
                .Bind(4, int64_t{message.isopen() ? 1 : 0});
            keep.Step();
        }
    });
}

} // namespace zorvan
