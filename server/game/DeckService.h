#pragma once

#include "protocol/player/deck.grpc.pb.h"

namespace zorvan {

class Calls;

/// The player's fleets: all of them, and saving one of the five sortie fleets.
class DeckService final : public proto::Deck::Service {
public:
    explicit DeckService(Calls& calls) : calls(calls) {}

    grpc::Status AllDeck(grpc::ServerContext* context, const proto::EmptyMessage* request,
                         proto::AllDeckResp* response) override;
    grpc::Status SaveDeck(grpc::ServerContext* context, const proto::DeckInfo* request,
                          proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan
