/*
 * Answers the profile calls of a client with a session. Each method runs its work through
 * `Calls::Run`, which hands it a `CallScope` with the database, the player and the time. Checks
 * come before the first write and refuse by throwing `GameError`.
 */
#pragma once

#include "protocol/player/profile.grpc.pb.h"

namespace zorvan {

class Calls;

/// The start-up data, the player's profile, name, secretary, support ship, emblems and tutorial progress.
class ProfileService final : public proto::Profile::Service {
public:
    // Keeps a reference, so `calls` must outlive the service.
    explicit ProfileService(Calls& calls) : calls(calls) {}

    grpc::Status FetchGameStartData(grpc::ServerContext* context, const proto::GameStartReq* request,
                                    proto::InitData* response) override;
    grpc::Status UpdateSupportShip(grpc::ServerContext* context, const proto::ChangeShipReq* request,
                                   proto::EmptyMessage* response) override;
    // Accepts the id of an owned ship or of an owned costume.
    grpc::Status UpdateHisyoShip(grpc::ServerContext* context, const proto::ChangeShipReq* request,
                                 proto::EmptyMessage* response) override;
    grpc::Status GetProfile(grpc::ServerContext* context, const proto::EmptyMessage* request,
                            proto::ProfileData* response) override;
    grpc::Status ChangeUserName(grpc::ServerContext* context, const proto::ChangeNameReq* request,
                                proto::EmptyMessage* response) override;
    // Accepted at phases 4, 5 and from 15 on, or when already cleared.
    grpc::Status ClearTutorial(grpc::ServerContext* context, const proto::EmptyMessage* request,
                               proto::EmptyMessage* response) override;
    // Changes nothing: it only confirms the stored phase.
    grpc::Status SetTutorialStep(grpc::ServerContext* context, const proto::TutorialStep* request,
                                 proto::EmptyMessage* response) override;
    grpc::Status SetScreenTutorial(grpc::ServerContext* context, const proto::TutorialStep* request,
                                   proto::EmptyMessage* response) override;
    // Replaces the whole list; an empty request clears it.
    grpc::Status SetEmblems(grpc::ServerContext* context, const proto::SetEmblemsReq* request,
                            proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan
