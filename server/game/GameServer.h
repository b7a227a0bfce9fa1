#pragma once

#include "protocol/battle/battle.grpc.pb.h"
#include "protocol/battle/bossrush.grpc.pb.h"
#include "protocol/common/benchmark.grpc.pb.h"
#include "protocol/common/health_check.grpc.pb.h"
#include "protocol/lockstep/lockstep.grpc.pb.h"
#include "protocol/player/deck.grpc.pb.h"
#include "protocol/player/equipment.grpc.pb.h"
#include "protocol/player/expedition.grpc.pb.h"
#include "protocol/player/friends.grpc.pb.h"
#include "protocol/player/gacha.grpc.pb.h"
#include "protocol/player/item.grpc.pb.h"
#include "protocol/player/mail.grpc.pb.h"
#include "protocol/player/quest.grpc.pb.h"
#include "protocol/player/ship.grpc.pb.h"
#include "protocol/player/store.grpc.pb.h"
#include "server/game/AccountService.h"
#include "server/game/BattleService.h"
#include "server/game/Calls.h"
#include "server/game/DeckService.h"
#include "server/game/EquipmentService.h"
#include "server/game/ExpeditionService.h"
#include "server/game/FlagService.h"
#include "server/game/FriendsService.h"
#include "server/game/GachaService.h"
#include "server/game/MailService.h"
#include "server/game/ProfileService.h"
#include "server/game/QuestService.h"
#include "server/game/ShipService.h"
#include "server/game/SpecialAuthService.h"
#include "server/game/StoreService.h"
#include "server/game/TlsCertificate.h"

#include <memory>
#include <string>

namespace grpc {
class Server;
}

namespace zorvan {

/// The game server: every service of the protocol on one TLS port. The services whose features are not built yet
/// are registered as they come from the schema and answer each call with UNIMPLEMENTED, naming the call.
class GameServer {
public:
    explicit GameServer(GameContext& game);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Listens on `host:port` (0 picks a free port) with `tls` and returns the bound port. Throws when the address
    /// cannot be bound.
    int Start(const std::string& host, int port, const TlsCertificate& tls);
    /// Finishes the calls in flight (waiting at most two seconds) and stops.
    void Stop();

private:
    Calls calls;
    SpecialAuthService specialAuth{calls};
    AccountService account{calls};
    ProfileService profile{calls};
    FlagService flag{calls};
    QuestService quest{calls};
    proto::Item::Service item;
    ShipService ship{calls};
    EquipmentService equipment{calls};
    DeckService deck{calls};
    ExpeditionService expedition{calls};
    StoreService store{calls};
    GachaService gacha{calls};
    FriendsService friends{calls};
    MailService mail{calls};
    BattleService battle{calls};
    proto::BossRush::Service bossRush;
    proto::LockStep::Service lockStep;
    proto::HealthCheck::Service healthCheck;
    proto::BenchMark::Service benchMark;
    std::unique_ptr<grpc::Server> server;
};

} // namespace zorvan
