#include "server/game/QuestService.h"

#include "core/Log.h"
#include "platform/Database.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Quests.h"
#include "server/game/Replies.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

void Answer(proto::QuestCompleteResp* response, const std::vector<proto::ItemEntity>& granted) {
    for (const proto::ItemEntity& entity : granted) {
        *response->add_items() = entity;
    }
}

} // namespace

grpc::Status QuestService::AllQuest(grpc::ServerContext* context, const proto::AllQuestReq*,
                                    proto::QuestList* response) {
    return calls.Run(context, "Quest.AllQuest", Calls::Access::Session, [&](CallScope& scope) {
        for (const auto& [id, progress] : Quests::Progress(scope.db, scope.master, scope.player, scope.now)) {
            (*response->mutable_questprogress())[id] = progress;
        }
    });
}

grpc::Status QuestService::Complete(grpc::ServerContext* context, const proto::QuestCompleteReq* request,
                                    proto::QuestCompleteResp* response) {
    return calls.Run(context, "Quest.Complete", Calls::Access::Session, [&](CallScope& scope) {
        if (Replies::Find(scope, "Quest.Complete", *response)) {
            return;
        }
        std::map<int32_t, int32_t> open = Quests::Progress(scope.db, scope.master, scope.player, scope.now);
        auto quest = scope.master.quests.find(request->questid());
        auto progress = open.find(request->questid());
        if (quest == scope.master.quests.end() || progress == open.end()) {
            throw GameError(ResultCode::Quest_Complete_error,
                            fmt::format("mission {} is not open", request->questid()));
        }
        std::vector<proto::ItemEntity> granted;
        Quests::Claim(scope.db, scope.master, scope.player, quest->second, progress->second, scope.now, granted);
        response->add_successids(quest->first);
        Answer(response, granted);
        Replies::Keep(scope, "Quest.Complete", *response);
    });
}

grpc::Status QuestService::CompleteAll(grpc::ServerContext* context, const proto::EmptyMessage*,
                                       proto::QuestCompleteResp* response) {
    return calls.Run(context, "Quest.CompleteAll", Calls::Access::Session, [&](CallScope& scope) {
        // A claim repeated after its answer was lost is answered again: the rewards are the player's already.
        if (Replies::Find(scope, "Quest.CompleteAll", *response)) {
            return;
        }
        // Each mission is claimed on its own: one whose reward cannot be given now (an item the player holds to
        // its limit) stays open and unclaimed, and leaves the others received.
        std::vector<proto::ItemEntity> granted;
        for (const auto& [id, progress] : Quests::Progress(scope.db, scope.master, scope.player, scope.now)) {
            const MasterSnapshot::Quest& quest = scope.master.quests.at(id);
            if (progress < quest.value) {
                continue;
            }
            const size_t before = granted.size();
            scope.db.Execute("SAVEPOINT mission");
            try {
                Quests::Claim(scope.db, scope.master, scope.player, quest, progress, scope.now, granted);
                scope.db.Execute("RELEASE mission");
                response->add_successids(id);
            } catch (const GameError& refused) {
                scope.db.Execute("ROLLBACK TO mission");
                scope.db.Execute("RELEASE mission");
                granted.resize(before);
                Log::Info("[Game] Mission {} for {} stays unclaimed: {}", id, scope.player, refused.what());
            }
        }
        Answer(response, granted);
        Replies::Keep(scope, "Quest.CompleteAll", *response);
    });
}

} // namespace zorvan
