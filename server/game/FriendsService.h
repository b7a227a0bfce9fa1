/*
 * Declares the gRPC endpoints for friendships, with each override answering one call of the
 * `Friends` schema. The object keeps no friend data itself, just the `Calls` reference passed at
 * construction, so what the calls share has to live behind that reference or in storage. Requests
 * come in as const pointers and answers go out through the response message.
 */
#pragma once

#include "protocol/player/friends.grpc.pb.h"

namespace zorvan {

class Calls;

/// Friends and the support ships they lend: the friend list, the requests and their answers, the candidates to
/// befriend, and the candidates for a sortie's support ship. A friendship is kept from both sides.
class FriendsService final : public proto::Friends::Service {
public:
    // Stores the reference without copying, so the `Calls` object must outlive this service.
    // `GameServer` ensures that by declaring `calls` ahead of its services.
    explicit FriendsService(Calls& calls) : calls(calls) {}

    grpc::Status FriendList(grpc::ServerContext* context, const proto::EmptyMessage* request,
                            proto::FriendsListResp* response) override;
    grpc::Status ConfirmList(grpc::ServerContext* context, const proto::EmptyMessage* request,
                             proto::FriendsListResp* response) override;
    grpc::Status SearchList(grpc::ServerContext* context, const proto::SearchListReq* request,
                            proto::FriendsListResp* response) override;
    grpc::Status SearchFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                              proto::FriendShip* response) override;
    grpc::Status RefuseFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                              proto::EmptyMessage* response) override;
    grpc::Status AcceptFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                              proto::EmptyMessage* response) override;
    grpc::Status RefuseAll(grpc::ServerContext* context, const proto::EmptyMessage* request,
                           proto::EmptyMessage* response) override;
    // Unlike `AcceptFriend`, which answers with an empty message, this has a reply type of its
    // own.
    grpc::Status AcceptAll(grpc::ServerContext* context, const proto::EmptyMessage* request,
                           proto::AcceptAllResp* response) override;
    grpc::Status DeleteFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                              proto::EmptyMessage* response) override;
    grpc::Status RequestFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                               proto::EmptyMessage* response) override;
    grpc::Status UpdateFriendList(grpc::ServerContext* context, const proto::UpdateFriendReq* request,
                                  proto::FriendsListResp* response) override;

private:
    // A reference cannot be reseated, so the service stays tied to one `Calls` for its whole life.
    Calls& calls;
};

} // namespace zorvan
