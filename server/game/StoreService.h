#pragma once

#include "protocol/player/store.grpc.pb.h"

#include <string>

namespace zorvan {

class Calls;
class CallScope;

/// The shops: what each offers now, buying for game currency, paid reloads of a rotating line-up, and the goods
/// of real-money purchases, credited once per store transaction against the receipt the store signed.
class StoreService final : public proto::Store::Service {
public:
    explicit StoreService(Calls& calls) : calls(calls) {}

    grpc::Status AllStore(grpc::ServerContext* context, const proto::EmptyMessage* request,
                          proto::AllStoreResp* response) override;
    grpc::Status BuyItem(grpc::ServerContext* context, const proto::BuyItemReq* request,
                         proto::BuyItemResp* response) override;
    grpc::Status RefreshStore(grpc::ServerContext* context, const proto::RefreshStoreReq* request,
                              proto::StoreDetail* response) override;
    grpc::Status BuyIos(grpc::ServerContext* context, const proto::BuyIosReq* request,
                        proto::BuyItemResp* response) override;
    grpc::Status BuyAndroid(grpc::ServerContext* context, const proto::BuyAndroidReq* request,
                            proto::BuyItemResp* response) override;
    grpc::Status BuyAmazon(grpc::ServerContext* context, const proto::BuyAmazonReq* request,
                           proto::BuyItemResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan
