#pragma once

#include "protocol/player/friends.grpc.pb.h"

namespace zorvan {

class Calls;

/// Friends and the support ships they lend: the friend list, sending a friend request, and the candidates for a
/// sortie's support ship.
class FriendsService final : public proto::Friends::Service {
public:
    explicit FriendsService(Calls& calls) : calls(calls) {}

    grpc::Status FriendList(grpc::ServerContext* context, const proto::EmptyMessage* request,
                            proto::FriendsListResp* response) override;
    grpc::Status RequestFriend(grpc::ServerContext* context, const proto::FriendReq* request,
                               proto::EmptyMessage* response) override;
    grpc::Status UpdateFriendList(grpc::ServerContext* context, const proto::UpdateFriendReq* request,
                                  proto::FriendsListResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan
