#include "server/game/ProfileService.h"

#include "platform/Database.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Names.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"
#include "server/game/Sorties.h"
#include "server/game/StartupData.h"

#include <fmt/format.h>

#include <set>

namespace zorvan {

namespace {

constexpr int32_t EmblemType = 99;
constexpr size_t MostEmblems = 10;
/// The first-play tutorial's phases that end it: the name entry's (the phase before its sortie, or that of the
/// sortie's formation) and the last.
constexpr int32_t NameEntryPhase = 4;
constexpr int32_t LastPhase = 15;

void RequireShip(CallScope& scope, int32_t shipId) {
    if (!Inventory::OwnsShip(scope.db, scope.player, shipId)) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("the player owns no ship {}", shipId));
    }
}

} // namespace

grpc::Status ProfileService::FetchGameStartData(grpc::ServerContext* context, const proto::GameStartReq* request,
                                                proto::InitData* response) {
    return calls.Run(context, "Profile.FetchGameStartData", Calls::Access::Session, [&](CallScope& scope) {
        if (request->platform() < 0 || request->platform() > 3) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no platform {}", request->platform()));
        }
        Players::Update(scope.db, scope.player, "platform", request->platform());
        BuildStartupData(scope, SessionHash(scope), *response);
    });
}

grpc::Status ProfileService::UpdateSupportShip(grpc::ServerContext* context, const proto::ChangeShipReq* request,
                                               proto::EmptyMessage*) {
    return calls.Run(context, "Profile.UpdateSupportShip", Calls::Access::Session, [&](CallScope& scope) {
        RequireShip(scope, request->shipid());
        Players::Update(scope.db, scope.player, "support_ship", request->shipid());
    });
}

grpc::Status ProfileService::UpdateHisyoShip(grpc::ServerContext* context, const proto::ChangeShipReq* request,
                                             proto::EmptyMessage*) {
    return calls.Run(context, "Profile.UpdateHisyoShip", Calls::Access::Session, [&](CallScope& scope) {
        // The secretary is named by the costume she wears: her own id, or a costume of hers that the player owns.
        if (!Inventory::OwnsShip(scope.db, scope.player, request->shipid())) {
            DatabaseStatement skin = scope.db.Prepare("SELECT 1 FROM ship_skins WHERE player_id = ? AND skin_id = ?");
            skin.Bind(1, scope.player).Bind(2, int64_t{request->shipid()});
            if (!skin.Step()) {
                throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                                fmt::format("the player owns no ship or costume {}", request->shipid()));
            }
        }
        Players::Update(scope.db, scope.player, "secretary", request->shipid());
    });
}

grpc::Status ProfileService::GetProfile(grpc::ServerContext* context, const proto::EmptyMessage*,
                                        proto::ProfileData* response) {
    return calls.Run(context, "Profile.GetProfile", Calls::Access::Session,
                     [&](CallScope& scope) { *response = Players::Profile(scope.db, scope.player); });
}

grpc::Status ProfileService::ChangeUserName(grpc::ServerContext* context, const proto::ChangeNameReq* request,
                                            proto::EmptyMessage*) {
    return calls.Run(context, "Profile.ChangeUserName", Calls::Access::Session, [&](CallScope& scope) {
        if (!Names::IsPlayerName(request->newname())) {
            throw GameError(ResultCode::Invalid_Name, "the name cannot be used");
        }
        Players::Rename(scope.db, scope.player, request->newname());
    });
}

grpc::Status ProfileService::ClearTutorial(grpc::ServerContext* context, const proto::EmptyMessage*,
                                           proto::EmptyMessage*) {
    return calls.Run(context, "Profile.ClearTutorial", Calls::Access::Session, [&](CallScope& scope) {
        // The tutorial is ended from its name entry, which skips the rest of it, or on the map of its second
        // sortie; from anywhere else the report would give the player the end of what has not been played.
        std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
        const bool ends = record && (record->tutorialClear || record->tutorialStep == NameEntryPhase ||
                                     record->tutorialStep == NameEntryPhase + 1 || record->tutorialStep >= LastPhase);
        if (!ends) {
            throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                            fmt::format("the tutorial cannot end at phase {}", record ? record->tutorialStep : 0));
        }
        // The tutorial ends on the map of its second sortie, which had no time limit until now: its two days
        // begin here, so that a player who comes back to it after a long break is not turned away at once.
        std::optional<Sorties::Sortie> sortie = Sorties::Find(scope.db, scope.player);
        if (sortie && Players::InTutorial(scope.db, scope.player)) {
            sortie->startTime = scope.now;
            Sorties::Save(scope.db, scope.player, *sortie);
        }
        Players::Update(scope.db, scope.player, "tutorial_step", Players::TutorialEnd);
        Players::Update(scope.db, scope.player, "tutorial_clear", 1);
    });
}

grpc::Status ProfileService::SetTutorialStep(grpc::ServerContext* context, const proto::TutorialStep* request,
                                             proto::EmptyMessage*) {
    return calls.Run(context, "Profile.SetTutorialStep", Calls::Access::Session, [&](CallScope& scope) {
        if (request->step() < 0 || request->step() > Players::TutorialEnd) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no tutorial phase {}", request->step()));
        }
        // The phase moves only with the calls that report what the player did there (the "step" header of the
        // tutorial's own calls). A step named on its own proves nothing: going back would offer again what the
        // tutorial gives once, and going forward would open its guided draws to a player who never got there. So
        // only the phase already stored is taken.
        std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
        if (!record || request->step() != record->tutorialStep) {
            throw GameError(grpc::StatusCode::FAILED_PRECONDITION,
                            fmt::format("the tutorial stands at phase {}, not {}", record ? record->tutorialStep : 0,
                                        request->step()));
        }
    });
}

grpc::Status ProfileService::SetScreenTutorial(grpc::ServerContext* context, const proto::TutorialStep* request,
                                               proto::EmptyMessage*) {
    return calls.Run(context, "Profile.SetScreenTutorial", Calls::Access::Session, [&](CallScope& scope) {
        if ((request->step() & ~Players::AllScreenTutorials) != 0) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("{} holds no screen tutorial bits only", request->step()));
        }
        // The mask only gains bits: a report sent while an earlier one was unanswered lacks the earlier bit.
        std::optional<Players::Record> record = Players::Find(scope.db, scope.player);
        const int32_t kept = record ? record->tutorialScreen : 0;
        Players::Update(scope.db, scope.player, "tutorial_screen", kept | request->step());
    });
}

grpc::Status ProfileService::SetEmblems(grpc::ServerContext* context, const proto::SetEmblemsReq* request,
                                        proto::EmptyMessage*) {
    return calls.Run(context, "Profile.SetEmblems", Calls::Access::Session, [&](CallScope& scope) {
        if (static_cast<size_t>(request->emblems_size()) > MostEmblems) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT, "too many emblems");
        }
        std::set<int32_t> seen;
        for (int32_t emblem : request->emblems()) {
            const MasterSnapshot::Item* item = scope.master.FindItem(emblem);
            bool owned = item != nullptr && item->type == EmblemType &&
                         Inventory::Amount(scope.db, scope.master, scope.player, emblem, scope.now) > 0;
            if (!owned || !seen.insert(emblem).second) {
                throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                                fmt::format("emblem {} is not owned or chosen twice", emblem));
            }
        }
        DatabaseStatement clear = scope.db.Prepare("DELETE FROM emblems WHERE player_id = ?");
        clear.Bind(1, scope.player);
        clear.Step();
        for (int i = 0; i < request->emblems_size(); ++i) {
            DatabaseStatement add =
                scope.db.Prepare("INSERT INTO emblems (player_id, seq, emblem_id) VALUES (?, ?, ?)");
            add.Bind(1, scope.player).Bind(2, int64_t{i}).Bind(3, int64_t{request->emblems(i)});
            add.Step();
        }
    });
}

} // namespace zorvan
